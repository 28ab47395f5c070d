/*
 * Runs the backup, safety copy, restore and erase calls of Books against a loopback server, a fake
 * documents folder and a clock set to kMoment. Tests script replies by path, await a call, then
 * compare the files written, the requests in order and the message of a failure. Restoring a
 * backup of another organization needs a leave fetched beforehand with allowsCrossOrgRestore, and
 * several tests follow how that leave is gained and used up. A refusal made by the client itself
 * shows as a request count that did not grow.
 */
#include "accounting/src/services/books.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "tests/support/fake_host.h"
#include "tests/support/fake_server.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using oz::test::FakeServer;
using oz::test::RecordedRequest;
using oz::test::ScriptedReply;
using oz::test::waitForTask;

// The milliseconds matter: exportedAt keeps them as .789Z, while the names of safety copies drop
// them.
const QDateTime kMoment(QDate(2025, 3, 7), QTime(12, 34, 56, 789), Qt::UTC);
// settings stands before accounts, the reverse of alphabetical order, so a writer that sorted its
// keys would fail the comparison of the file.
const char *const kExport = R"({"result":{"settings":[{"key":"companyName","value":"Acme Signs"}],"accounts":[{"id":1},{"id":2}]}})";

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // ASSERT_TRUE leaves by a plain return, so this helper must return void, and a failure ends
    // only the helper, not the test that called it.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The text a task failed with, or "no failure".
template<class T>
QString failureOf(QCoro::Task<T> task)
{
    try {
        waitForTask(std::move(task));
    } catch (const AccountingException &error) {
        return error.message();
    }
    return QStringLiteral("no failure");
}

class BooksTest : public testing::Test
{
protected:
    BooksTest()
    {
        // A backup works by default, as both of its calls are answered. Other paths give 404 until
        // a test scripts them, so restore and erase tests must call answer first.
        answer("rpc/transfer.export", 200, kExport);
        answer("rpc/audit.backup", 200, R"({"result":null})");
        server.setFallback([this](const RecordedRequest &request) {
            return m_replies.value(request.path, ScriptedReply::json(404, R"({"message":"No such route."})"));
        });
    }

    // What the server answers from now on to a POST of "/accounting/" and `path`.
    void answer(const QString &path, int status, const char *body)
    {
        // The path includes "rpc/" where it applies, because restore and erase lie directly under
        // /accounting/. A second call for the same path replaces the reply.
        m_replies.insert(QStringLiteral("/accounting/") + path, ScriptedReply::json(status, body));
    }

    [[nodiscard]] QStringList paths() const
    {
        QStringList paths;
        for (const RecordedRequest &request : server.requests())
            paths.append(request.path);
        return paths;
    }

    // The safety folder of the host's documents folder.
    [[nodiscard]] QDir safetyFolder() const { return QDir(host.documentsPath()).filePath("Ozmira accounting backups"); }

    [[nodiscard]] QString inFolder(const QString &name) const { return folder.filePath(name); }

    // Reuses one file name, which is harmless because the backup is read in full before the next
    // call overwrites it. The reader is always org-1, so any other id makes a foreign backup; the
    // exportedAt of "x" is no date and does not hinder a restore.
    [[nodiscard]] BooksBackup backupOf(const char *organizationId) const
    {
        const QString path = inFolder(QStringLiteral("backup.json"));
        writeFile(path, QByteArray(R"({"format":"ozmira-books","version":1,"organizationId":")") + organizationId +
                            R"(","exportedAt":"x","tables":{}})");
        return waitForTask(BooksBackup::read(path, QStringLiteral("org-1")));
    }

    // Members are built in this order and depend on it: session takes its address from server, and
    // books takes its address and token from session. The host and the clock are not passed to
    // books, yet its folder and times follow them, so they come first.
    oz::test::FakeHost host;
    tk::FakeClock clock{kMoment};
    FakeServer server;
    QTemporaryDir folder;
    AccountingSession session{.organizationId = "org-1", .organizationName = "Acme Signs", .userName = "Dana Reyes",
                              .isAdmin = true, .baseUrl = server.baseUrl().toString(), .token = "t"};
    Books books{std::make_shared<BooksApi>(session.baseUrl, session.token), session};

private:
    QHash<QString, ScriptedReply> m_replies;
};

