/*
 * Checks which folder the path provider answers for each method, and that the folder is there
 * afterwards. The fixture redirects the environment before a test body registers the plug-in, so
 * whatever the plug-in creates lands in a temporary home that goes away with the test.
 */
#include "runner/plugins/path_provider_plugin.h"

#include "tests/runner/plugins/plugin_host.h"
#include "tests/support/channel_call.h"
#include "toolkit/channels/host_channels.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using oz::test::callChannel;
using oz::test::PluginHost;

// Points home, data and temporary folders into a fresh directory, restoring them afterwards.
class PathProviderPluginTest : public testing::Test
{
protected:
    PathProviderPluginTest()
    {
        // An unset variable is saved as a null array, a variable set to nothing as an empty one;
        // the destructor relies on the difference.
        for (const char *name : kVariables)
            m_saved.append({name, qgetenv(name)});
        qputenv("HOME", m_home.path().toUtf8());
        // Qt looks here for user-dirs.dirs, which can move Documents and Pictures elsewhere. The
        // folder is empty, so the defaults below home apply.
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        // The system's temporary folder always exists; Qt ignores one that does not.
        QDir().mkpath(m_home.filePath("tmp"));
        qputenv("TMPDIR", m_home.filePath("tmp").toUtf8());
    }
    ~PathProviderPluginTest() override
    {
        // Runs before the members are destroyed, so the variables no longer point into the home
        // when it is deleted.
        for (const auto &[name, value] : m_saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }

    static constexpr const char *kVariables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "TMPDIR"};
    QTemporaryDir m_home;
    QList<QPair<const char *, QByteArray>> m_saved;
};

struct FolderCase {
    const char *method;
    const char *expectedBelowHome;
    bool existsBefore;
};

TEST_F(PathProviderPluginTest, AnswersEachFolderAndCreatesItWhenMissing)
{
    const FolderCase cases[] = {
        {"getApplicationDocumentsDirectory", "Documents", false},
        {"getTemporaryDirectory", "tmp", true},
        {"getApplicationSupportDirectory", "data/Ozmira/ozmira-tests", false},
        {"getPicturesDirectory", "Pictures", false},
    };
    PluginHost host{&PathProviderPlugin::registerWith};
    for (const FolderCase &row : cases) {
        SCOPED_TRACE(row.method);
        const QString expected = QDir::cleanPath(m_home.filePath(row.expectedBelowHome));
        // Without this check, finding the folder after the call would not show that the call
        // created it.
        ASSERT_EQ(QFileInfo::exists(expected), row.existsBefore);
        const tk::Json answer = callChannel(tk::host::kPathProvider, row.method);
        ASSERT_TRUE(answer.is_string());
        const QString folder = QString::fromStdString(answer.get<std::string>());
        // Only the start is compared, so the answer may also be a folder below the expected one.
        EXPECT_TRUE(folder.startsWith(expected)) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST_F(PathProviderPluginTest, UnknownFolderIsNotImplemented)
{
    PluginHost host{&PathProviderPlugin::registerWith};
    const auto failure = oz::test::channelFailure(tk::host::kPathProvider, "getDownloadsDirectory");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->code(), tk::PlatformException::kNotImplemented);
}

} // namespace
