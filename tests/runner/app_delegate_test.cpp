#include "runner/app_delegate.h"

#include "runner/main_window.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/host_channels.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace {

// What the user does at the end: close the window, through the window manager.
QCoro::Task<> closeWindow()
{
    co_await tk::MethodChannel(tk::host::kWindowManager).invokeMethod(QStringLiteral("close"));
}

// Should the loop not end by itself, ends it with a status the test rejects. Generous: on a
// loaded machine the application has taken more than ten seconds to show its window.
class LoopGuard final
{
public:
    LoopGuard()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(60000);
    }

private:
    QTimer m_timer;
};

// Runs in the test program's own assets folder (the shared main's sandbox), whose ".env"
// decides whether the application starts.
class AppDelegateRun : public testing::Test
{
protected:
    ~AppDelegateRun() override { QFile::remove(envFile()); }

    static QString envFile() { return QDir(qEnvironmentVariable("OZMIRA_ASSETS")).filePath(".env"); }
    static void writeEnv(const QByteArray &text)
    {
        QFile env(envFile());
        ASSERT_TRUE(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(text);
    }
};

TEST_F(AppDelegateRun, ClosingTheLastWindowEndsTheLoopWithStatusZero)
{
    writeEnv("API_URL=http://127.0.0.1:9\n");
    AppDelegate delegate;
    int launches = 0;
    QObject::connect(&delegate, &AppDelegate::launched, [&] { ++launches; });
    // The application starts after the launch and shows the window itself; the user closes it
    // once it is there.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!delegate.mainWindow() || !delegate.mainWindow()->isVisible())
            return;
        watch.stop();
        closeWindow();
    });
    watch.start(10);
    const LoopGuard guard;

    EXPECT_EQ(delegate.run(), 0);
    EXPECT_EQ(launches, 1);
}

TEST_F(AppDelegateRun, AFailedStartPrintsTheReasonAndEndsTheLoopWithoutEverShowingTheWindow)
{
    QFile::remove(envFile());
    AppDelegate delegate;
    std::optional<bool> shownAtTheEnd;
    const QMetaObject::Connection ending = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&] {
        shownAtTheEnd = delegate.mainWindow()->isVisible();
    });
    const LoopGuard guard;

    testing::internal::CaptureStderr();
    const int status = delegate.run();
    const std::string written = testing::internal::GetCapturedStderr();
    QObject::disconnect(ending);

    EXPECT_EQ(status, AppDelegate::kFailedStartStatus);
    EXPECT_THAT(written, testing::HasSubstr(std::string(AppDelegate::kFailedStartPrefix) +
                                            "The environment file was not found: " + envFile().toStdString()));
    EXPECT_EQ(shownAtTheEnd, false) << "the runner showed the window";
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
