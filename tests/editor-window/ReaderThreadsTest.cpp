// The editor's accessibility object called from threads other than the window's, with the host's
// user-interface thread in the multithreaded apartment, as it is when the host never initialised
// COM there and another thread of the process did: a reader's thread of either apartment reads
// what the window's thread reads and presses as it does, what a press does happens on the
// window's thread, nothing deadlocks while the window's thread waits in a call to the reader's,
// and an object held past the window answers as on the window's thread. Its own program: the
// main thread stays in the multithreaded apartment throughout.
#include "MessageLoop.h"
#include "ScreenReader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using namespace ScreenReader;
using namespace Jestomat;

namespace
{

// The host's component handler, noting the thread of each setDirty.
class ThreadNotingHandler : public TestHost::ComponentHandler
{
public:
    std::vector<std::thread::id> dirtyThreads;

    Steinberg::tresult PLUGIN_API setDirty(Steinberg::TBool state) override
    {
        dirtyThreads.push_back(std::this_thread::get_id());
        return ComponentHandler::setDirty(state);
    }
};

class ReaderOffTheWindowsThread : public EditorFixture::EditorTest,
                                  public ::testing::WithParamInterface<DWORD>
{
protected:
    static void SetUpTestSuite()
    {
        mtaReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
        EditorFixture::EditorTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        EditorFixture::EditorTest::TearDownTestSuite();
        if (mtaReady)
            CoUninitialize();
        mtaReady = false;
    }
    void SetUp() override
    {
        ASSERT_TRUE(mtaReady);
        EditorTest::SetUp();
        ASSERT_EQ(instance->controller->setComponentHandler(&handler), Steinberg::kResultOk);
    }
    void TearDown() override { EditorTest::TearDown(); }

    // The client object as a reader on this thread gets it.
    AccessibleRef clientObject()
    {
        IAccessible* object = nullptr;
        EXPECT_EQ(AccessibleObjectFromWindow(editor, OBJID_CLIENT, __uuidof(IAccessible),
                                             reinterpret_cast<void**>(&object)),
                  S_OK);
        return AccessibleRef(object);
    }

    // Runs `read` on a reader's thread of its own, in the apartment of the test's parameter,
    // while this thread, the window's, dispatches messages as a host's does; returns when the
    // reader is done.
    void onReaderThread(const std::function<void()>& read)
    {
        std::atomic<bool> done{false};
        std::thread reader(
            [&]
            {
                const HRESULT com = CoInitializeEx(nullptr, GetParam());
                EXPECT_TRUE(SUCCEEDED(com));
                read();
                if (SUCCEEDED(com))
                    CoUninitialize();
                done = true;
            });
        EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return done.load(); },
                                                TestHost::kPatientWaitMilliseconds))
            << "the reader's calls did not come back";
        while (!done)
            TestHost::pumpMessagesFor(100);
        reader.join();
    }

    // What a reader reads of the whole tree.
    struct Reading
    {
        std::wstring name;
        std::vector<LONG> ids;
        std::vector<ReadChild> children;
    };

    static Reading readAll(IAccessible& client)
    {
        Reading reading;
        reading.name = nameOf(client, CHILDID_SELF);
        reading.children = readChildren(client, &reading.ids);
        return reading;
    }

    static void expectSameReading(const Reading& reader, const Reading& window)
    {
        EXPECT_EQ(reader.name, window.name);
        ASSERT_EQ(reader.ids, window.ids);
        ASSERT_EQ(reader.children.size(), window.children.size());
        for (size_t i = 0; i < window.children.size(); ++i)
        {
            EXPECT_EQ(reader.children[i].role, window.children[i].role) << "child " << i + 1;
            EXPECT_EQ(reader.children[i].name, window.children[i].name) << "child " << i + 1;
            EXPECT_EQ(reader.children[i].state, window.children[i].state) << "child " << i + 1;
            EXPECT_TRUE(EqualRect(&reader.children[i].location, &window.children[i].location))
                << "child " << i + 1;
        }
    }

    ThreadNotingHandler handler;
    static bool mtaReady;
};

bool ReaderOffTheWindowsThread::mtaReady = false;

TEST_P(ReaderOffTheWindowsThread, AnswersAsOnTheWindowsThreadAndActsThere)
{
    AccessibleRef mine = clientObject();
    ASSERT_TRUE(mine);
    const Reading onWindowThread = readAll(*mine);
    ASSERT_EQ(onWindowThread.ids.size(), static_cast<size_t>(kChildCount));
    const EditorFixture::Shown before = shown();

    Reading fromReader;
    HRESULT pressed = E_FAIL;
    onReaderThread(
        [&]
        {
            AccessibleRef client = clientObject();
            ASSERT_TRUE(client);
            fromReader = readAll(*client);
            pressed = client->accDoDefaultAction(childVariant(kDropJokeChild));
        });
    expectSameReading(fromReader, onWindowThread);
    EXPECT_EQ(pressed, S_OK);
    EXPECT_NE(shown().joke, before.joke);
    EXPECT_EQ(handler.dirtyThreads, std::vector<std::thread::id>{std::this_thread::get_id()})
        << "the host heard of the press once, on the window's thread";
}

