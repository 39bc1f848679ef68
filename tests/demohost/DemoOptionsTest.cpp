#include "DemoOptions.h"

#include <gtest/gtest.h>

namespace
{

using DemoHost::parseDemoOptions;

struct ValidCase
{
    std::vector<std::wstring> arguments;
    std::wstring bundle;
    std::wstring outputFolder;
    bool interactive;
};

TEST(DemoOptions, ReadsTheBundleTheFolderAndTheMode)
{
    const ValidCase cases[] = {
        {{L"/b/Jestomat.vst3"}, L"/b/Jestomat.vst3", L"/b/demo", false},
        {{L"/b/Jestomat.vst3/"}, L"/b/Jestomat.vst3", L"/b/demo", false},
        {{L"Z:\\b\\Jestomat.vst3"}, L"Z:\\b\\Jestomat.vst3", L"Z:\\b\\demo", false},
        {{L"Jestomat.vst3"}, L"Jestomat.vst3", L"demo", false},
        {{L"--out", L"/tmp/shots", L"/b/J.vst3"}, L"/b/J.vst3", L"/tmp/shots", false},
        {{L"/b/J.vst3", L"--interactive"}, L"/b/J.vst3", L"/b/demo", true},
        // The last mode given wins, so a script's default can be overridden after it.
        {{L"/b/J.vst3", L"--interactive", L"--batch"}, L"/b/J.vst3", L"/b/demo", false},
        {{L"--batch", L"/b/J.vst3", L"--interactive"}, L"/b/J.vst3", L"/b/demo", true},
    };
    for (const ValidCase& c : cases)
    {
        std::string error;
        const auto options = parseDemoOptions(c.arguments, error);
        ASSERT_TRUE(options) << error;
        EXPECT_EQ(options->bundle, c.bundle);
        EXPECT_EQ(options->outputFolder, c.outputFolder);
        EXPECT_EQ(options->interactive, c.interactive) << options->bundle;
    }
}

TEST(DemoOptions, ReadsTheScaleFactorForTheEditor)
{
    std::string error;
    const auto unscaled = parseDemoOptions({L"/b/J.vst3"}, error);
    ASSERT_TRUE(unscaled) << error;
    EXPECT_FALSE(unscaled->scale) << "the window's display decides";
    const auto scaled = parseDemoOptions({L"--scale", L"1.5", L"/b/J.vst3", L"--batch"}, error);
    ASSERT_TRUE(scaled) << error;
    ASSERT_TRUE(scaled->scale);
    EXPECT_EQ(*scaled->scale, 1.5f);
    EXPECT_EQ(scaled->bundle, L"/b/J.vst3");
}

TEST(DemoOptions, RefusesCommandLinesThatDoNotFit)
{
    const std::vector<std::wstring> cases[] = {
        {},
        {L"--interactive"},
        {L"/b/J.vst3", L"--out"},
        {L"/b/J.vst3", L"--loud"},
        {L"/b/J.vst3", L"/c/K.vst3"},
        {L"/b/J.vst3", L"--scale"},
        {L"/b/J.vst3", L"--scale", L"0"},
        {L"/b/J.vst3", L"--scale", L"-2"},
        {L"/b/J.vst3", L"--scale", L"1.5x"},
        {L"/b/J.vst3", L"--scale", L"big"},
        {L"/b/J.vst3", L"--scale", L""},
        {L"/b/J.vst3", L"--scale", L"inf"},
    };
    for (const auto& arguments : cases)
    {
        std::string error;
        EXPECT_FALSE(parseDemoOptions(arguments, error)) << arguments.size() << " argument(s)";
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
