// The bundle's moduleinfo.json against what the SDK's own moduleinfotool writes for the same
// bundle: the file that hosts read before loading anything must agree with the tool that the
// ecosystem checks it with.
#include "BundlePath.h"
#include "Environment.h"
#include "FileBytes.h"
#include "JsonDocument.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

using ModuleInfoTests::Json;
using ModuleInfoTests::JsonSyntax;
using ModuleInfoTests::parseJson;

namespace
{

// Runs a program with its arguments, each quoted; its exit code, or -1 if it did not start.
int run(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (const auto& argument : arguments)
        line += (line.empty() ? L"\"" : L" \"") + argument + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

std::wstring temporaryFile()
{
    wchar_t folder[MAX_PATH + 1] = {};
    wchar_t file[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"mit", 0, file);
    return file;
}

std::wstring widen(const char* text)
{
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

struct Snapshot
{
    double scale;
    std::string path; // from the bundle's folder
    bool operator==(const Snapshot& other) const
    {
        return scale == other.scale && path == other.path;
    }
};

void PrintTo(const Snapshot& snapshot, std::ostream* os)
{
    *os << snapshot.scale << "x " << snapshot.path;
}

std::vector<Snapshot> snapshots(const Json& cls)
{
    std::vector<Snapshot> list;
    for (const Json& s : cls["Snapshots"].items)
        list.push_back({s["Scale Factor"].number, s["Path"].text});
    std::sort(list.begin(), list.end(),
              [](const Snapshot& a, const Snapshot& b) { return a.scale < b.scale; });
    return list;
}

std::vector<std::string> texts(const Json& array)
{
    std::vector<std::string> list;
    for (const Json& item : array.items)
        list.push_back(item.text);
    return list;
}

TEST(ModuleInfoTool, WritesWhatTheBundleSays)
{
    const std::wstring tool =
        TestHost::toWindowsPath(TestHost::environmentVariable(L"JESTOMAT_MODULEINFOTOOL"));
    ASSERT_FALSE(tool.empty()) << "JESTOMAT_MODULEINFOTOOL names no moduleinfotool";
    const std::wstring bundle = TestHost::bundleUnderTest();
    // The tool, built with mingw, takes the module's name and the snapshots' relative paths from
    // forward-slash paths only.
    std::wstring toolBundle = bundle;
    std::replace(toolBundle.begin(), toolBundle.end(), L'\\', L'/');
    const std::wstring written = temporaryFile();
    ASSERT_EQ(run({tool, L"-create", L"-version", widen(JESTOMAT_VERSION), L"-path", toolBundle,
                   L"-output", written}),
              0);
    const std::string toolText = TestHost::readFileText(written);
    DeleteFileW(written.c_str());

    Json tool5;
    ASSERT_TRUE(parseJson(toolText, tool5, JsonSyntax::Json5)) << toolText;
    Json ours;
    const std::string ourText =
        TestHost::readFileText(bundle + L"\\Contents\\Resources\\moduleinfo.json");
    ASSERT_TRUE(parseJson(ourText, ours)) << ourText;

    EXPECT_EQ(ours["Name"].text, tool5["Name"].text);
    EXPECT_EQ(ours["Version"].text, tool5["Version"].text);
    const Json& ourFactory = ours["Factory Info"];
    const Json& toolFactory = tool5["Factory Info"];
    for (const char* field : {"Vendor", "URL", "E-Mail"})
        EXPECT_EQ(ourFactory[field].text, toolFactory[field].text) << field;
    for (const char* flag : {"Unicode", "Classes Discardable", "Component Non Discardable"})
    {
        EXPECT_EQ(ourFactory["Flags"][flag].kind, Json::Bool) << flag;
        EXPECT_EQ(ourFactory["Flags"][flag].boolean, toolFactory["Flags"][flag].boolean) << flag;
    }
    // The tool leaves out an empty list.
    EXPECT_EQ(ours["Compatibility"].items.size(), tool5["Compatibility"].items.size());

    const auto& ourClasses = ours["Classes"].items;
    const auto& toolClasses = tool5["Classes"].items;
    ASSERT_EQ(ourClasses.size(), toolClasses.size());
    ASSERT_FALSE(ourClasses.empty());
    for (size_t i = 0; i < ourClasses.size(); ++i)
    {
        SCOPED_TRACE(i);
        const Json& mine = ourClasses[i];
        const Json& theirs = toolClasses[i];
        for (const char* field : {"CID", "Category", "Name", "Vendor", "Version", "SDKVersion"})
            EXPECT_EQ(mine[field].text, theirs[field].text) << field;
        EXPECT_EQ(texts(mine["Sub Categories"]), texts(theirs["Sub Categories"]));
        EXPECT_EQ(mine["Class Flags"].number, theirs["Class Flags"].number);
        EXPECT_EQ(mine["Cardinality"].number, theirs["Cardinality"].number);
        EXPECT_EQ(snapshots(mine), snapshots(theirs));
    }
}

} // namespace