TEST_F(BooksTest, BackupToWritesTheBackupInItsKeyOrderThenRecordsIt)
{
    // Neither new nor deeper exists yet, so backupTo has to create the folders.
    const QString path = inFolder(QStringLiteral("new/deeper/books.json"));

    waitForTask(books.backupTo(path));

    EXPECT_EQ(contentsOf(path), R"({"format":"ozmira-books","version":1,"organizationId":"org-1",)"
                                R"("exportedAt":"2025-03-07T12:34:56.789Z",)"
                                R"("tables":{"settings":[{"key":"companyName","value":"Acme Signs"}],"accounts":[{"id":1},{"id":2}]}})");
    EXPECT_EQ(paths(), (QStringList{"/accounting/rpc/transfer.export", "/accounting/rpc/audit.backup"}));

    const BooksBackup backup = waitForTask(BooksBackup::read(path, session.organizationId));
    EXPECT_FALSE(backup.fromOtherOrganization());
    EXPECT_EQ(backup.count("accounts"), 2);
    EXPECT_EQ(backup.count("settings"), 1);
    EXPECT_EQ(backup.companyName(), "Acme Signs");
    // QDateTime compares moments, so the value equals the UTC kMoment although it is given in
    // local time, which the next line checks.
    EXPECT_EQ(backup.exportedAt(), kMoment);
    EXPECT_EQ(backup.exportedAt()->timeSpec(), Qt::LocalTime);
}

TEST_F(BooksTest, AFailedExportLeavesTheEarlierBackupWhole)
{
    const QString path = inFolder(QStringLiteral("books.json"));
    writeFile(path, "earlier backup");
    answer("rpc/transfer.export", 500, R"({"message":"Export failed."})");

    // The failed export must neither touch the earlier file nor reach the audit call, which would
    // record a backup that was not made.
    EXPECT_EQ(failureOf(books.backupTo(path)), "Export failed.");
    EXPECT_EQ(contentsOf(path), "earlier backup");
    EXPECT_EQ(paths(), QStringList{"/accounting/rpc/transfer.export"});
}

TEST_F(BooksTest, SafetyCopiesOfTheSameMomentBothSurvive)
{
    // The clock stands still, so these three calls want the same name, and the later ones get -2
    // and -3 before the extension. The erase copy has another reason in its name and needs no
    // suffix.
    const QString first = waitForTask(books.safetyBackup());
    const QString second = waitForTask(books.safetyBackup());
    const QString third = waitForTask(books.safetyBackup());
    const QString erase = waitForTask(books.safetyBackup(QStringLiteral("erase")));

    const QDir safety = safetyFolder();
    // The name gives the moment five hours behind UTC: 12:34:56 becomes 07-34-56.
    EXPECT_EQ(first, safety.filePath("books-before-restore-2025-03-07T07-34-56.json"));
    EXPECT_EQ(second, safety.filePath("books-before-restore-2025-03-07T07-34-56-2.json"));
    EXPECT_EQ(third, safety.filePath("books-before-restore-2025-03-07T07-34-56-3.json"));
    EXPECT_EQ(erase, safety.filePath("books-before-erase-2025-03-07T07-34-56.json"));
    for (const QString &path : {first, second, third, erase}) {
        EXPECT_TRUE(contentsOf(path).startsWith(R"({"format":"ozmira-books")")) << path.toStdString();
        // Cuts off the five characters of ".json", whose dot would otherwise trip the check.
        // Colons are not allowed in Windows file names.
        const QString timeText = QFileInfo(path).fileName().chopped(5);
        EXPECT_FALSE(timeText.contains(':') || timeText.contains('.')) << timeText.toStdString();
    }
    // Four copies and nothing more, so no half-written file stays beside them.
    EXPECT_EQ(safety.entryList(QDir::Files).size(), 4);
}

TEST_F(BooksTest, AFailedSafetyCopyLeavesNoFileBehind)
{
    answer("rpc/transfer.export", 500, R"({"message":"Export failed."})");

    EXPECT_EQ(failureOf(books.safetyBackup(QStringLiteral("clear-contacts"))), "Export failed.");

    const QDir safety = safetyFolder();
    // Also holds when the folder was never created, since its list is empty then.
    EXPECT_TRUE(safety.entryList({"books-before-clear-contacts-*"}, QDir::Files).isEmpty());
}

