#include "HostedEditorFixture.h"

#include "BundlePath.h"

#include "MessageLoop.h"
#include "PluginModule.h"
#include "module/WindowClassName.h"

void HostedEditorFixture::SetUp()
{
    std::string error;
    plugin = DemoHost::HostedPlugin::load(TestHost::pluginUnderTest(), error);
    ASSERT_TRUE(plugin) << error;
    view = plugin->createEditor();
    ASSERT_TRUE(view);
    host = DemoHost::EditorHostWindow::open(*view, L"demo host test", frame(), error, scale());
    ASSERT_TRUE(host) << error;
    TestHost::pumpMessages();
}

void HostedEditorFixture::TearDown()
{
    host.reset();
    view = nullptr;
    plugin.reset();
}

HWND HostedEditorFixture::editorWindow() const
{
    return host->findViewWindow(JESTOMAT_WINDOW_CLASS_NAME);
}

SIZE HostedEditorFixture::clientSize(HWND window) const
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}