TEST_P(ReaderOffTheWindowsThread, NoDeadlockWhileTheWindowsThreadWaitsOnTheReader)
{
    // The reader's window: a message to it makes the reader read and press.
    constexpr UINT kReadNow = WM_USER + 1;
    struct Answers
    {
        IAccessible* client = nullptr;
        HRESULT named = E_FAIL, pressed = E_FAIL;
        std::wstring name;
    } answers;
    std::atomic<HWND> readerWindow{nullptr};
    std::atomic<bool> stop{false}, done{false};
    const EditorFixture::Shown before = shown();

    std::thread reader(
        [&]
        {
            const HRESULT com = CoInitializeEx(nullptr, GetParam());
            {
                AccessibleRef client = clientObject();
                answers.client = client.get();
                WNDCLASSW type{};
                type.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam,
                                      LPARAM lParam) -> LRESULT
                {
                    if (message != kReadNow)
                        return DefWindowProcW(window, message, wParam, lParam);
                    auto* given = reinterpret_cast<Answers*>(lParam);
                    BSTR name = nullptr;
                    given->named = given->client->get_accName(childVariant(kSetupChild), &name);
                    given->name = name ? std::wstring(name, SysStringLen(name)) : L"";
                    SysFreeString(name);
                    given->pressed =
                        given->client->accDoDefaultAction(childVariant(kDropJokeChild));
                    return 1;
                };
                type.hInstance = GetModuleHandleW(nullptr);
                type.lpszClassName = L"JestomatTestReaderWindow";
                RegisterClassW(&type);
                readerWindow = CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0,
                                               HWND_MESSAGE, nullptr, type.hInstance, nullptr);
                while (!stop)
                    TestHost::pumpMessagesFor(10);
                DestroyWindow(readerWindow);
                UnregisterClassW(type.lpszClassName, type.hInstance);
            }
            if (SUCCEEDED(com))
                CoUninitialize();
            done = true;
        });
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return readerWindow.load() != nullptr; },
                                            TestHost::kPatientWaitMilliseconds));
    EXPECT_NE(answers.client, nullptr);

    // This thread waits in a call to the reader's thread, whose handling calls back into the
    // window's thread.
    DWORD_PTR result = 0;
    const LRESULT sent =
        answers.client
            ? SendMessageTimeoutW(readerWindow, kReadNow, 0, reinterpret_cast<LPARAM>(&answers),
                                  SMTO_NORMAL, TestHost::kPatientWaitMilliseconds, &result)
            : 0;
    stop = true;
    TestHost::pumpMessagesUntil([&] { return done.load(); }, TestHost::kPatientWaitMilliseconds);
    reader.join();

    EXPECT_NE(sent, 0) << "the reader's window did not answer in time";
    EXPECT_EQ(result, 1u);
    EXPECT_EQ(answers.named, S_OK);
    EXPECT_FALSE(answers.name.empty());
    EXPECT_EQ(answers.pressed, S_OK);
    EXPECT_NE(shown().joke, before.joke);
    EXPECT_EQ(handler.dirtyThreads, std::vector<std::thread::id>{std::this_thread::get_id()});
}

TEST_P(ReaderOffTheWindowsThread, AnObjectHeldPastTheWindowAnswersNotConnected)
{
    std::atomic<int> step{0};
    HRESULT named = E_FAIL, counted = E_FAIL;
    std::thread reader(
        [&]
        {
            const HRESULT com = CoInitializeEx(nullptr, GetParam());
            {
                AccessibleRef client = clientObject();
                step = 1;
                // The host closes the editor meanwhile.
                while (step != 2)
                    TestHost::pumpMessagesFor(10);
                BSTR name = nullptr;
                named = client->get_accName(childVariant(CHILDID_SELF), &name);
                SysFreeString(name);
                LONG count = 0;
                counted = client->get_accChildCount(&count);
            }
            if (SUCCEEDED(com))
                CoUninitialize();
            step = 3;
        });
    ASSERT_TRUE(
        TestHost::pumpMessagesUntil([&] { return step == 1; }, TestHost::kPatientWaitMilliseconds));
    ASSERT_EQ(view->removed(), Steinberg::kResultOk);
    step = 2;
    EXPECT_TRUE(
        TestHost::pumpMessagesUntil([&] { return step == 3; }, TestHost::kPatientWaitMilliseconds));
    reader.join();
    if (GetParam() == COINIT_MULTITHREADED)
    {
        // The object itself, cut off from the window, as on the window's thread.
        EXPECT_EQ(named, CO_E_OBJNOTCONNECTED);
        EXPECT_EQ(counted, CO_E_OBJNOTCONNECTED);
    }
    else
    {
        // A proxy, whose stub went with the window: COM refuses the call (Windows says
        // RPC_E_DISCONNECTED, Wine RPC_S_UNKNOWN_IF).
        EXPECT_TRUE(FAILED(named)) << std::hex << named;
        EXPECT_TRUE(FAILED(counted)) << std::hex << counted;
    }
}

INSTANTIATE_TEST_SUITE_P(ReaderApartment, ReaderOffTheWindowsThread,
                         ::testing::Values(static_cast<DWORD>(COINIT_MULTITHREADED),
                                           static_cast<DWORD>(COINIT_APARTMENTTHREADED)),
                         [](const ::testing::TestParamInfo<DWORD>& info) {
                             return std::string(info.param == COINIT_MULTITHREADED
                                                    ? "Multithreaded"
                                                    : "SingleThreaded");
                         });

} // namespace
