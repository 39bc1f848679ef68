// The bundle's moduleinfo.json must say what the factory says.
#include "BundlePath.h"
#include "FileBytes.h"
#include "JsonDocument.h"
#include "PluginModule.h"

#include "pluginterfaces/base/funknown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Steinberg;
using ModuleInfoTests::Json;
using ModuleInfoTests::parseJson;

namespace
{

std::wstring resourcesDir()
{
    return TestHost::bundleUnderTest() + L"\\Contents\\Resources";
}

TEST(ModuleInfo, MatchesTheFactory)
{
    Json info;
    const std::string text = TestHost::readFileText(resourcesDir() + L"\\moduleinfo.json");
    ASSERT_FALSE(text.empty());
    ASSERT_TRUE(parseJson(text, info)) << text;

    std::string error;
    auto module = TestHost::PluginModule::load(TestHost::pluginUnderTest(), error);
    ASSERT_TRUE(module) << error;
    IPluginFactory* factory = module->factory();
    FUnknownPtr<IPluginFactory3> factory3(factory);
    ASSERT_TRUE(factory3);

    PFactoryInfo factoryInfo;
    ASSERT_EQ(factory->getFactoryInfo(&factoryInfo), kResultOk);
    EXPECT_EQ(info["Name"].text, "Jestomat");
    EXPECT_EQ(info["Version"].text, "1.0.1");
    const Json& fi = info["Factory Info"];
    EXPECT_EQ(fi["Vendor"].text, factoryInfo.vendor);
    EXPECT_EQ(fi["URL"].text, factoryInfo.url);
    EXPECT_EQ(fi["E-Mail"].text, factoryInfo.email);
    EXPECT_EQ(fi["Flags"]["Unicode"].kind, Json::Bool);
    EXPECT_TRUE(fi["Flags"]["Unicode"].boolean);
    EXPECT_FALSE(fi["Flags"]["Classes Discardable"].boolean);
    EXPECT_FALSE(fi["Flags"]["Component Non Discardable"].boolean);
    // The module replaces no other classes; the tool leaves the empty list out.
    EXPECT_TRUE(info["Compatibility"].items.empty());

    const Json& classes = info["Classes"];
    ASSERT_EQ(classes.items.size(), static_cast<size_t>(factory->countClasses()));
    for (int32 i = 0; i < factory->countClasses(); ++i)
    {
        SCOPED_TRACE(i);
        PClassInfoW w;
        ASSERT_EQ(factory3->getClassInfoUnicode(i, &w), kResultOk);
        const Json& c = classes.items[static_cast<size_t>(i)];
        char8 cid[64] = {};
        FUID::fromTUID(w.cid).toString(cid);
        EXPECT_EQ(c["CID"].text, cid);
        EXPECT_EQ(c["CID"].text.size(), 32u);
        EXPECT_EQ(c["Category"].text, w.category);
        EXPECT_EQ(c["Name"].text, TestHost::toUtf8(w.name));
        // The vendor a host shows: the factory's, since the class names none of its own.
        EXPECT_TRUE(TestHost::toUtf8(w.vendor).empty());
        EXPECT_EQ(c["Vendor"].text, factoryInfo.vendor);
        EXPECT_EQ(c["Version"].text, TestHost::toUtf8(w.version));
        EXPECT_EQ(c["SDKVersion"].text, TestHost::toUtf8(w.sdkVersion));
        EXPECT_EQ(c["Class Flags"].number, w.classFlags);
        EXPECT_EQ(c["Cardinality"].number, w.cardinality);

        std::string joined;
        for (const Json& part : c["Sub Categories"].items)
            joined += (joined.empty() ? "" : "|") + part.text;
        EXPECT_EQ(joined, w.subCategories);

        // The processor's face at 1x and 2x, each path from the bundle's folder to a file in it.
        const std::string stem = std::string("Contents/Resources/Snapshots/") + cid + "_snapshot";
        std::vector<std::pair<double, std::string>> expected;
        if (i == 0)
            expected = {{1.0, stem + ".png"}, {2.0, stem + "_2.0x.png"}};
        std::vector<std::pair<double, std::string>> listed;
        for (const Json& snapshot : c["Snapshots"].items)
        {
            const std::string path = snapshot["Path"].text;
            listed.emplace_back(snapshot["Scale Factor"].number, path);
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
