// The controller as the host sees it: its interfaces, the Bypass parameter, the processor's
// state handed over with setComponentState, queries with arguments that name nothing, and
// messages that the host hands over.
#include "BareMessage.h"
#include "ControllerHarness.h"

#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ControllerTests;
using TestHost::Bytes;
using TestHost::wordsLE;

namespace
{

constexpr ParamID kUnknownTag = 99;
constexpr int32 kInt32Max = std::numeric_limits<int32>::max();
constexpr int32 kInt32Min = std::numeric_limits<int32>::min();

std::u16string text(const TChar* string)
{
    std::u16string result;
    for (; *string; ++string)
        result.push_back(static_cast<char16_t>(*string));
    return result;
}

void expectOnlyBypass(IEditController& edit)
{
    ASSERT_EQ(edit.getParameterCount(), 1);
    ParameterInfo info{};
    ASSERT_EQ(edit.getParameterInfo(0, info), kResultOk);
    EXPECT_EQ(info.id, Jestomat::kBypassTag);
    EXPECT_EQ(text(info.title), u"Bypass");
    EXPECT_EQ(text(info.shortTitle), u"");
    EXPECT_EQ(text(info.units), u"");
    EXPECT_EQ(info.stepCount, 1);
    EXPECT_EQ(info.defaultNormalizedValue, 0.0);
    EXPECT_EQ(info.unitId, kRootUnitId);
    EXPECT_EQ(info.flags, 0x10001);
    EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass);
}

} // namespace

TEST(ControllerInterfaces, CreatedAsEditControllerWithTheBaseInterfaces)
{
    ControllerHarness harness;
    IEditController* edit = &harness.edit();
    EXPECT_EQ(FUnknownPtr<IEditController>(edit).getInterface(), edit);
    EXPECT_TRUE(FUnknownPtr<IEditController2>(edit));
    EXPECT_TRUE(FUnknownPtr<IUnitInfo>(edit));
    EXPECT_TRUE(FUnknownPtr<IConnectionPoint>(edit));
    EXPECT_TRUE(FUnknownPtr<IPluginBase>(edit));
}

TEST(ControllerInterfaces, EachControllerShufflesWithItsOwnSeed)
{
    // Ten controllers with one shared seed would all open on the same joke.
    std::set<int32_t> firstJokes;
    for (int i = 0; i < 10; ++i)
        firstJokes.insert(ControllerHarness(false).jokes().currentJoke);
    EXPECT_GT(firstJokes.size(), 1u);
}

TEST(ControllerInterfaces, NoViewForOtherNames)
{
    ControllerHarness harness;
    for (FIDString name : {"other", "", static_cast<const char*>(nullptr)})
    {
        IPlugView* view = harness.edit().createView(name);
        EXPECT_EQ(view, nullptr) << (name ? name : "(null)");
        if (view)
            view->release();
    }
}

TEST(ControllerBypass, DeclaredOnceByInitializeAndAgainAfterTerminate)
{
    ControllerHarness harness(false);
    EXPECT_EQ(harness.edit().getParameterCount(), 0);

    ASSERT_EQ(harness.edit().initialize(harness.host()), kResultOk);
    expectOnlyBypass(harness.edit());
    EXPECT_EQ(harness.bypassValue(), 0.0);

    EXPECT_EQ(harness.edit().initialize(harness.host()), kResultFalse);
    expectOnlyBypass(harness.edit());

    ASSERT_EQ(harness.edit().terminate(), kResultOk);
    EXPECT_EQ(harness.edit().getParameterCount(), 0);
    ASSERT_EQ(harness.edit().initialize(harness.host()), kResultOk);
    expectOnlyBypass(harness.edit());
    harness.edit().terminate();
}

TEST(ControllerBypass, InitializeWithoutContextTwiceStillDeclaresOneParameter)
{
    ControllerHarness harness(false);
    EXPECT_EQ(harness.edit().initialize(nullptr), kResultOk);
    EXPECT_EQ(harness.edit().initialize(nullptr), kResultOk);
    expectOnlyBypass(harness.edit());
    harness.edit().terminate();
}

