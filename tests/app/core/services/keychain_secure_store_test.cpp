/*
 * Checks two layers that keep secrets: KeychainSecureStore when no keychain service can be
 * reached, and Credentials, which puts a copy in front of a store. The first test collects Qt's
 * warnings through a message handler and then searches the application's folders for the secret.
 * The second changes an entry through Credentials and compares the copy with the store after each
 * step.
 */
#include "core/services/keychain_secure_store.h"

#include "core/api/credentials.h"
#include "tests/app/core/testing/memory_preferences.h"
#include "tests/app/core/testing/sync_wait.h"

#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own.
QStringList g_warnings;

void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings.append(message);
}

// Whether `secret` appears in any file below `folder`.
bool foundInFiles(const QString &folder, const QByteArray &secret)
{
    // Hidden files and subfolders are searched too. A folder that does not exist yields no files,
    // and so the answer false.
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret))
            return true;
    }
    return false;
}

TEST(KeychainSecureStore, WithoutAKeychainServiceKeepsSecretsInMemoryAndWarnsOnce)
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        GTEST_SKIP() << "a session bus may offer a real keychain here";
    MemoryPreferences prefs;
    // The list outlives a single test, so earlier warnings must go before new ones are counted.
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
    KeychainSecureStore store(QStringLiteral("ozmira-tests"));

    syncWait(store.write(QStringLiteral("jwtToken"), QStringLiteral("secret-4711")));
    const std::optional<QString> read = syncWait(store.read(QStringLiteral("jwtToken")));
    syncWait(store.remove(QStringLiteral("jwtToken")));
    const std::optional<QString> removed = syncWait(store.read(QStringLiteral("jwtToken")));
    // Put back before the checks, because a failed ASSERT leaves the test at once and would leave
    // the recorder installed.
    qInstallMessageHandler(previous);

    EXPECT_EQ(read, QStringLiteral("secret-4711"));
    EXPECT_EQ(removed, std::nullopt);
    // Four operations ran, a write, two reads and a removal, but one warning is expected. Stopping
    // here also guards first() against an empty list.
    ASSERT_EQ(g_warnings.size(), 1) << g_warnings.join(u'\n').toStdString();
    EXPECT_TRUE(g_warnings.first().contains("kept in memory for this run only"));
    EXPECT_FALSE(g_warnings.first().contains("secret-4711"));
    EXPECT_TRUE(prefs.calls.isEmpty());
    for (const auto location : {QStandardPaths::AppDataLocation, QStandardPaths::AppConfigLocation, QStandardPaths::CacheLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        EXPECT_FALSE(foundInFiles(folder, "secret-4711")) << folder.toStdString();
    }
}

TEST(Credentials, WritesGoToTheStoreAndTheCopyAlike)
{
    const auto store = std::make_shared<MemorySecureStore>();
    syncWait(store->write(QStringLiteral("jwtToken"), QStringLiteral("t1")));
    syncWait(store->write(QStringLiteral("unrelated"), QStringLiteral("x")));

    // Opening copies the named entries; a name the store does not have is no error and reads as
    // nullopt. From then on reads need no waiting, while writes and removals are still awaited.
    const std::shared_ptr<Credentials> credentials =
        syncWait(Credentials::open(store, {QStringLiteral("jwtToken"), QStringLiteral("missing")}));
    EXPECT_EQ(credentials->read(QStringLiteral("jwtToken")), QStringLiteral("t1"));
    EXPECT_EQ(credentials->read(QStringLiteral("unrelated")), std::nullopt) << "only the named entries are copied";
    EXPECT_EQ(credentials->read(QStringLiteral("missing")), std::nullopt);

    syncWait(credentials->write(QStringLiteral("jwtToken"), QStringLiteral("t2")));
    EXPECT_EQ(credentials->read(QStringLiteral("jwtToken")), QStringLiteral("t2"));
    EXPECT_EQ(store->entries().value(QStringLiteral("jwtToken")), QStringLiteral("t2"));

    syncWait(credentials->remove(QStringLiteral("jwtToken")));
    EXPECT_EQ(credentials->read(QStringLiteral("jwtToken")), std::nullopt);
    EXPECT_FALSE(store->entries().contains(QStringLiteral("jwtToken")));
}

} // namespace
} // namespace oz::test
