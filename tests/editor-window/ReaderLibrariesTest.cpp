// The system's accessibility libraries as the plug-in gets them: not when it is loaded, but from
// the system folder when a screen reader first asks a window for its client object, once; and
// without them a window that keeps working and answers as the system does, until a later request
// finds them. Every test starts with the module loaded afresh, so that its first request is the
// module's first.
#include "ImportSlot.h"
#include "MessageLoop.h"
#include "ScreenReader.h"
#include "editor/ControlTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ScreenReader;

namespace
{

struct LibraryLoad
{
    std::wstring name;
    DWORD flags;
};

// What the loader seams let through; one set of stubs at a time.
std::vector<LibraryLoad>* loads = nullptr;
const wchar_t* refusedLibrary = nullptr;
const char* refusedFunction = nullptr;
int refusals = 0;
decltype(&LoadLibraryExW) realLoadLibraryExW = nullptr;
decltype(&GetProcAddress) realGetProcAddress = nullptr;

HMODULE WINAPI watchedLoadLibraryExW(LPCWSTR name, HANDLE file, DWORD flags)
{
    loads->push_back({name ? name : L"", flags});
    if (refusedLibrary && name && lstrcmpiW(name, refusedLibrary) == 0)
    {
        ++refusals;
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    return realLoadLibraryExW(name, file, flags);
}

FARPROC WINAPI watchedGetProcAddress(HMODULE module, LPCSTR name)
{
    // Names only: an ordinal is a small number in the pointer's place.
    const bool byName = reinterpret_cast<ULONG_PTR>(name) > 0xFFFF;
    if (refusedFunction && byName && lstrcmpA(name, refusedFunction) == 0)
    {
        ++refusals;
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return realGetProcAddress(module, name);
}

// Watches the plug-in's LoadLibraryExW and GetProcAddress through its import table, and refuses
// what it is told to refuse.
class LoaderWatch
{
public:
    explicit LoaderWatch(HMODULE plugin)
        : loadSlot(TestHost::findImportSlot(plugin, "kernel32.dll", "LoadLibraryExW")),
          resolveSlot(TestHost::findImportSlot(plugin, "kernel32.dll", "GetProcAddress"))
    {
        loads = &seen;
        refusedLibrary = nullptr;
        refusedFunction = nullptr;
        refusals = 0;
        if (loadSlot)
            realLoadLibraryExW =
                reinterpret_cast<decltype(&LoadLibraryExW)>(TestHost::replaceImportSlot(
                    loadSlot, reinterpret_cast<void*>(&watchedLoadLibraryExW)));
        if (resolveSlot)
            realGetProcAddress =
                reinterpret_cast<decltype(&GetProcAddress)>(TestHost::replaceImportSlot(
                    resolveSlot, reinterpret_cast<void*>(&watchedGetProcAddress)));
    }
    ~LoaderWatch()
    {
        if (loadSlot)
            TestHost::replaceImportSlot(loadSlot, reinterpret_cast<void*>(realLoadLibraryExW));
        if (resolveSlot)
            TestHost::replaceImportSlot(resolveSlot, reinterpret_cast<void*>(realGetProcAddress));
        refusedLibrary = nullptr;
        refusedFunction = nullptr;
        loads = nullptr;
    }
    LoaderWatch(const LoaderWatch&) = delete;
    LoaderWatch& operator=(const LoaderWatch&) = delete;

    bool installed() const { return loadSlot && resolveSlot; }
    void refuseLibrary(const wchar_t* name) { refusedLibrary = name; }
    void refuseFunction(const char* name) { refusedFunction = name; }
    void refuseNothing()
    {
        refusedLibrary = nullptr;
        refusedFunction = nullptr;
    }
    int refused() const { return refusals; }
    std::vector<LibraryLoad> seen;

private:
    void** loadSlot;
    void** resolveSlot;
};

class ReaderLibraries : public ReaderTest
{
protected:
    void SetUp() override
    {
        reloadModule();
        watch = std::make_unique<LoaderWatch>(library());
        ASSERT_TRUE(watch->installed())
            << "the plug-in imports no LoadLibraryExW or GetProcAddress";
        ReaderTest::SetUp();
    }
    void TearDown() override
    {
        ReaderTest::TearDown();
        watch.reset();
    }

    // Unloads the module and loads it again, checking that it really went.
    void reloadModule()
    {
        const std::wstring path = pluginPath();
        watch.reset();
        ModuleSuite::TearDownTestSuite();
        ASSERT_EQ(GetModuleHandleW(path.c_str()), nullptr) << "the module stayed loaded";
        ModuleSuite::SetUpTestSuite();
        ASSERT_NE(library(), nullptr);
    }
    // The host closes the editor and opens it again: a new window for the same view.
    void reopenEditor()
    {
        ASSERT_EQ(view->removed(), Steinberg::kResultOk);
        TestHost::pumpMessages();
        ASSERT_EQ(frame->attach(*view), Steinberg::kResultOk);
        editor = frame->findChild(EditorFixture::kEditorClassName);
        ASSERT_NE(editor, nullptr);
    }
    std::wstring pluginPath() const
    {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(library(), path, MAX_PATH);
        return path;
    }

    // A reader's whole view of the client object: the name, the children and theirs.
    void expectFullTree()
    {
        AccessibleRef client = clientObject();
        ASSERT_TRUE(client);
        EXPECT_EQ(nameOf(*client, CHILDID_SELF), L"Jestomat");
        std::vector<LONG> ids;
        const std::vector<ReadChild> children = readChildren(*client, &ids);
        ASSERT_EQ(ids.size(), static_cast<size_t>(kChildCount));
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_FALSE(children[i].name.empty()) << "child " << i + 1;
        EXPECT_EQ(defaultActionOf(*client, kDropJokeChild).empty(), false);
    }

    std::unique_ptr<LoaderWatch> watch;
};

TEST_F(ReaderLibraries, ComeFromTheSystemFolderOnTheFirstRequestAndOnlyThen)
{
    // Attaching, painting and clicking need neither library.
    clickControl(Jestomat::kControlDropJoke);
    paintNow();
    EXPECT_TRUE(watch->seen.empty());

    expectFullTree();
    ASSERT_EQ(watch->seen.size(), 2u);
    const wchar_t* expected[] = {L"oleacc.dll", L"oleaut32.dll"};
    for (size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(lstrcmpiW(watch->seen[i].name.c_str(), expected[i]), 0);
        // By name, from the system folder and nowhere else.
        EXPECT_EQ(watch->seen[i].name.find_first_of(L"\\/:"), std::wstring::npos);
        EXPECT_EQ(watch->seen[i].flags, static_cast<DWORD>(LOAD_LIBRARY_SEARCH_SYSTEM32));
    }

    // Resolved once: later requests, from this window or another, load nothing.
    expectFullTree();
    reopenEditor();
    expectFullTree();
    EXPECT_EQ(watch->seen.size(), 2u);
}

struct MissingCase
{
    const char* name;
    const wchar_t* library;
    const char* function;
};

class ReaderLibrariesMissing : public ReaderLibraries,
                               public ::testing::WithParamInterface<MissingCase>
{
};

TEST_P(ReaderLibrariesMissing, TheWindowAnswersAsTheSystemDoesKeepsWorkingAndTriesAgain)
{
    const MissingCase& missing = GetParam();
    if (missing.library)
        watch->refuseLibrary(missing.library);
    if (missing.function)
        watch->refuseFunction(missing.function);

    for (int request = 0; request < 2; ++request)
    {
        SCOPED_TRACE(request);
        const LRESULT answer =
            SendMessageW(editor, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
        EXPECT_EQ(answer,
                  DefWindowProcW(editor, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT)));
        // A reader then gets the system's stand-in object, not the editor's tree.
        AccessibleRef client = clientObject();
        if (client)
        {
            LONG count = 0;
            EXPECT_EQ(client->get_accChildCount(&count), S_OK);
            EXPECT_NE(count, kChildCount);
        }
    }
    EXPECT_GE(watch->refused(), 2) << "each request tries again";

    // The editor works as before: a click deals, Enter repeats it, the window paints.
    const EditorFixture::Shown before = shown();
    clickControl(Jestomat::kControlDropJoke);
    EXPECT_NE(shown().joke, before.joke);
    EXPECT_EQ(dirtyCount(), 1u);
    pressEnter();
    EXPECT_EQ(dirtyCount(), 2u);
    paintNow();
    EXPECT_TRUE(IsWindow(editor));

    // Once the libraries can be had, the next request gets the whole tree.
    watch->refuseNothing();
    expectFullTree();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ReaderLibrariesMissing,
    ::testing::Values(MissingCase{"OleaccMissing", L"oleacc.dll", nullptr},
                      MissingCase{"OleautMissing", L"oleaut32.dll", nullptr},
                      MissingCase{"NoLresultFromObject", nullptr, "LresultFromObject"},
                      MissingCase{"NoSysAllocStringLen", nullptr, "SysAllocStringLen"}),
    [](const ::testing::TestParamInfo<MissingCase>& info) { return info.param.name; });

TEST_F(ReaderLibraries, TheTreeStaysWholeAcrossAttachCyclesAndModuleReloads)
{
    for (int reload = 0; reload < 4; ++reload)
    {
        SCOPED_TRACE(reload);
        for (int cycle = 0; cycle < 25; ++cycle)
        {
            AccessibleRef held = clientObject();
            ASSERT_TRUE(held);
            ASSERT_EQ(nameOf(*held, kDropJokeChild).empty(), false);
            reopenEditor();
            // The reader's object from the last window is cut off, not broken.
            BSTR name = nullptr;
            EXPECT_EQ(held->get_accName(childVariant(CHILDID_SELF), &name), CO_E_OBJNOTCONNECTED);
            held.reset();
        }
        expectFullTree();
        // The host closes the project and unloads the module, then loads it again.
        TearDown();
        SetUp();
        expectFullTree();
    }
}

} // namespace
