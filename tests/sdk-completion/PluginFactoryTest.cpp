// The stand-in CPluginFactory: class table, info conversion, instances and the singleton.
#include "public.sdk/source/main/pluginfactory.h"

#include "base/source/fobject.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Steinberg;

namespace
{

int liveWidgets = 0;

class Widget : public FObject
{
public:
    Widget() { ++liveWidgets; }
    ~Widget() override { --liveWidgets; }
    static FUnknown* create(void* context)
    {
        if (context)
            return nullptr; // a create function may fail
        return static_cast<FUnknown*>(new Widget());
    }
};

const FUID kWidgetId(0x11111111, 0x22222222, 0x33333333, 0x44444444);
const FUID kWideId(0x55555555, 0x66666666, 0x77777777, 0x88888888);
const FUID kFailingId(0x99999999, 0xAAAAAAAA, 0xBBBBBBBB, 0xCCCCCCCC);

std::u16string text16(const char16* text)
{
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

class FactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory = new CPluginFactory(
            PFactoryInfo("Vendor", "https://v.example", "", PFactoryInfo::kUnicode));
        PClassInfo2 info2(kWidgetId.toTUID(), PClassInfo::kManyInstances, "Widget Class", "Widget",
                          1, "Fx|Tools", nullptr, "1.2.3", "VST 3.x");
        PClassInfoW infoW(kWideId.toTUID(), PClassInfo::kManyInstances, "Wide Class",
                          STR16("Wide \u00C9"), 0, "", STR16("Wide Vendor"), STR16("9"),
                          STR16("VST 3.y"));
        PClassInfo info1(kFailingId.toTUID(), PClassInfo::kManyInstances, "Old Class", "Failing");
        ASSERT_TRUE(factory->registerClass(&info2, Widget::create));
        ASSERT_TRUE(factory->registerClass(&infoW, Widget::create));
        ASSERT_TRUE(factory->registerClass(&info1, Widget::create, &liveWidgets));
    }
    void TearDown() override
    {
        if (factory)
            factory->release();
        EXPECT_EQ(liveWidgets, 0);
    }
    CPluginFactory* factory = nullptr;
};

TEST_F(FactoryTest, ReportsFactoryAndClassInfo)
{
    PFactoryInfo info;
    ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "Vendor");
    EXPECT_STREQ(info.url, "https://v.example");
    EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
    EXPECT_EQ(factory->countClasses(), 3);

    PClassInfo2 info2;
    ASSERT_EQ(factory->getClassInfo2(0, &info2), kResultOk);
    EXPECT_STREQ(info2.name, "Widget");
    EXPECT_STREQ(info2.subCategories, "Fx|Tools");
    EXPECT_EQ(info2.classFlags, 1u);
    EXPECT_STREQ(info2.vendor, "");
    EXPECT_STREQ(info2.version, "1.2.3");
    EXPECT_EQ(FUID::fromTUID(info2.cid), kWidgetId);

    // A class registered with old-style info reports empty extended fields.
    ASSERT_EQ(factory->getClassInfo2(2, &info2), kResultOk);
    EXPECT_STREQ(info2.category, "Old Class");
    EXPECT_STREQ(info2.subCategories, "");

    // A class registered with unicode info has no 8-bit info.
    PClassInfo info1;
    EXPECT_EQ(factory->getClassInfo(1, &info1), kResultFalse);
    EXPECT_EQ(factory->getClassInfo2(1, &info2), kResultFalse);

    for (int32 bad : {-1, 3})
    {
        EXPECT_EQ(factory->getClassInfo(bad, &info1), kInvalidArgument);
        EXPECT_EQ(factory->getClassInfo2(bad, &info2), kInvalidArgument);
    }
}

