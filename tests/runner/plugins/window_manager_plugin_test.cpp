/*
 * Drives the window manager plug-in through its channel and checks the outcome on a real
 * QMainWindow. The fixture makes the plug-in host's view the central widget of that window, which
 * ties the two together. The tests call methods by name and read size, title, state and visibility
 * back from the window. They also add menu bars to check the size arithmetic, and send malformed
 * arguments that must change nothing.
 */
#include "runner/plugins/window_manager_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/call_arguments.h"
#include "toolkit/channels/host_channels.h"

#include <QMainWindow>
#include <QMenuBar>

#include <gtest/gtest.h>

#include <functional>

namespace {

using oz::test::callChannel;
using oz::test::channelFailure;
using oz::test::PluginHost;

// Null arguments stand for a method that takes none. A failed call throws out of here, so a test
// that expects a failure uses channelFailure instead.
tk::Json call(const char *method, tk::Json arguments = nullptr)
{
    return callChannel(tk::host::kWindowManager, method, std::move(arguments));
}

// The plug-in drives the top-level window of its view, not the view itself.
class WindowManagerPluginTest : public testing::Test
{
protected:
    WindowManagerPluginTest()
    {
        m_window.setCentralWidget(&m_host.view());
        m_window.resize(640, 480);
    }
    // A QMainWindow deletes its central widget, and m_window is destroyed before m_host because it
    // is declared after it. Taking the view out first keeps it alive for m_host.
    ~WindowManagerPluginTest() override { m_window.takeCentralWidget(); }

