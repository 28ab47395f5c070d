// The real program, started as a process offscreen, the way a user starts it.
#include "runner/app_delegate.h"

#include "tests/runner/plugin_order.h"
#include "tests/runner/x_display.h"
#include "tests/support/fake_server.h"
#include "tests/support/test_sandbox.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

const QString kLaunchLine = QString::fromUtf8(AppDelegate::kLaunchLine).trimmed();
// How long the program may take to start, show its window or end before a test gives up on it.
// Only a hang should reach it: CI runs several programs at once on two cores, and a launch there
// has taken more than ten seconds.
constexpr int kPatienceMs = 60000;
const QString kRegistrationPrefix = QStringLiteral("ozmira.plugins: registrar for ");

QString programPath()
{
    return QDir(qEnvironmentVariable("OZ_BUILD_DIR")).filePath(QStringLiteral("bin/ozmira"));
}

// Starts the program in a sandbox of its own: its own home and assets, so that it neither reads
// nor writes the user's files and never sees the developer's ".env". Registrations are logged on
// the same stream as the launch line, which keeps their order.
class LaunchProcess : public testing::Test
{
protected:
    // On `display` when one is given (the xcb platform, as on a desktop), else offscreen.
    void start(const QString &loggingRules = QStringLiteral("ozmira.plugins.debug=true"),
               const oz::test::XDisplay *display = nullptr)
    {
        ASSERT_TRUE(QFileInfo(programPath()).isExecutable()) << programPath().toStdString();
        QProcessEnvironment environment = m_sandbox.environment(QProcessEnvironment::systemEnvironment());
        environment.insert("QT_QPA_PLATFORM", display ? "xcb" : "offscreen");
        if (display) {
            environment.insert("DISPLAY", display->name());
            environment.remove("XAUTHORITY");
        }
        environment.insert("QT_LOGGING_RULES", loggingRules);
        environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(programPath(), {});
        ASSERT_TRUE(m_process.waitForStarted(kPatienceMs)) << m_process.errorString().toStdString();
    }

    void TearDown() override
    {
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }

    // Reads output until the launch line came, then for `settle` more.
    QStringList linesUntilLaunchAnd(std::chrono::milliseconds settle)
    {
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(AppDelegate::kLaunchLine) && clock.elapsed() < kPatienceMs &&
               m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            output += m_process.readAll();
        }
        clock.restart();
        while (clock.elapsed() < settle.count() && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(50);
            output += m_process.readAll();
        }
        return QString::fromUtf8(output).split('\n', Qt::SkipEmptyParts);
    }

    oz::test::TestSandbox m_sandbox;
    QProcess m_process;
};

// The program on a virtual X display of its own, where the test moves, closes and types in its
// window as the user and the window manager do.
class LaunchOnDisplay : public LaunchProcess
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_display.name().isEmpty()) << "Xvfb could not be started (scripts/bootstrap installs it)";
        m_sandbox.writeEnv("API_URL=http://127.0.0.1:9\n");
    }

    // Starts the program and waits until the application has shown its window.
    std::uint32_t launch()
    {
        start(QStringLiteral("ozmira.plugins.debug=false"), &m_display);
        std::optional<std::uint32_t> window;
        const bool shown = oz::test::waitUntil(
            [&] {
                m_output += m_process.readAll();
                window = m_display.shownWindowOf(m_process.processId());
                return window.has_value();
            },
            kPatienceMs);
        EXPECT_TRUE(shown) << m_output.toStdString();
        // The application sizes and places the window right after showing it.
        QTest::qWait(500);
        m_output += m_process.readAll();
        return window.value_or(0);
    }

    // Waits for the program to end and returns its exit status (-1 while it runs on).
    int ended()
    {
        if (!m_process.waitForFinished(kPatienceMs))
            return -1;
        m_output += m_process.readAll();
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    [[nodiscard]] QString stateFile() const
    {
        return QDir(m_sandbox.home()).filePath(QStringLiteral("config/Ozmira/window-state.ini"));
    }

    oz::test::XDisplay m_display;
    QByteArray m_output;
};

TEST_F(LaunchOnDisplay, QuitByItsKeyEndsTheProgramWithStatusZeroAfterOneLaunchLine)
{
    const std::uint32_t window = launch();
    ASSERT_NE(window, 0U);
    m_display.pressControlWith(window, 'q');
    EXPECT_EQ(ended(), 0) << m_output.toStdString();
    EXPECT_EQ(m_output.count(AppDelegate::kLaunchLine), 1) << m_output.toStdString();
}

TEST_F(LaunchOnDisplay, TheWindowReopensWhereItWasClosed)
{
    const std::uint32_t first = launch();
    ASSERT_NE(first, 0U);
    m_display.move(first, QPoint(200, 150));
    ASSERT_TRUE(oz::test::waitUntil([&] { return m_display.position(first) == QPoint(200, 150); }, kPatienceMs));
    QTest::qWait(200);
    m_display.requestClose(first);
    ASSERT_EQ(ended(), 0) << m_output.toStdString();
    ASSERT_TRUE(QFile::exists(stateFile()));

    m_output.clear();
    const std::uint32_t second = launch();
    ASSERT_NE(second, 0U);
    EXPECT_EQ(m_display.position(second), QPoint(200, 150));
}

