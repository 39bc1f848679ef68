// The module's entry points as hosts call them: InitDll/ExitDll pairing, the factory singleton,
// a module handle that never keeps the library loaded, and scans repeated without end.
#include "BundlePath.h"
#include "ModuleExports.h"
#include "ModuleScan.h"
#include "PluginModule.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

using namespace Steinberg;

namespace
{

using BoolProc = TestHost::ModuleExports::BoolProc;
using FactoryProc = TestHost::ModuleExports::FactoryProc;

// The library loaded once, with its three exports; the entry points are called by the tests.
class RawModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library = LoadLibraryW(TestHost::pluginUnderTest().c_str());
        ASSERT_NE(library, nullptr);
        const TestHost::ModuleExports exports = TestHost::findModuleExports(library);
        ASSERT_TRUE(exports.complete());
        initDll = exports.initDll;
        exitDll = exports.exitDll;
        getFactory = exports.getPluginFactory;
    }
    void TearDown() override
    {
        if (library)
            FreeLibrary(library);
    }

    HMODULE library = nullptr;
    BoolProc initDll = nullptr, exitDll = nullptr;
    FactoryProc getFactory = nullptr;
};

TEST_F(RawModule, InitAndExitPairUpAndAnUnmatchedExitFails)
{
    EXPECT_TRUE(initDll());
    EXPECT_TRUE(initDll());
    EXPECT_TRUE(exitDll());
    EXPECT_TRUE(exitDll());
    EXPECT_FALSE(exitDll());
    // The counter went below zero; the next InitDll only balances it.
    EXPECT_TRUE(initDll());
}

TEST_F(RawModule, FactoryIsSharedAndRebuiltAfterItsLastRelease)
{
    ASSERT_TRUE(initDll());
    IPluginFactory* first = getFactory();
    ASSERT_NE(first, nullptr);
    IPluginFactory* second = getFactory();
    EXPECT_EQ(first, second);
    // Two references handed out: adding a third gives 3.
    EXPECT_EQ(first->addRef(), 3u);
    EXPECT_EQ(first->release(), 2u);
    EXPECT_EQ(first->countClasses(), 2);
    second->release();
    EXPECT_EQ(first->release(), 0u);

    // A fresh factory: one reference, the two classes registered once.
    IPluginFactory* rebuilt = getFactory();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_EQ(rebuilt->addRef(), 2u);
    EXPECT_EQ(rebuilt->release(), 1u);
    EXPECT_EQ(rebuilt->countClasses(), 2);
    EXPECT_EQ(rebuilt->release(), 0u);
    EXPECT_TRUE(exitDll());
}

TEST(ModuleHandle, DoesNotKeepTheLibraryLoaded)
{
    const std::wstring path = TestHost::pluginUnderTest();
    HMODULE library = LoadLibraryW(path.c_str());
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(TestHost::findModuleExports(library).initDll());
    // Still initialised, the library goes away with the host's one reference.
    FreeLibrary(library);
    EXPECT_EQ(GetModuleHandleW(path.c_str()), nullptr);

    library = LoadLibraryW(path.c_str());
    ASSERT_NE(library, nullptr);
    const TestHost::ModuleExports exports = TestHost::findModuleExports(library);
    ASSERT_TRUE(exports.complete());
    EXPECT_TRUE(exports.initDll());
    EXPECT_TRUE(exports.exitDll());
    FreeLibrary(library);
}

// One scan as hosts make it for every plug-in at start-up: load, read, unload.
bool scanOnce(const std::wstring& path)
{
    HMODULE library = LoadLibraryW(path.c_str());
    if (!library)
        return false;
    const bool read = TestHost::scanLoadedModule(library);
    return FreeLibrary(library) && read;
}

// The thread-local storage slots that this process can still take.
size_t freeTlsSlots()
{
    std::vector<DWORD> taken;
    for (DWORD slot = TlsAlloc(); slot != TLS_OUT_OF_INDEXES; slot = TlsAlloc())
        taken.push_back(slot);
    for (DWORD slot : taken)
        TlsFree(slot);
    return taken.size();
}

// The bytes in use in all of this process's heaps.
size_t heapBytesInUse()
{
    HANDLE heaps[64];
    const DWORD count = GetProcessHeaps(64, heaps);
    size_t used = 0;
    for (DWORD i = 0; i < count && i < 64; ++i)
    {
        HeapLock(heaps[i]);
        PROCESS_HEAP_ENTRY entry{};
        while (HeapWalk(heaps[i], &entry))
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                used += entry.cbData;
        }
        HeapUnlock(heaps[i]);
    }
    return used;
}

TEST(ModuleScan, RepeatedScansLeaveNoThreadSlotsOrMemoryBehind)
{
    // A process has about a thousand slots: a scan that kept one would stop a host that scans
    // its plug-ins that often. Memory kept by a scan would add up the same way.
    const std::wstring path = TestHost::pluginUnderTest();
    ASSERT_TRUE(scanOnce(path));
    const size_t slots = freeTlsSlots();
    ASSERT_GT(slots, 100u);
    const size_t heap = heapBytesInUse();
    for (int scan = 0; scan < 100; ++scan)
        ASSERT_TRUE(scanOnce(path)) << "scan " << scan;
    EXPECT_EQ(freeTlsSlots(), slots);
    // Some bytes of the system's own bookkeeping may come and go; a scan that kept a block of
    // its own would show a hundred times over.
    const long long grown = static_cast<long long>(heapBytesInUse()) - static_cast<long long>(heap);
    EXPECT_LT(grown, 16 * 1024) << "bytes more in use after 100 scans";
}

} // namespace
