// Writes a bundle's Contents/Resources/moduleinfo.json from what its factory reports, so the
// file always matches the code:
//   moduleinfo BUNDLE
#include "BundlePath.h"
#include "JsonWriter.h"
#include "PluginModule.h"

#include "pluginterfaces/base/funknown.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace Steinberg;

namespace
{

std::string utf8(const std::wstring& text)
{
    return TestHost::toUtf8(reinterpret_cast<const char16*>(text.c_str()));
}

bool fileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (!text.empty())
    {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// One class as a host reads it before loading anything: the vendor it shows (the factory's when
// the class names none) and the snapshots, their paths from the bundle's folder.
void writeClass(ModuleInfo::JsonWriter& json, const PClassInfoW& info,
                const std::string& factoryVendor, const std::wstring& bundle)
{
    char8 cid[64] = {};
    FUID::fromTUID(info.cid).toString(cid);

    json.beginObject();
    json.string("CID", cid);
    json.string("Category", info.category);
    json.string("Name", TestHost::toUtf8(info.name));
    const std::string vendor = TestHost::toUtf8(info.vendor);
    json.string("Vendor", vendor.empty() ? factoryVendor : vendor);
    json.string("Version", TestHost::toUtf8(info.version));
    json.string("SDKVersion", TestHost::toUtf8(info.sdkVersion));
    json.beginArray("Sub Categories");
    for (const auto& part : split(info.subCategories, '|'))
        json.string(nullptr, part);
    json.endArray();
    json.number("Class Flags", info.classFlags);
    json.number("Cardinality", info.cardinality);
    json.beginArray("Snapshots");
    const std::string stem = std::string("Contents/Resources/Snapshots/") + cid + "_snapshot";
    for (const auto& [scale, suffix] : {std::pair<double, const char*>{1.0, ".png"},
                                        std::pair<double, const char*>{2.0, "_2.0x.png"}})
    {
        const std::string relative = stem + suffix;
        std::wstring windowsRelative(relative.begin(), relative.end());
        if (!fileExists(bundle + L"\\" + TestHost::toWindowsPath(windowsRelative)))
            continue;
        json.beginObject();
        json.number("Scale Factor", scale);
        json.string("Path", relative);
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: moduleinfo BUNDLE\n");
        return 2;
    }
    const std::wstring bundle = TestHost::toWindowsPath(argv[1]);
    const std::wstring resources = bundle + L"\\Contents\\Resources";
    std::wstring name = bundle.substr(bundle.find_last_of(L'\\') + 1);
    name = name.substr(0, name.rfind(L".vst3"));

    std::string error;
    auto module =
        TestHost::PluginModule::load(bundle + L"\\Contents\\x86_64-win\\" + name + L".vst3", error);
    if (!module)
    {
        std::fprintf(stderr, "moduleinfo: cannot load the plug-in: %s\n", error.c_str());
        return 1;
    }
    IPluginFactory* factory = module->factory();
    FUnknownPtr<IPluginFactory3> factory3(factory);
    PFactoryInfo factoryInfo;
    if (!factory3 || factory->getFactoryInfo(&factoryInfo) != kResultOk)
    {
        std::fprintf(stderr, "moduleinfo: the factory gives no unicode class info\n");
        return 1;
    }

    std::vector<PClassInfoW> classes;
    for (int32 i = 0; i < factory->countClasses(); ++i)
    {
        PClassInfoW info;
        if (factory3->getClassInfoUnicode(i, &info) == kResultOk)
            classes.push_back(info);
    }

    ModuleInfo::JsonWriter json;
    json.beginObject();
    json.string("Name", utf8(name));
    json.string("Version", classes.empty() ? "" : TestHost::toUtf8(classes.front().version));
    json.beginObject("Factory Info");
    json.string("Vendor", factoryInfo.vendor);
    json.string("URL", factoryInfo.url);
    json.string("E-Mail", factoryInfo.email);
    json.beginObject("Flags");
    json.boolean("Unicode", factoryInfo.flags & PFactoryInfo::kUnicode);
    json.boolean("Classes Discardable", factoryInfo.flags & PFactoryInfo::kClassesDiscardable);
    json.boolean("Component Non Discardable",
                 factoryInfo.flags & PFactoryInfo::kComponentNonDiscardable);
    json.endObject();
    json.endObject();
    json.beginArray("Compatibility");
    json.endArray();
    json.beginArray("Classes");
    for (const auto& info : classes)
        writeClass(json, info, factoryInfo.vendor, bundle);
    json.endArray();
    json.endObject();

    const std::wstring target = resources + L"\\moduleinfo.json";
    FILE* file = _wfopen(target.c_str(), L"wb");
    if (!file)
    {
        std::fprintf(stderr, "moduleinfo: cannot write %s\n", utf8(target).c_str());
        return 1;
    }
    const bool written =
        std::fwrite(json.text().data(), 1, json.text().size(), file) == json.text().size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