TEST_F(LaunchOnDisplay, AStoredValueOfRandomBytesOrOffEveryScreenStillOpensOnTheScreen)
{
    QByteArray random(512, Qt::Uninitialized);
    QRandomGenerator generator(11);
    for (char &byte : random)
        byte = static_cast<char>(generator.bounded(256));
    QWidget faraway;
    faraway.setGeometry(60000, 40000, 800, 600);
    const struct {
        const char *name;
        QByteArray stored;
    } cases[] = {{"random bytes", random}, {"far outside every screen", faraway.saveGeometry()}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        {
            QSettings store(stateFile(), QSettings::IniFormat);
            store.setValue("window/geometry", c.stored);
        }
        m_output.clear();
        const std::uint32_t window = launch();
        ASSERT_NE(window, 0U);
        const QPoint at = m_display.position(window);
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(at)) << at.x() << "," << at.y();
        // Nothing complains about the value, once or over and over.
        EXPECT_FALSE(m_output.contains("eometry")) << m_output.toStdString();
        EXPECT_EQ(m_process.state(), QProcess::Running);
        m_process.kill();
        m_process.waitForFinished(kPatienceMs);
    }
}

TEST_F(LaunchProcess, LaunchLineComesOnceAfterAllRegistrationsInOrder)
{
    // Nothing listens on the discard port: the program runs on without a server.
    m_sandbox.writeEnv("API_URL=http://127.0.0.1:9\n");
    start();
    const QStringList lines = linesUntilLaunchAnd(std::chrono::milliseconds(500));

    QStringList sequence;
    for (const QString &line : lines) {
        if (line.startsWith(kRegistrationPrefix))
            sequence.append(line.mid(kRegistrationPrefix.size()));
        else if (line == kLaunchLine)
            sequence.append(line);
    }
    EXPECT_EQ(sequence, oz::test::kPluginOrder + QStringList{kLaunchLine}) << lines.join('\n').toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running) << "the program ended without its window being closed";
}

TEST_F(LaunchProcess, AFailedStartPrintsTheReasonAndEndsWithANonZeroStatus)
{
    const struct {
        const char *name;
        std::optional<QByteArray> env;
        QString reason;
    } cases[] = {
        {"missing_env", std::nullopt, "The environment file was not found: "},
        {"empty_env", QByteArray("\n"), "The environment file is empty: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.env)
            m_sandbox.writeEnv(*c.env);
        else
            m_sandbox.removeEnv();
        start();
        ASSERT_TRUE(m_process.waitForFinished(kPatienceMs)) << "the program kept running without a window";
        const QString output = QString::fromUtf8(m_process.readAll());
        EXPECT_EQ(m_process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_process.exitCode(), AppDelegate::kFailedStartStatus);
        const QString expected = QString::fromUtf8(AppDelegate::kFailedStartPrefix) + c.reason +
                                 QDir(m_sandbox.assets()).filePath(".env");
        EXPECT_TRUE(output.contains(expected)) << output.toStdString();
    }
}

TEST_F(LaunchProcess, TheSignInScreenMapsNeitherTheVideoPlayerNorMultimediaNorImagePlugIns)
{
    // A server with no session for this client, as at a first start: the program goes on to
    // its sign-in screen.
    oz::test::FakeServer server;
    server.setFallback([](const oz::test::RecordedRequest &request) {
        return request.path == QStringLiteral("/users/me") ? oz::test::ScriptedReply::json(401, R"({"message":"Unauthorized"})")
                                                          : oz::test::ScriptedReply::json(200, "[]");
    });
    m_sandbox.writeEnv("API_URL=" + server.baseUrl().toString().toUtf8() + "\n");
    start(QStringLiteral("ozmira.startup.debug=true"));
    QByteArray output;
    ASSERT_TRUE(oz::test::waitUntil(
        [&] {
            output += m_process.readAll();
            return output.contains("first paint of the sign-in screen");
        },
        kPatienceMs))
        << output.toStdString();

    QFile maps(QStringLiteral("/proc/%1/maps").arg(m_process.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    // The image plug-ins and their libraries (TIFF, WebP, JPEG...): nothing before sign-in reads
    // a picture in a format of theirs, and the menu bar's chevrons are read as the PNGs they are.
    // A sanitized program keeps every library its link names, needed or not, Leptonica's TIFF
    // among them: that one is looked for in the plain program alone, which is what ships.
    const bool sanitized = mapped.contains("libasan");
    for (const char *library : {"libozmira_video", "libQt6Multimedia", "libpulse", "/imageformats/", "/iconengines/", "libtiff"}) {
        if (sanitized && std::string_view(library) == "libtiff")
            continue;
        EXPECT_FALSE(mapped.contains(library)) << library << " is mapped at the sign-in screen";
    }
}

} // namespace