TEST_F(BooksTest, AForeignBackupIsRefusedWithoutTheServersLeave)
{
    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-2"))),
              "This backup belongs to another organization, and restoring it here is not allowed.");
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(BooksTest, OnlyTheJsonValueTrueAllowsACrossOrganizationRestore)
{
    // The text "true" and the number 1 are not taken for the value true, so neither gives leave.
    for (const char *reply : {R"({"result":"true"})", R"({"result":1})", R"({"result":false})"}) {
        answer("rpc/transfer.allowsCrossOrgRestore", 200, reply);
        EXPECT_FALSE(waitForTask(books.allowsCrossOrgRestore())) << reply;
    }
    EXPECT_NE(failureOf(books.restoreFrom(backupOf("org-2"))), "no failure");
    // The three requests are the three questions; the refused restore sent nothing.
    EXPECT_EQ(server.requestCount(), 3);

    answer("rpc/transfer.allowsCrossOrgRestore", 200, R"({"result":true})");
    answer("restore", 200, R"({"result":{"ok":true}})");
    EXPECT_TRUE(waitForTask(books.allowsCrossOrgRestore()));
    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-2"))), "no failure");
    // Three questions, then one more and the restore make five. It is an assertion because the
    // lines below index the fifth request.
    ASSERT_EQ(server.requestCount(), 5);
    EXPECT_EQ(server.requests()[4].path, "/accounting/restore");
    EXPECT_EQ(server.requests()[4].body,
              R"({"backup":{"format":"ozmira-books","version":1,"organizationId":"org-2","exportedAt":"x","tables":{}}})");
}

TEST_F(BooksTest, EachForeignRestoreAsksForItsOwnLeave)
{
    answer("rpc/transfer.allowsCrossOrgRestore", 200, R"({"result":true})");
    answer("restore", 200, R"({"result":null})");
    const QString refused = QStringLiteral("This backup belongs to another organization, and restoring it here is not allowed.");

    EXPECT_TRUE(waitForTask(books.allowsCrossOrgRestore()));
    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-2"))), "no failure");
    // The restore of org-2 used up the leave, so org-3 is refused until the server is asked again.
    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-3"))), refused);
    EXPECT_TRUE(waitForTask(books.allowsCrossOrgRestore()));
    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-3"))), "no failure");
    // Four requests for five calls: the refused restore is the one that left no trace.
    EXPECT_EQ(paths(), (QStringList{"/accounting/rpc/transfer.allowsCrossOrgRestore", "/accounting/restore",
                                    "/accounting/rpc/transfer.allowsCrossOrgRestore", "/accounting/restore"}));
}

TEST_F(BooksTest, AnOwnBackupIsRestoredWithoutAsking)
{
    answer("restore", 200, R"({"result":null})");

    EXPECT_EQ(failureOf(books.restoreFrom(backupOf("org-1"))), "no failure");
    EXPECT_EQ(paths(), QStringList{"/accounting/restore"});
}

TEST_F(BooksTest, ABackupAnEditorSavedWithAByteOrderMarkRestoresAsItWasWritten)
{
    answer("restore", 200, R"({"result":null})");
    // The line break, the spaces and the two-byte é would show if the text were parsed and written
    // out anew instead of being passed on.
    const QByteArray text = R"({"format":"ozmira-books","version":1,"organizationId":"org-1",)"
                            "\n  \"tables\": {\"payments\": [{\"id\": \"p1\", \"note\": \"caf\xC3\xA9\"}]}}";
    const QString path = inFolder(QStringLiteral("edited.json"));
    writeFile(path, "\xEF\xBB\xBF" + text);

    const BooksBackup backup = waitForTask(BooksBackup::read(path, QStringLiteral("org-1")));
    EXPECT_EQ(failureOf(books.restoreFrom(backup)), "no failure");
    ASSERT_EQ(paths(), QStringList{"/accounting/restore"});
    EXPECT_EQ(server.requests()[0].body, "{\"backup\":" + text + "}") << "the text goes as it was read, without the mark";
}

TEST_F(BooksTest, EraseAllGivesTheReplysProjectsOrZero)
{
    // Only a number counts: a missing key, the text "3" and a null result all give 0 and do not
    // fail the call, since the erase itself was answered with success.
    const std::vector<std::pair<const char *, qint64>> cases = {
        {R"({"result":{"projects":3}})", 3}, {R"({"result":{}})", 0}, {R"({"result":{"projects":"3"}})", 0}, {R"({"result":null})", 0}};
    for (const auto &[reply, projects] : cases) {
        answer("erase", 200, reply);
        EXPECT_EQ(waitForTask(books.eraseAll(QStringLiteral("Acme Signs"))), projects) << reply;
    }
    // The name given by the caller is what the server receives as confirmation.
    EXPECT_EQ(server.requests().back().body, R"({"confirmName":"Acme Signs"})");
}

} // namespace
} // namespace oz::accounting
