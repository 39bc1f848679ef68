// The factory and class information that hosts show and store, field by field.
#include "BundleSuite.h"
#include "PluginModule.h"
#include "module/PluginIds.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Steinberg;

namespace
{

class Factory : public TestBundle::BundleSuite
{
protected:
    IPluginFactory* factory() { return module->factory(); }
};

struct ExpectedClass
{
    const FUID* cid;
    const char* category;
    const char* name;
    uint32 flags;
    const char* subCategories;
};

// The SDK release the plug-in is built on (the pinned one), as its classes report it.
constexpr const char* kSdkVersion = JESTOMAT_SDK_VERSION_STRING;

const ExpectedClass kExpected[] = {
    {&Jestomat::kProcessorClassId, "Audio Module Class", "Jestomat", 1, "Fx|Tools"},
    {&Jestomat::kControllerClassId, "Component Controller Class", "Jestomat Controller", 0, ""},
};

TEST_F(Factory, ReportsItsVendorAndUnicodeFlag)
{
    PFactoryInfo info;
    ASSERT_EQ(factory()->getFactoryInfo(&info), kResultOk);
    EXPECT_STREQ(info.vendor, "Zanyforge");
    EXPECT_STRNE(info.url, "");
    EXPECT_STREQ(info.email, "");
    EXPECT_EQ(info.flags, PFactoryInfo::kUnicode);
}

TEST_F(Factory, ReportsTwoClassesFieldByField)
{
    ASSERT_EQ(factory()->countClasses(), 2);
    FUnknownPtr<IPluginFactory2> factory2(factory());
    FUnknownPtr<IPluginFactory3> factory3(factory());
    ASSERT_TRUE(factory2 && factory3);

    for (int32 i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        const ExpectedClass& expected = kExpected[i];

        PClassInfo info;
        ASSERT_EQ(factory()->getClassInfo(i, &info), kResultOk);
        EXPECT_EQ(FUID::fromTUID(info.cid), *expected.cid);
        EXPECT_EQ(info.cardinality, PClassInfo::kManyInstances);
        EXPECT_STREQ(info.category, expected.category);
        EXPECT_STREQ(info.name, expected.name);

        PClassInfo2 info2;
        ASSERT_EQ(factory2->getClassInfo2(i, &info2), kResultOk);
        EXPECT_EQ(FUID::fromTUID(info2.cid), *expected.cid);
        EXPECT_STREQ(info2.category, expected.category);
        EXPECT_STREQ(info2.name, expected.name);
        EXPECT_EQ(info2.classFlags, expected.flags);
        EXPECT_STREQ(info2.subCategories, expected.subCategories);
        EXPECT_STREQ(info2.vendor, "");
        EXPECT_STREQ(info2.version, JESTOMAT_VERSION);
        EXPECT_STREQ(info2.sdkVersion, kSdkVersion);

        PClassInfoW infoW;
        ASSERT_EQ(factory3->getClassInfoUnicode(i, &infoW), kResultOk);
        EXPECT_EQ(FUID::fromTUID(infoW.cid), *expected.cid);
        EXPECT_EQ(infoW.cardinality, PClassInfo::kManyInstances);
        EXPECT_STREQ(infoW.category, expected.category);
        EXPECT_EQ(TestHost::toUtf8(infoW.name), expected.name);
        EXPECT_EQ(infoW.classFlags, expected.flags);
        EXPECT_STREQ(infoW.subCategories, expected.subCategories);
        EXPECT_EQ(TestHost::toUtf8(infoW.vendor), "");
        EXPECT_EQ(TestHost::toUtf8(infoW.version), JESTOMAT_VERSION);
        EXPECT_EQ(TestHost::toUtf8(infoW.sdkVersion), kSdkVersion);
    }
    PClassInfo none;
    EXPECT_NE(factory()->getClassInfo(2, &none), kResultOk);
}

TEST_F(Factory, ClassIdsUseTheComCompatibleByteOrder)
{
    // First word little-endian, second as two little-endian halves (upper half first),
    // third and fourth big-endian.
    PClassInfo info;
    ASSERT_EQ(factory()->getClassInfo(0, &info), kResultOk);
    uint32 words[4];
    Jestomat::kProcessorClassId.to4Int(words[0], words[1], words[2], words[3]);
    const auto* bytes = reinterpret_cast<const uint8*>(info.cid);
    const uint8 expected[16] = {
        uint8(words[0]),       uint8(words[0] >> 8),  uint8(words[0] >> 16), uint8(words[0] >> 24),
        uint8(words[1] >> 16), uint8(words[1] >> 24), uint8(words[1]),       uint8(words[1] >> 8),
        uint8(words[2] >> 24), uint8(words[2] >> 16), uint8(words[2] >> 8),  uint8(words[2]),
        uint8(words[3] >> 24), uint8(words[3] >> 16), uint8(words[3] >> 8),  uint8(words[3])};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bytes[i], expected[i]) << "byte " << i;
}

TEST_F(Factory, CreatesBothClassesWithTheirInterfaces)
{
    FUnknown* object = nullptr;
    ASSERT_EQ(factory()->createInstance(Jestomat::kProcessorClassId.toTUID(),
                                        FUnknown::iid.toTUID(), reinterpret_cast<void**>(&object)),
              kResultOk);
    for (const FUID* iid :
         {&Vst::IComponent::iid, &Vst::IAudioProcessor::iid, &Vst::IConnectionPoint::iid,
          &IPluginBase::iid, &Vst::IProcessContextRequirements::iid})
    {
        FUnknown* face = nullptr;
        EXPECT_EQ(object->queryInterface(iid->toTUID(), reinterpret_cast<void**>(&face)),
                  kResultOk);
        if (face)
            face->release();
    }
    FUnknown* notThere = nullptr;
    EXPECT_EQ(object->queryInterface(Vst::IEditController::iid.toTUID(),
                                     reinterpret_cast<void**>(&notThere)),
              kNoInterface);
    FUnknownPtr<Vst::IComponent> component(object);
    TUID controllerId;
    ASSERT_EQ(component->getControllerClassId(controllerId), kResultOk);
    EXPECT_EQ(FUID::fromTUID(controllerId), Jestomat::kControllerClassId);
    component = nullptr;
    EXPECT_EQ(object->release(), 0u);

    ASSERT_EQ(factory()->createInstance(Jestomat::kControllerClassId.toTUID(),
                                        Vst::IEditController::iid.toTUID(),
                                        reinterpret_cast<void**>(&object)),
              kResultOk);
    for (const FUID* iid : {&Vst::IEditController::iid, &Vst::IEditController2::iid,
                            &Vst::IUnitInfo::iid, &Vst::IConnectionPoint::iid})
    {
        FUnknown* face = nullptr;
        EXPECT_EQ(object->queryInterface(iid->toTUID(), reinterpret_cast<void**>(&face)),
                  kResultOk);
        if (face)
            face->release();
    }
    EXPECT_EQ(object->release(), 0u);

    const FUID unknown(1, 2, 3, 4);
    EXPECT_EQ(factory()->createInstance(unknown.toTUID(), FUnknown::iid.toTUID(),
                                        reinterpret_cast<void**>(&object)),
              kNoInterface);
}

} // namespace
