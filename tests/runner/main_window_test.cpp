#include "runner/main_window.h"

#include "tests/runner/plugin_order.h"
#include "tests/support/channel_call.h"
#include "toolkit/engine/engine_view.h"
#include "toolkit/channels/host_channels.h"

#include <QApplication>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(MainWindow, KeepsItsFrameOnceTheViewIsItsContent)
{
    // As at a first launch: no frame left by a window an earlier test closed.
    QFile::remove(WindowStateStore().fileName());
    MainWindow window;
    const QRect frame = window.geometry();
    EXPECT_EQ(frame.size(), MainWindow::kInitialSize);
    ASSERT_NE(window.engineView(), nullptr);
    EXPECT_NE(window.engineView()->sizeHint(), MainWindow::kInitialSize);

    // Once the application has put its root view in and the window is on screen, the frame
    // is still the one the window started with.
    QSignalSpy started(window.engineView(), &tk::EngineView::applicationStarted);
    ASSERT_TRUE(started.wait(5000));
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.geometry().size(), frame.size());
}

TEST(MainWindow, IsNeitherShownNorTitledByTheRunner)
{
    MainWindow window;
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.windowTitle().isEmpty());
}

TEST(MainWindow, RegistersThePluginsWithItsView)
{
    MainWindow window;
    EXPECT_EQ(window.engineView()->registeredKeys(), oz::test::kPluginOrder);
    EXPECT_EQ(oz::test::kPluginOrder.size(), 17);
}

TEST(MainWindow, ItsPluginsStopAnsweringWhenItIsGone)
{
    {
        MainWindow window;
        EXPECT_EQ(oz::test::callChannel(tk::host::kWindowManager, "isMinimized"), false);
    }
    const auto failure = oz::test::channelFailure(tk::host::kWindowManager, "isMinimized");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->message().startsWith("No plug-in answers")) << failure->what();
}

} // namespace
