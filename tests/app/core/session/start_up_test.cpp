/*
 * Checks the start of the application: startApp() reads the environment file in the asset
 * directory, loads the theme, prepares the window through host calls and puts a session scope into
 * the engine view. Each test writes its own temporary file, or leaves it out, and then reads the
 * calls the fake host recorded. Where a start succeeds, the tests go on running the event loop
 * until the window is asked to take the focus, the last call of the sequence.
 */
#include "start_up.h"

#include "app.h"
#include "app_start.h"
#include "core/app_routes/session_scope.h"
#include "core/services/dot_env.h"
#include "core/theme/app_theme.h"
#include "core/wire/date_time_format.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <toolkit/engine/engine_view.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

void writeEnv(const QTemporaryDir &assets, const QByteArray &text)
{
    // The file is closed when this local goes out of scope, so the text is fully written by the
    // time startApp() reads it.
    QFile env(QDir(assets.path()).filePath(QStringLiteral(".env")));
    env.open(QIODevice::WriteOnly);
    env.write(text);
}

// Runs the event loop until the window manager was asked for `last`.
void waitForWindowCall(const FakeHost &host, const QString &last)
{
    // Gives up after 200 rounds without failing, so a call that does not come shows up in the
    // caller's own checks.
    for (int spin = 0; spin < 200 && !host.windowMethods().contains(last); ++spin)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
}

TEST(StartUp, AWindowLeftFullScreenMaximisedAndMinimisedOpensNormal)
{
    FakeHost host;
    // All three states are set at once so that each of the undoing calls has to appear in the list
    // below.
    host.setFullScreen(true);
    host.setMaximized(true);
    host.setMinimized(true);
    host.preferences()["ozmira.theme_mode"] = "dark";
    QTemporaryDir assets;
    writeEnv(assets, "API_URL=http://127.0.0.1:9\n");
    tk::EngineView view(nullptr, QStringLiteral("no-such-library"));

    waitForTask(startApp(&view, assets.path()));
    waitForWindowCall(host, QStringLiteral("focus"));

    EXPECT_EQ(DotEnv::value(QStringLiteral("API_URL")), QStringLiteral("http://127.0.0.1:9"));
    EXPECT_TRUE(AppTheme::isDark()) << "the theme is known before the first frame";
    // The order counts: each question is followed by the call that undoes the state, the size is
    // set once the window is normal, and show follows the size and title, so the window appears
    // finished.
    EXPECT_EQ(host.windowMethods(),
              (QStringList{"ensureInitialized", "waitUntilReadyToShow", "isFullScreen", "setFullScreen", "isMaximized",
                           "unmaximize", "isMinimized", "restore", "setSize", "setMinimumSize", "setTitle", "show", "focus"}));
    // Gives the arguments of the first call of that name, or a null JSON if there was none, which
    // then fails the comparison.
    const auto call = [&host](const char *method) {
        for (const WindowCall &windowCall : host.windowCalls()) {
            if (windowCall.method == QLatin1String(method))
                return windowCall.arguments;
        }
        return tk::Json();
    };
    EXPECT_EQ(call("setFullScreen")["value"], false);
    EXPECT_EQ(call("setSize"), (tk::Json{{"width", 1280}, {"height", 720}}));
    EXPECT_EQ(call("setMinimumSize")["width"], 1200);
    EXPECT_EQ(call("setMinimumSize")["height"], 720);
    EXPECT_EQ(call("setTitle")["title"], "quenmar");
    const auto *scope = dynamic_cast<SessionScope *>(view.rootWidget());
    ASSERT_NE(scope, nullptr);
    EXPECT_NE(dynamic_cast<App *>(scope->root()), nullptr);
    // The mode is shared by the process, so the dark one must not reach later tests.
    waitForTask(AppTheme::setMode(ThemeMode::light));
}

TEST(StartUp, AMissingOrEmptyEnvironmentFileStopsBeforeAnyWindowIsPrepared)
{
    // No value means that no file is written; the single line break gives a file that exists but
    // holds no entry.
    for (const std::optional<QByteArray> &env : {std::optional<QByteArray>(), std::optional<QByteArray>("\n")}) {
        SCOPED_TRACE(env ? "empty" : "missing");
        FakeHost host;
        QTemporaryDir assets;
        if (env)
            writeEnv(assets, *env);
        tk::EngineView view(nullptr, QStringLiteral("no-such-library"));

        EXPECT_THROW(waitForTask(startApp(&view, assets.path())), std::runtime_error);
        // Lets work that is still pending run first, so that the empty call list is not just read
        // too early.
        QCoreApplication::processEvents();
        EXPECT_TRUE(host.windowCalls().isEmpty());
        EXPECT_EQ(view.rootWidget(), nullptr);
    }
}

TEST(StartUp, SetsEnglishUnitedStatesWhateverTheSystemsLocale)
{
    FakeHost host;
    QTemporaryDir assets;
    writeEnv(assets, "API_URL=http://127.0.0.1:9\n");
    tk::EngineView view(nullptr, QStringLiteral("no-such-library"));
    // Stands for a German system: with no default set, the default is the system's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    waitForTask(startApp(&view, assets.path()));
    waitForWindowCall(host, QStringLiteral("focus"));
    // Both results are taken before the default locale is set again below, which would hide what
    // startApp() had set.
    const QString locale = QLocale().name();
    const std::optional<QString> date = CustomDateTimeFormatting::formatDisplay(DateTime::local({2021, 3, 5, 14, 30}));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // the other tests' own, whatever happened

    EXPECT_EQ(locale, QStringLiteral("en_US"));
    // The time was given as local time, so the machine's zone does not matter: 14:30 reads 02:30
    // PM, with the English month name.
    EXPECT_EQ(date, QStringLiteral("Mar 05, 02:30 PM"));
}

} // namespace
} // namespace oz::test