TEST_F(FactoryTest, ConvertsClassInfoToUnicode)
{
    PClassInfoW info;
    ASSERT_EQ(factory->getClassInfoUnicode(0, &info), kResultOk);
    EXPECT_EQ(text16(info.name), u"Widget");
    EXPECT_EQ(text16(info.version), u"1.2.3");
    EXPECT_EQ(text16(info.sdkVersion), u"VST 3.x");
    EXPECT_EQ(text16(info.vendor), u"");
    EXPECT_STREQ(info.category, "Widget Class");
    EXPECT_STREQ(info.subCategories, "Fx|Tools");
    EXPECT_EQ(info.classFlags, 1u);
    EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);

    ASSERT_EQ(factory->getClassInfoUnicode(1, &info), kResultOk);
    EXPECT_EQ(text16(info.name), u"Wide \u00C9");
    EXPECT_EQ(text16(info.vendor), u"Wide Vendor");
    EXPECT_EQ(factory->getClassInfoUnicode(3, &info), kInvalidArgument);
}

TEST_F(FactoryTest, CreatesInstancesWithOneReferenceForTheCaller)
{
    FObject* obj = nullptr;
    ASSERT_EQ(factory->createInstance(kWidgetId.toTUID(), FObject::iid.toTUID(),
                                      reinterpret_cast<void**>(&obj)),
              kResultOk);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(liveWidgets, 1);
    EXPECT_EQ(obj->getRefCount(), 1);
    obj->release();
    EXPECT_EQ(liveWidgets, 0);

    // An interface the object lacks, an unknown class and a failing create function.
    void* none = &liveWidgets;
    EXPECT_EQ(factory->createInstance(kWidgetId.toTUID(), IPluginFactory::iid.toTUID(), &none),
              kNoInterface);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(liveWidgets, 0);
    const FUID unknown(1, 2, 3, 4);
    EXPECT_EQ(factory->createInstance(unknown.toTUID(), FUnknown::iid.toTUID(), &none),
              kNoInterface);
    EXPECT_EQ(factory->createInstance(kFailingId.toTUID(), FUnknown::iid.toTUID(), &none),
              kNoInterface);
    EXPECT_EQ(none, nullptr);
}

TEST_F(FactoryTest, AnswersItsThreeInterfacesAndCountsReferences)
{
    for (const auto& iid :
         {IPluginFactory::iid, IPluginFactory2::iid, IPluginFactory3::iid, FUnknown::iid})
    {
        FUnknown* obj = nullptr;
        ASSERT_EQ(factory->queryInterface(iid.toTUID(), reinterpret_cast<void**>(&obj)), kResultOk);
        EXPECT_EQ(obj->release(), 1u);
    }
    void* none = nullptr;
    EXPECT_EQ(factory->queryInterface(FObject::iid.toTUID(), &none), kNoInterface);
    EXPECT_TRUE(factory->isClassRegistered(kWideId));
    EXPECT_FALSE(factory->isClassRegistered(FUID(1, 2, 3, 4)));
    EXPECT_EQ(factory->setHostContext(nullptr), kNotImplemented);
}

TEST(PluginFactorySingleton, IsClearedOnlyByTheFactoryItPointsAt)
{
    auto* first = new CPluginFactory(PFactoryInfo("A", "", "", 0));
    auto* other = new CPluginFactory(PFactoryInfo("B", "", "", 0));
    gPluginFactory = first;
    EXPECT_EQ(other->release(), 0u);
    EXPECT_EQ(gPluginFactory, first);
    first->addRef();
    EXPECT_EQ(first->release(), 1u);
    EXPECT_EQ(gPluginFactory, first);
    EXPECT_EQ(first->release(), 0u);
    EXPECT_EQ(gPluginFactory, nullptr);
}

TEST(PluginFactory, HoldsManyClasses)
{
    auto* factory = new CPluginFactory(PFactoryInfo("A", "", "", 0));
    for (uint32 i = 0; i < 40; ++i)
    {
        PClassInfo2 info(FUID(i, i, i, i).toTUID(), 1, "C", ("n" + std::to_string(i)).c_str(), 0,
                         "", nullptr, "1", "2");
        ASSERT_TRUE(factory->registerClass(&info, Widget::create));
    }
    EXPECT_EQ(factory->countClasses(), 40);
    PClassInfo2 info;
    ASSERT_EQ(factory->getClassInfo2(39, &info), kResultOk);
    EXPECT_STREQ(info.name, "n39");
    EXPECT_FALSE(factory->registerClass(static_cast<const PClassInfo2*>(nullptr), Widget::create));
    factory->release();
}

} // namespace
