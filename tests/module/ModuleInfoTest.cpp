// The bundle's moduleinfo.json, read with the SDK's parser as hosts read it, must say what the
// factory says.
#include "BundlePath.h"
#include "FileBytes.h"
#include "PluginModule.h"

#include "pluginterfaces/base/funknown.h"
#include "public.sdk/source/vst/moduleinfo/moduleinfoparser.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace Steinberg;

namespace
{

std::wstring resourcesDir()
{
    return TestHost::bundleUnderTest() + L"\\Contents\\Resources";
}

TEST(ModuleInfo, MatchesTheFactory)
{
    const std::string text = TestHost::readFileText(resourcesDir() + L"\\moduleinfo.json");
    ASSERT_FALSE(text.empty());
    std::ostringstream errors;
    const std::optional<ModuleInfo> parsed = ModuleInfoLib::parseJson(text, &errors);
    ASSERT_TRUE(parsed) << errors.str() << text;
    const ModuleInfo& info = *parsed;

    std::string error;
    auto module = TestHost::PluginModule::load(TestHost::pluginUnderTest(), error);
    ASSERT_TRUE(module) << error;
    IPluginFactory* factory = module->factory();
    FUnknownPtr<IPluginFactory3> factory3(factory);
    ASSERT_TRUE(factory3);

    PFactoryInfo factoryInfo;
    ASSERT_EQ(factory->getFactoryInfo(&factoryInfo), kResultOk);
    EXPECT_EQ(info.name, "Jestomat");
    EXPECT_EQ(info.version, JESTOMAT_VERSION);
    const ModuleInfo::FactoryInfo& fi = info.factoryInfo;
    EXPECT_EQ(fi.vendor, factoryInfo.vendor);
    EXPECT_EQ(fi.url, factoryInfo.url);
    EXPECT_EQ(fi.email, factoryInfo.email);
    // The parser accepts the flags as booleans only.
    EXPECT_TRUE(fi.flags & PFactoryInfo::kUnicode);
    EXPECT_FALSE(fi.flags & PFactoryInfo::kClassesDiscardable);
    EXPECT_FALSE(fi.flags & PFactoryInfo::kComponentNonDiscardable);
    // The module replaces no other classes; the tool leaves the empty list out.
    EXPECT_TRUE(info.compatibility.empty());

    const ModuleInfo::ClassList& classes = info.classes;
    ASSERT_EQ(classes.size(), static_cast<size_t>(factory->countClasses()));
    for (int32 i = 0; i < factory->countClasses(); ++i)
    {
        SCOPED_TRACE(i);
        PClassInfoW w;
        ASSERT_EQ(factory3->getClassInfoUnicode(i, &w), kResultOk);
        const ModuleInfo::ClassInfo& c = classes[static_cast<size_t>(i)];
        char8 cid[64] = {};
        FUID::fromTUID(w.cid).toString(cid);
        EXPECT_EQ(c.cid, cid);
        EXPECT_EQ(c.cid.size(), 32u);
        EXPECT_EQ(c.category, w.category);
        EXPECT_EQ(c.name, TestHost::toUtf8(w.name));
        // The vendor a host shows: the factory's, since the class names none of its own.
        EXPECT_TRUE(TestHost::toUtf8(w.vendor).empty());
        EXPECT_EQ(c.vendor, factoryInfo.vendor);
        EXPECT_EQ(c.version, TestHost::toUtf8(w.version));
        EXPECT_EQ(c.sdkVersion, TestHost::toUtf8(w.sdkVersion));
        EXPECT_EQ(c.flags, w.classFlags);
        EXPECT_EQ(c.cardinality, w.cardinality);

        std::string joined;
        for (const std::string& part : c.subCategories)
            joined += (joined.empty() ? "" : "|") + part;
        EXPECT_EQ(joined, w.subCategories);

        // The processor's face at 1x and 2x, each path from the bundle's folder to a file in it.
        const std::string stem = std::string("Contents/Resources/Snapshots/") + cid + "_snapshot";
        std::vector<std::pair<double, std::string>> expected;
        if (i == 0)
            expected = {{1.0, stem + ".png"}, {2.0, stem + "_2.0x.png"}};
        std::vector<std::pair<double, std::string>> listed;
        for (const ModuleInfo::Snapshot& snapshot : c.snapshots)
        {
            const std::string& path = snapshot.path;
            listed.emplace_back(snapshot.scaleFactor, path);
            std::wstring wide(path.begin(), path.end());
            for (auto& ch : wide)
                if (ch == L'/')
                    ch = L'\\';
            EXPECT_FALSE(TestHost::readFileText(TestHost::bundleUnderTest() + L"\\" + wide).empty())
                << path;
        }
        EXPECT_EQ(listed, expected);
    }
}

} // namespace
