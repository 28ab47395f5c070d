#include "runner/app_delegate.h"

#include "runner/main_window.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/host_channels.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the application does at start and what the user does at the end: show the window
// through the window manager, then close it.
QCoro::Task<> showThenClose()
{
    co_await tk::MethodChannel(tk::host::kWindowManager).invokeMethod(QStringLiteral("show"));
    co_await tk::MethodChannel(tk::host::kWindowManager).invokeMethod(QStringLiteral("close"));
}

TEST(AppDelegate, ClosingTheLastWindowEndsTheLoopWithStatusZero)
{
    AppDelegate delegate;
    int launches = 0;
    bool hiddenAtLaunch = false;
    QObject::connect(&delegate, &AppDelegate::launched, [&] {
        ++launches;
        hiddenAtLaunch = !delegate.mainWindow()->isVisible();
        showThenClose();
    });
    // Should closing fail to end the loop, end it with a status the test rejects.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);

    EXPECT_EQ(delegate.run(), 0);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(hiddenAtLaunch) << "the runner showed the window before the application did";
}

TEST(AppDelegate, FinishLaunchingAnnouncesOnlyOnce)
{
    AppDelegate delegate;
    int launches = 0;
    QObject::connect(&delegate, &AppDelegate::launched, [&] { ++launches; });
    testing::internal::CaptureStdout();
    delegate.applicationDidFinishLaunching();
    delegate.applicationDidFinishLaunching();
    const std::string written = testing::internal::GetCapturedStdout();
    EXPECT_EQ(written, AppDelegate::kLaunchLine);
    EXPECT_EQ(launches, 1);
}

} // namespace