TEST(ControllerBypass, ComponentStateSetsTheParameterWithoutReportingAnEdit)
{
    const Bytes versionOnly = wordsLE({1});
    const Bytes twoWords = wordsLE({1, 0});
    const Bytes oneByteShort(twoWords.begin(), twoWords.end() - 1);
    struct Case
    {
        const char* name;
        Bytes stream;
        double before;
        tresult result;
        double after;
    } const cases[] = {
        {"flag 5", wordsLE({1, 5}), 0.0, kResultOk, 1.0},
        {"flag 1", wordsLE({1, 1}), 0.0, kResultOk, 1.0},
        {"flag -1", wordsLE({1, -1}), 0.0, kResultOk, 1.0},
        {"flag 0", wordsLE({1, 0}), 1.0, kResultOk, 0.0},
        {"trailing bytes", wordsLE({1, 1, 0}), 0.0, kResultOk, 1.0},
        {"version 3", wordsLE({3, 0}), 1.0, kResultFalse, 1.0},
        {"version 0", wordsLE({0, 1}), 0.0, kResultFalse, 0.0},
        {"version only", versionOnly, 1.0, kResultFalse, 1.0},
        {"one byte short", oneByteShort, 1.0, kResultFalse, 1.0},
        {"empty", {}, 1.0, kResultFalse, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ControllerHarness harness;
        TestHost::ComponentHandler handler;
        harness.edit().setComponentHandler(&handler);
        harness.edit().setParamNormalized(Jestomat::kBypassTag, c.before);

        EXPECT_EQ(harness.loadComponentState(c.stream), c.result);
        EXPECT_EQ(harness.bypassValue(), c.after);
        EXPECT_TRUE(handler.edits.empty());
        EXPECT_EQ(handler.beginEdits, 0);
        harness.edit().setComponentHandler(nullptr);
    }
}

TEST(ControllerBypass, AValueThatIsNotANumberIsRefusedAndOthersAreClamped)
{
    using Limits = std::numeric_limits<double>;
    struct Case
    {
        double value;
        tresult result;
        double stored; // after a Bypass of 1.0
    } const cases[] = {
        {Limits::quiet_NaN(), kResultFalse, 1.0},
        {-Limits::quiet_NaN(), kResultFalse, 1.0},
        {Limits::signaling_NaN(), kResultFalse, 1.0},
        {Limits::infinity(), kResultTrue, 1.0},
        {-Limits::infinity(), kResultTrue, 0.0},
        {2.0, kResultTrue, 1.0},
        {-0.5, kResultTrue, 0.0},
        {0.0, kResultTrue, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        ControllerHarness harness;
        ASSERT_EQ(harness.edit().setParamNormalized(Jestomat::kBypassTag, 1.0), kResultTrue);
        EXPECT_EQ(harness.edit().setParamNormalized(Jestomat::kBypassTag, c.value), c.result);
        EXPECT_EQ(harness.bypassValue(), c.stored);

        // The parameter object, which the SDK's own code sets, keeps to the same rule.
        Parameter* bypass = harness.controller().getParameterObject(Jestomat::kBypassTag);
        ASSERT_NE(bypass, nullptr);
        bypass->setNormalized(c.value);
        EXPECT_EQ(harness.bypassValue(), c.stored);
    }
}

TEST(ControllerBypass, ItsTextsAndTheNumbersZeroAndOneReadBackAndNothingElse)
{
    ControllerHarness harness;
    IEditController& edit = harness.edit();
    String128 on{}, off{};
    ASSERT_EQ(edit.getParamStringByValue(Jestomat::kBypassTag, 1.0, on), kResultOk);
    ASSERT_EQ(edit.getParamStringByValue(Jestomat::kBypassTag, 0.0, off), kResultOk);
    EXPECT_EQ(text(on), u"On");
    EXPECT_EQ(text(off), u"Off");

    struct Case
    {
        std::u16string text;
        tresult result;
        double value; // what the call leaves in a value that held 0.25
    } const cases[] = {
        {text(on), kResultTrue, 1.0},    {text(off), kResultTrue, 0.0},
        {u"1", kResultTrue, 1.0},        {u"0", kResultTrue, 0.0},
        {u"", kResultFalse, 0.25},       {u"on", kResultFalse, 0.25},
        {u"OFF", kResultFalse, 0.25},    {u"On ", kResultFalse, 0.25},
        {u"Bypass", kResultFalse, 0.25}, {u"0.5", kResultFalse, 0.25},
        {u"2", kResultFalse, 0.25},      {u"-1", kResultFalse, 0.25},
        {u"1x", kResultFalse, 0.25},     {u"nan", kResultFalse, 0.25},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
        std::u16string input = c.text;
        ParamValue value = 0.25;
        EXPECT_EQ(edit.getParamValueByString(Jestomat::kBypassTag,
                                             reinterpret_cast<TChar*>(input.data()), value),
                  c.result);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ControllerMessages, AMessageWithoutAttributesIsRefusedWithoutReadingThem)
{
    // The SDK's own text message reads its text from the attribute list; a host may hand over
    // a message without one. Off Windows the SDK cannot convert a text with an unpaired
    // surrogate, and the controller refuses it.
    const IPtr<IAttributeList> text = TestHost::textAttributes(STR16("hello"));
    const IPtr<IAttributeList> unpaired =
        TestHost::textAttributes(TestHost::kUnpairedSurrogateText);
    struct Case
    {
        const char* id;
        IAttributeList* attributes;
        tresult expected;
    } const cases[] = {
        {"TextMessage", nullptr, kResultFalse},
        {"TextMessage", text, kResultOk},
        {"TextMessage", unpaired, SMTG_OS_WINDOWS ? kResultOk : kResultFalse},
        {"TextMessages", nullptr, kResultFalse},
        {"Rimshot", nullptr, kResultFalse},
        {nullptr, nullptr, kResultFalse},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.id ? c.id : "(no ID)") +
                     (c.attributes ? " with text" : " without attributes"));
        ControllerHarness harness;
        const Bytes before = harness.saveState();
        TestHost::BareMessage message(c.id, c.attributes);
        tresult answer = kInternalError;
        EXPECT_NO_THROW(answer = harness.connection().notify(&message));
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(harness.saveState(), before);
    }

    ControllerHarness harness;
    EXPECT_EQ(harness.connection().notify(nullptr), kInvalidArgument);
}

TEST(ControllerQueries, NamelessIndicesAndIdsAreRefusedWithoutThrowing)
{
    ControllerHarness harness;
    IEditController& edit = harness.edit();
    IUnitInfo& units = harness.units();
    ParameterInfo parameterInfo{};
    UnitInfo unitInfo{};
    ProgramListInfo listInfo{};
    String128 string{};
    ParamValue value = 0.0;
    TChar number[] = {'1', 0};

    struct Case
    {
        const char* name;
        std::function<tresult()> query;
        tresult expected;
    } const cases[] = {
        {"parameter index 1", [&] { return edit.getParameterInfo(1, parameterInfo); },
         kResultFalse},
        {"parameter index -1", [&] { return edit.getParameterInfo(-1, parameterInfo); },
         kResultFalse},
        {"parameter index max", [&] { return edit.getParameterInfo(kInt32Max, parameterInfo); },
         kResultFalse},
        {"parameter index min", [&] { return edit.getParameterInfo(kInt32Min, parameterInfo); },
         kResultFalse},
        {"string of unknown id",
         [&] { return edit.getParamStringByValue(kUnknownTag, 0.5, string); }, kResultFalse},
        {"string into null",
         [&] { return edit.getParamStringByValue(Jestomat::kBypassTag, 0.5, nullptr); },
         kInvalidArgument},
        {"value of unknown id",
         [&] { return edit.getParamValueByString(kUnknownTag, number, value); }, kResultFalse},
        {"value from null",
         [&] { return edit.getParamValueByString(Jestomat::kBypassTag, nullptr, value); },
         kInvalidArgument},
        {"set unknown id", [&] { return edit.setParamNormalized(kUnknownTag, 0.5); }, kResultFalse},
        {"unit index 0", [&] { return units.getUnitInfo(0, unitInfo); }, kResultFalse},
        {"unit index -1", [&] { return units.getUnitInfo(-1, unitInfo); }, kResultFalse},
        {"unit index max", [&] { return units.getUnitInfo(kInt32Max, unitInfo); }, kResultFalse},
        {"program list 0", [&] { return units.getProgramListInfo(0, listInfo); }, kResultFalse},
        {"program list -1", [&] { return units.getProgramListInfo(-1, listInfo); }, kResultFalse},
        {"program name", [&] { return units.getProgramName(0, 0, string); }, kResultFalse},
        {"program info", [&] { return units.getProgramInfo(0, 0, "name", string); }, kResultFalse},
        {"pitch names", [&] { return units.hasProgramPitchNames(0, 0); }, kResultFalse},
        {"pitch name", [&] { return units.getProgramPitchName(0, 0, 60, string); }, kResultFalse},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        tresult result = kResultOk;
        EXPECT_NO_THROW(result = c.query());
        EXPECT_EQ(result, c.expected);
    }
    EXPECT_EQ(units.getUnitCount(), 0);
    EXPECT_EQ(units.getProgramListCount(), 0);
    EXPECT_EQ(harness.bypassValue(), 0.0);
}

TEST(ControllerQueries, ConversionsOfUnknownIdsAnswerTheBaseDefaults)
{
    ControllerHarness harness;
    IEditController& edit = harness.edit();
    EXPECT_EQ(edit.normalizedParamToPlain(kUnknownTag, 0.25), 0.25);
    EXPECT_EQ(edit.plainParamToNormalized(kUnknownTag, 0.75), 0.75);
    EXPECT_EQ(edit.getParamNormalized(kUnknownTag), 0.0);
}

TEST(ControllerQueries, ParameterIndexZeroIsRefusedOnceTerminated)
{
    ControllerHarness harness;
    harness.terminate();
    ParameterInfo info{};
    tresult result = kResultOk;
    EXPECT_NO_THROW(result = harness.edit().getParameterInfo(0, info));
    EXPECT_EQ(result, kResultFalse);
}