    PluginHost m_host{&WindowManagerPlugin::registerWith};
    QMainWindow m_window;
};

// `effect` looks at the window as soon as the call has answered, so the plug-in must have acted by
// the time it answers.
struct EffectCase {
    const char *name;
    const char *method;
    tk::Json arguments;
    std::function<bool(const QMainWindow &)> effect;
};

TEST_F(WindowManagerPluginTest, EachOperationActsOnTheWindow)
{
    // The rows share one window and run in this order. "show" has to precede "close": on a window
    // never shown, the check for close would hold without close doing anything.
    const EffectCase cases[] = {
        {"set_size", "setSize", {{"width", 1280}, {"height", 720}},
         [](const QMainWindow &window) { return window.size() == QSize(1280, 720); }},
        {"set_minimum_size", "setMinimumSize", {{"width", 1200}, {"height", 700}},
         [](const QMainWindow &window) { return window.minimumSize() == QSize(1200, 700); }},
        {"set_title", "setTitle", {{"title", "Ozmira – Tasks"}},
         [](const QMainWindow &window) { return window.windowTitle() == "Ozmira – Tasks"; }},
        {"show", "show", nullptr, [](const QMainWindow &window) { return window.isVisible(); }},
        {"close", "close", nullptr, [](const QMainWindow &window) { return !window.isVisible(); }},
    };
    for (const EffectCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(call(row.method, row.arguments), nullptr);
        EXPECT_TRUE(row.effect(m_window));
    }
}

// The sizes asked are the pages': a menu bar shown inside the window, the program's own or
// one of the application's view, adds its height; a hidden one adds nothing.
TEST_F(WindowManagerPluginTest, SizesTheWindowAroundItsMenuBars)
{
    QMenuBar *own = m_window.menuBar();
    // A native menu bar sits outside the window on platforms that have one and would take no
    // height from the pages, so both bars are forced inside.
    own->setNativeMenuBar(false);
    own->addMenu(QStringLiteral("Edit"));
    auto *pages = new QMenuBar(&m_host.view());
    pages->addMenu(QStringLiteral("Go"));
    pages->setNativeMenuBar(false);
    pages->hide();
    EXPECT_EQ(call("setSize", {{"width", 1280}, {"height", 720}}), nullptr);
    // The view's bar is still hidden, so only the window's own counts. If the bars were 22 and 20
    // pixels high, a request for 720 would give 742 here and 762 once both are shown.
    EXPECT_EQ(m_window.size(), QSize(1280, 720 + own->sizeHint().height()));
    pages->show();
    const int bars = own->sizeHint().height() + pages->sizeHint().height();
    EXPECT_EQ(call("setSize", {{"width", 1280}, {"height", 720}}), nullptr);
    EXPECT_EQ(m_window.size(), QSize(1280, 720 + bars));
    // The minimum size follows the same rule as the size, with both bars still shown.
    EXPECT_EQ(call("setMinimumSize", {{"width", 1200}, {"height", 720}}), nullptr);
    EXPECT_EQ(m_window.minimumSize(), QSize(1200, 720 + bars));
    delete pages;
}

// `question` is the method that reports the state, and `leave` the one that must end it.
struct StateCase {
    const char *name;
    Qt::WindowState state;
    const char *question;
    const char *leave;
    tk::Json leaveArguments;
};

// Each state is answered truly and left without showing a window the application has not
// shown yet.
TEST_F(WindowManagerPluginTest, StatesAreAnsweredAndLeft)
{
    const StateCase cases[] = {
        {"full_screen", Qt::WindowFullScreen, "isFullScreen", "setFullScreen", {{"value", false}}},
        {"maximized", Qt::WindowMaximized, "isMaximized", "unmaximize", nullptr},
        {"minimized", Qt::WindowMinimized, "isMinimized", "restore", nullptr},
    };
    for (const StateCase &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(call(row.question), false);
        // The state is set on the window itself, not over the channel, so the answers are measured
        // against Qt's own state. On a hidden window Qt only records it, which is why the window
        // must still be invisible at the end of the row.
        m_window.setWindowState(row.state);
        EXPECT_EQ(call(row.question), true);
        call(row.leave, row.leaveArguments);
        EXPECT_EQ(call(row.question), false);
        EXPECT_EQ(m_window.windowState(), Qt::WindowNoState);
        EXPECT_FALSE(m_window.isVisible());
    }
    // The rows only leave states; entering one over the channel is checked here.
    call("setFullScreen", {{"value", true}});
    EXPECT_TRUE(m_window.windowState().testFlag(Qt::WindowFullScreen));
}

TEST_F(WindowManagerPluginTest, ReadinessAnswersAtOnce)
{
    EXPECT_EQ(call("ensureInitialized"), nullptr);
    EXPECT_EQ(call("waitUntilReadyToShow"), nullptr);
}

TEST_F(WindowManagerPluginTest, RejectsBadArgumentsAndLeavesTheWindowAlone)
{
    // Each row is wrong in its own way: a missing key, a negative size, text for a number, a
    // fraction for a whole number, no arguments at all, and text for a boolean.
    const std::pair<const char *, tk::Json> cases[] = {
        {"setSize", {{"width", 100}}},
        {"setSize", {{"width", -1}, {"height", 100}}},
        {"setSize", {{"width", "100"}, {"height", 100}}},
        {"setMinimumSize", {{"width", 1.5}, {"height", 100}}},
        {"setTitle", nullptr},
        {"setFullScreen", {{"value", "yes"}}},
    };
    for (const auto &[method, arguments] : cases) {
        SCOPED_TRACE(std::string(method) + " " + arguments.dump());
        const auto failure = channelFailure(tk::host::kWindowManager, method, arguments);
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->code(), tk::kBadArguments);
    }
    // This is the size the fixture gave the window. It is checked after the whole table, so a row
    // that failed and still resized the window is noticed.
    EXPECT_EQ(m_window.size(), QSize(640, 480));
    EXPECT_EQ(m_window.windowState(), Qt::WindowNoState);
}

TEST_F(WindowManagerPluginTest, UnknownMethodIsNotImplemented)
{
    // The arguments are well formed, so the method's name alone must cause the failure, with a
    // code of its own.
    const auto failure = channelFailure(tk::host::kWindowManager, "setOpacity", {{"value", 0.5}});
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), tk::PlatformException::kNotImplemented);
}

} // namespace
