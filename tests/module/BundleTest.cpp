// The built bundle, loaded through the test host as a VST 3 host loads it.
#include "BundlePath.h"
#include "PluginModule.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace Steinberg;

namespace
{

TEST(Bundle, SitsInTheStandardBundleLayout)
{
    const std::wstring dll = TestHost::pluginUnderTest();
    const std::wstring suffix = L"\\Jestomat.vst3\\Contents\\x86_64-win\\Jestomat.vst3";
    ASSERT_GE(dll.size(), suffix.size());
    EXPECT_EQ(dll.substr(dll.size() - suffix.size()), suffix);
    EXPECT_NE(GetFileAttributesW(dll.c_str()), INVALID_FILE_ATTRIBUTES);

    const std::wstring resources =
        dll.substr(0, dll.size() - std::wstring(L"x86_64-win\\Jestomat.vst3").size()) +
        L"Resources";
    const DWORD attributes = GetFileAttributesW(resources.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(Bundle, LoadsAndGivesAFactory)
{
    std::string error;
    auto module = TestHost::PluginModule::load(TestHost::pluginUnderTest(), error);
    ASSERT_TRUE(module) << error;

    PFactoryInfo info;
    ASSERT_EQ(module->factory()->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "Zanyforge");
    EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
}

} // namespace
