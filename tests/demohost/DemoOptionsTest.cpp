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

TEST(DemoOptions, RefusesCommandLinesThatDoNotFit)
{
    const std::vector<std::wstring> cases[] = {
        {},
        {L"--interactive"},
        {L"/b/J.vst3", L"--out"},
        {L"/b/J.vst3", L"--loud"},
        {L"/b/J.vst3", L"/c/K.vst3"},
    };
    for (const auto& arguments : cases)
    {
        std::string error;
        EXPECT_FALSE(parseDemoOptions(arguments, error)) << arguments.size() << " argument(s)";
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
