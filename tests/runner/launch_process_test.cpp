// The real program, started as a process offscreen, the way a user starts it.
#include "runner/app_delegate.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QStringList kPluginOrder = {
    "SystemColorsPlugin", "SelfUpdaterPlugin",   "FilePickerPlugin",  "FileSelectorPlugin",    "TextRecognitionPlugin",
    "NativeControlsPlugin", "WindowUtilsPlugin", "BarcodeScannerPlugin", "PackageInfoPlugin",  "PathProviderPlugin",
    "PrintingPlugin",     "ScreenPlugin",        "PreferencesPlugin", "SqliteLibrariesPlugin", "UrlLauncherPlugin",
    "VideoPlayerPlugin",  "WindowManagerPlugin"};

const QString kLaunchLine = QString::fromUtf8(AppDelegate::kLaunchLine).trimmed();
const QString kRegistrationPrefix = QStringLiteral("ozmira.plugins: registrar for ");

QString programPath()
{
    return QDir(qEnvironmentVariable("OZ_BUILD_DIR")).filePath(QStringLiteral("bin/ozmira"));
}

// Starts the program with its own home, so that it neither reads nor writes the user's files,
// and with the registrations logged on the same stream as the launch line, which keeps their
// order.
class LaunchProcess : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(programPath()).isExecutable()) << programPath().toStdString();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("QT_LOGGING_RULES", "ozmira.plugins.debug=true");
        environment.insert("QT_MESSAGE_PATTERN", "%{category}: %{message}");
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_CONFIG_HOME", m_home.filePath("config"));
        environment.insert("XDG_DATA_HOME", m_home.filePath("data"));
        environment.insert("XDG_RUNTIME_DIR", m_home.path());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(programPath(), {});
        ASSERT_TRUE(m_process.waitForStarted(5000)) << m_process.errorString().toStdString();
    }

    void TearDown() override
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Reads output until the launch line came, then for `settle` more.
    QStringList linesUntilLaunchAnd(std::chrono::milliseconds settle)
    {
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(AppDelegate::kLaunchLine) && clock.elapsed() < 10000 &&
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

    QTemporaryDir m_home;
    QProcess m_process;
};

TEST_F(LaunchProcess, LaunchLineComesOnceAfterAllRegistrationsInOrder)
{
    const QStringList lines = linesUntilLaunchAnd(std::chrono::milliseconds(500));

    QStringList sequence;
    for (const QString &line : lines) {
        if (line.startsWith(kRegistrationPrefix))
            sequence.append(line.mid(kRegistrationPrefix.size()));
        else if (line == kLaunchLine)
            sequence.append(line);
    }
    EXPECT_EQ(sequence, kPluginOrder + QStringList{kLaunchLine}) << lines.join('\n').toStdString();
    EXPECT_EQ(m_process.state(), QProcess::Running) << "the program ended without its window being closed";
}

} // namespace
