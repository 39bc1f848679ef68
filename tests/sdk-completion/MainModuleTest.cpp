// The Windows main module's counter: InitDll and ExitDll pair up around the module hooks.
#include <gtest/gtest.h>

extern "C" bool InitDll();
extern "C" bool ExitDll();

namespace
{
int initCalls = 0;
int deinitCalls = 0;
bool initResult = true;
} // namespace

bool InitModule()
{
    ++initCalls;
    return initResult;
}

bool DeinitModule()
{
    ++deinitCalls;
    return true;
}

namespace
{

TEST(MainModule, CallsTheHooksOnTheFirstInitAndTheBalancingExit)
{
    initCalls = deinitCalls = 0;
    EXPECT_TRUE(InitDll());
    EXPECT_TRUE(InitDll());
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(ExitDll());
    EXPECT_EQ(deinitCalls, 0);
    EXPECT_TRUE(ExitDll());
    EXPECT_EQ(deinitCalls, 1);

    // An unmatched ExitDll fails and calls no hook; the counter stays below zero until
    // InitDll calls balance it again.
    EXPECT_FALSE(ExitDll());
    EXPECT_EQ(deinitCalls, 1);
    EXPECT_TRUE(InitDll());
    EXPECT_EQ(initCalls, 1);
    EXPECT_TRUE(InitDll());
    EXPECT_EQ(initCalls, 2);
    EXPECT_TRUE(ExitDll());
    EXPECT_EQ(deinitCalls, 2);
}

TEST(MainModule, PassesOnAFailingInitHook)
{
    initCalls = deinitCalls = 0;
    initResult = false;
    EXPECT_FALSE(InitDll());
    initResult = true;
    EXPECT_TRUE(ExitDll());
    EXPECT_EQ(deinitCalls, 1);
}

} // namespace
