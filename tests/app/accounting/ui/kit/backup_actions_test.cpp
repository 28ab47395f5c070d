/*
 * Drives the export and restore buttons of BackupActions against a scripted server and scripted
 * file dialogs, and checks the toasts, dialogs, files on disk and posts that come of it. A restore
 * goes through restoreWith, which sets the chosen file before it presses the button, and then
 * through the typed confirmation; restoreConfirmed does both for the organization's own backup.
 * answerRestore has to be called before that, since its handler looks at the safety copies at the
 * moment the restore request arrives and leaves what it finds in copiesAtRestore for the test to
 * read.
 */
#include "accounting/src/ui/kit/backup_actions.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/restore_dialog.h"
#include "tests/app/accounting/ui/kit/settings_page_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/json/json.h>

#include <QLabel>

namespace oz::accounting::test {
namespace {

const QString kRestorePath = QStringLiteral("/accounting/restore");
// The refusals are compared word for word with the toast, so a rewording in the app has to be
// repeated here.
const QString kNotABackup = QStringLiteral("This file is not a Ozmira accounting backup.");
const QString kNewerVersion = QStringLiteral("This backup was made by a newer version of Ozmira. Update the app to restore it.");
const QString kForeignRefused = QStringLiteral("This backup belongs to a different organization, so it can't be restored here.");

// A backup file of `organizationId` with the given tables and moment.
QByteArray backupFile(const QString &organizationId, const char *tables, const char *exportedAt = R"("2026-12-14T08:05:00Z")")
{
    // Tables and moment go in as raw JSON: a date brings its own quotes, and "null" writes a JSON
    // null. Nothing is escaped, so an organization id with a quote in it would break the file.
    return QByteArray(R"({"format":"ozmira-books","version":1,"organizationId":")") + organizationId.toUtf8() +
           R"(","exportedAt":)" + exportedAt + R"(,"tables":)" + tables + "}";
}

// The counts differ from table to table (three entries, two documents, one payment, no products),
// so a fact row that read the wrong table would show a wrong number.
const char *const kFullTables =
    R"({"settings":[{"key":"currency","value":"AED"},{"key":"companyName","value":"Acme Signs"}],)"
    R"("journal_entries":[{"id":"e1"},{"id":"e2"},{"id":"e3"}],"trade_documents":[{"id":"d1"},{"id":"d2"}],)"
    R"("payments":[{"id":"p1"}],"products":[]})";

class BackupActionsTest : public SettingsPageTest
{
protected:
    BackupActions *open() { return place(new BackupActions(container.ref())); }

    // Chooses the file and presses "Restore from backup"; the dialog that opened, if any.
    ModalShell *restoreWith(BackupActions *actions, const QByteArray &file)
    {
        (void)chosenFile(QStringLiteral("books-backup-20261214.json"), file);
        // The file has to be chosen before the press, because the press is what opens the file
        // dialog that hands it over.
        press(actions->restoreButton());
        return waitForDialog();
    }

    // The value beside the fact row `label`; "<no row>" when the dialog has none.
    static QString fact(const ModalShell *dialog, const QString &label)
    {
        // The value is found by its accessible name, which has to equal the row's label. The
        // marker returned for a missing row can't be confused with a row whose value is empty or
        // "Unknown".
        for (const QLabel *value : dialog->findChildren<QLabel *>(QStringLiteral("restoreFactValue"))) {
            if (value->accessibleName() == label)
                return value->text();
        }
        return QStringLiteral("<no row>");
    }

    // Answers the restore with `reply`, after noting which safety copies were on disk, whole.
    void answerRestore(oz::test::ScriptedReply reply)
    {
        // The reply is captured by value because the handler runs long after this call has
        // returned. Looking at the disk inside the handler is what proves the order: a copy
        // written only after the request went out would not be in the list.
        books.server.route("POST", kRestorePath, [this, reply](const oz::test::RecordedRequest &) {
            for (const QString &path : safetyCopies(QStringLiteral("restore"))) {
                QFile file(path);
                // A copy counts as whole when it opens and its JSON holds "tables". One that fails
                // is still recorded, with a mark before its path, so the test can tell a broken
                // copy from none at all.
                const bool whole = file.open(QIODevice::ReadOnly) &&
                                   tk::Json::parse(file.readAll().toStdString(), nullptr, false).contains("tables");
                copiesAtRestore.append(whole ? path : QStringLiteral("<not whole> ") + path);
            }
            return reply;
        });
    }

    // Restores the organization's own full backup through the dialog.
    void restoreConfirmed(BackupActions *actions)
    {
        ModalShell *dialog = restoreWith(actions, backupFile(QStringLiteral("org-1"), kFullTables));
        // A failed ASSERT leaves only this helper, not the test that called it; the test runs on
        // and then fails at its own waits.
        ASSERT_TRUE(dialog);
        type(part<AcTextField>(dialog, "restoreConfirm"), QStringLiteral("RESTORE"));
        press(part<RoleButton>(dialog, "restoreBooks"));
    }

    // Filled by the answerRestore handler and added to by each restore, so a test that restores
    // twice clears it in between.
    QStringList copiesAtRestore;
};

TEST_F(BackupActionsTest, AnExportSuggestsTodaysNameWritesTheBackupIntoAMissingFolderThenRecordsIt)
{
    // The clock is set before the widget is built; its day, 14 December 2026, is the 20261214 in
    // the suggested name.
    tk::FakeClock clock(QDateTime(QDate(2026, 12, 14), QTime(9, 30)));
    BackupActions *actions = open();
    // Neither "Records" nor "2026" is created here, so the export has to make both folders before
    // it can write.
    const QString path = QDir(host.documentsPath()).filePath(QStringLiteral("Records/2026/books.json"));
    host.setSavePath(path);

    press(actions->exportButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Backup saved to ") + path));

    ASSERT_EQ(host.fileDialogs().size(), 1);
    EXPECT_EQ(host.fileDialogs()[0].method, "getSavePath");
    EXPECT_EQ(host.fileDialogs()[0].suggestedName, "books-backup-20261214.json");
    EXPECT_EQ(host.fileDialogs()[0].typeGroups, tk::Json::parse(R"([{"label":"JSON","extensions":["json"]}])"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const tk::Json written = tk::Json::parse(file.readAll().toStdString());
    EXPECT_EQ(written["format"], "ozmira-books");
    EXPECT_EQ(written["version"], 1);
    EXPECT_EQ(written["organizationId"], "org-1");
    EXPECT_EQ(written["tables"], tk::Json::parse(kExportedTables.toStdString()));
    // Only the posts from the export on are compared, so whatever was asked for while the page
    // opened doesn't matter. The list must then end with audit.backup: the record follows the
    // export and nothing comes after it.
    EXPECT_EQ(postedPaths().mid(postedPaths().indexOf("/accounting/rpc/transfer.export")),
              (QList<QString>{"/accounting/rpc/transfer.export", "/accounting/rpc/audit.backup"}));
    EXPECT_FALSE(actions->isExporting());
    EXPECT_TRUE(actions->exportButton()->isEnabled());
    ToastManager::instance().clear(); // its timer runs on this test's clock
}

TEST_F(BackupActionsTest, ACancelledSaveOrOpenSendsNothing)
{
    BackupActions *actions = open();
    // No path stands for a cancelled save, and an empty list below for a cancelled open.
    host.setSavePath(std::nullopt);
    press(actions->exportButton());
    host.setOpenPaths({});
    press(actions->restoreButton());
    ASSERT_TRUE(oz::test::waitUntil([&] { return host.fileDialogs().size() == 2; }, 5000));
    // Both dialogs having been asked for is not enough: a post or toast sent by mistake could
    // still be on its way, and the zero counts below would pass too early.
    ASSERT_TRUE(oz::test::runUntilIdle());

    EXPECT_EQ(host.fileDialogs()[1].method, "openFile");
    EXPECT_EQ(host.fileDialogs()[1].typeGroups, tk::Json::parse(R"([{"label":"Ozmira books backup","extensions":["json"]}])"));
    EXPECT_EQ(posts("/accounting/rpc/transfer.export"), 0);
    EXPECT_EQ(toastText(), QString());
    EXPECT_EQ(shownDialog(), nullptr);
}

TEST_F(BackupActionsTest, AFileThatWillNotRestoreIsRefusedBeforeAnyDialog)
{
    struct Case {
        const char *name;
        QByteArray file;
        QString toast;
    };
    // A file without tables is not a backup at all, while one with tables but another version, or
    // none, is taken for a newer one. So the missing version gives the "newer version" toast and
    // not the first.
    const Case cases[] = {
        {"not_json", "books, but not JSON", kNotABackup},
        {"no_tables", R"({"format":"ozmira-books","version":1,"organizationId":"org-1"})", kNotABackup},
        {"version_2", R"({"format":"ozmira-books","version":2,"organizationId":"org-1","tables":{}})", kNewerVersion},
        {"no_version", R"({"format":"ozmira-books","organizationId":"org-1","tables":{}})", kNewerVersion},
    };
    BackupActions *actions = open();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring cases expect the same text, so a toast left from the turn before would
        // satisfy the wait without the file being looked at.
        ToastManager::instance().clear();
        (void)chosenFile(QStringLiteral("backup.json"), c.file);
        press(actions->restoreButton());
        EXPECT_TRUE(waitForToast(c.toast));
        EXPECT_EQ(shownDialog(), nullptr);
        EXPECT_TRUE(actions->restoreButton()->isEnabled());
    }
    EXPECT_EQ(posts("/accounting/rpc/transfer.allowsCrossOrgRestore"), 0);
    EXPECT_EQ(posts(kRestorePath), 0);
}

TEST_F(BackupActionsTest, AForeignBackupTheServerDoesNotAllowStopsBeforeTheDialog)
{
    BackupActions *actions = open();
    // A question that fails counts as a no: both turns must end in the same toast, and the
    // server's own "Not today." is not shown.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the question fails" : "the server answers false");
        ToastManager::instance().clear();
        if (refused)
            books.script(QStringLiteral("transfer.allowsCrossOrgRestore"),
                         oz::test::ScriptedReply::json(500, R"({"message":"Not today."})"));
        else
            books.answer(QStringLiteral("transfer.allowsCrossOrgRestore"), "false");
        (void)chosenFile(QStringLiteral("other.json"), backupFile(QStringLiteral("org-2"), kFullTables));
        press(actions->restoreButton());
        EXPECT_TRUE(waitForToast(kForeignRefused));
        EXPECT_EQ(shownDialog(), nullptr);
    }
    // One question for each turn; the count runs on over the whole test.
    EXPECT_EQ(posts("/accounting/rpc/transfer.allowsCrossOrgRestore"), 2);
    EXPECT_EQ(posts(kRestorePath), 0);
}

TEST_F(BackupActionsTest, TheDialogShowsOnlyWhatTheBackupHoldsAndTakesRestoreInAnyCase)
{
    BackupActions *actions = open();
    // The one table here and the null moment cover the gaps: without settings there is no company
    // row, a null date reads "Unknown", and the missing payments table still gets a row with 0.
    ModalShell *dialog = restoreWith(actions, backupFile(QStringLiteral("org-1"), R"({"journal_entries":[{"id":"e1"}]})", "null"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Restore books from backup");
    EXPECT_EQ(dialog->subtitle(), "books-backup-20261214.json");
    EXPECT_EQ(fact(dialog, "Company"), "<no row>");
    EXPECT_EQ(fact(dialog, "Backup taken"), "Unknown");
    EXPECT_EQ(fact(dialog, "Journal entries"), "1");
    EXPECT_EQ(fact(dialog, "Payments"), "0");
    EXPECT_EQ(part<AcBanner>(dialog, "restoreForeignNote"), nullptr);

    struct Typed {
        const char *text;
        bool enables;
    };
    // Case and outer spaces are ignored, but the word has to match whole. The refused texts stand
    // between accepted ones, so the button must also go off again and come back on, not just be
    // enabled once.
    for (const Typed &typed : {Typed{"restore", true}, Typed{" restore ", true}, Typed{"RESTORES", false}, Typed{"", false},
                               Typed{"Restore", true}}) {
        type(part<AcTextField>(dialog, "restoreConfirm"), QString::fromUtf8(typed.text));
        EXPECT_EQ(part<RoleButton>(dialog, "restoreBooks")->isEnabled(), typed.enables) << '"' << typed.text << '"';
    }
    press(part<RoleButton>(dialog, "restoreCancel"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownDialog() == nullptr; }, 5000));
    // Lets a safety copy started by mistake reach the server before the exports are counted.
    ASSERT_TRUE(oz::test::runUntilIdle());
    EXPECT_EQ(posts("/accounting/rpc/transfer.export"), 0) << "a cancelled restore writes no safety copy";
    EXPECT_TRUE(actions->restoreButton()->isEnabled());
}

TEST_F(BackupActionsTest, TheBackupTakenIsTheLocalDayInTheBooksFormatAndTheTime)
{
    const BooksBackup backup = BooksBackup::fromBytes(backupFile("org-1", "{}", R"("2026-12-14T08:05:09Z")"), "org-1");
    // The expected text is worked out in the machine's own zone, so the test holds wherever it
    // runs. At UTC+4 the time is 12:05; at UTC-9 it is 23:05 and the day is already 13 December.
    // The seconds are dropped.
    const QDateTime local = QDateTime(QDate(2026, 12, 14), QTime(8, 5, 9), Qt::UTC).toLocalTime();
    EXPECT_EQ(backupTakenText(backup), formatDay(local.date()) + " at " + local.toString("HH:mm"));
    EXPECT_EQ(backupTakenText(BooksBackup::fromBytes(backupFile("org-1", "{}", R"("yesterday")"), "org-1")),
              "Unknown");
}

TEST_F(BackupActionsTest, ARestoreRunsOnlyOnceTheSafetyCopyIsWholeAndNamesItAfterwards)
{
    answerRestore(oz::test::ScriptedReply::json(200, R"({"result":null,"touched":["journal_entries"]})"));
    BackupActions *actions = open();
    restoreConfirmed(actions);
    // The list fills when the server gets the restore request, so from here on the copy's path is
    // known and can be looked for in the toast.
    ASSERT_TRUE(oz::test::waitUntil([&] { return !copiesAtRestore.isEmpty(); }, 10000));
    ASSERT_EQ(copiesAtRestore.size(), 1);
    EXPECT_FALSE(copiesAtRestore[0].startsWith("<not whole>")) << copiesAtRestore[0].toStdString();
    EXPECT_TRUE(copiesAtRestore[0].startsWith(safetyFolder() + "/books-before-restore-"));

    EXPECT_TRUE(waitForToast("Books restored. The books as they were before are saved at " + copiesAtRestore[0]));
    EXPECT_EQ(safetyCopies("restore"), QStringList{copiesAtRestore[0]}) << "the copy stays as the way back";
    // The restore must be the last request the server got; a post added after it would make this
    // read the wrong body. The chosen file has to arrive unchanged under "backup".
    const tk::Json sent = tk::Json::parse(books.server.requests().back().body.toStdString());
    EXPECT_EQ(sent["backup"], tk::Json::parse(backupFile("org-1", kFullTables).toStdString()));
    EXPECT_FALSE(actions->isRestoring());
}

TEST_F(BackupActionsTest, ARefusedRestoreDeletesItsSafetyCopyAndALostAnswerKeepsAndNamesIt)
{
    BackupActions *actions = open();

    // An answer of 500 says plainly that the restore was refused, so the copy has no more use and
    // must be gone once the toast shows.
    answerRestore(oz::test::ScriptedReply::json(500, R"({"message":"The backup's tables don't match these books."})"));
    restoreConfirmed(actions);
    EXPECT_TRUE(waitForToast("The backup's tables don't match these books."));
    EXPECT_EQ(copiesAtRestore.size(), 1) << "the copy was there while the server was asked";
    EXPECT_EQ(safetyCopies("restore"), QStringList());
    // The second restore starts only when the first has let go of the button, as a press on a
    // disabled one would do nothing.
    ASSERT_TRUE(oz::test::waitUntil([&] { return actions->restoreButton()->isEnabled(); }, 5000));

    ToastManager::instance().clear();
    copiesAtRestore.clear();
    // With the connection dropped nobody knows whether the books were replaced, so here the copy
    // has to stay and the toast has to say where.
    answerRestore(oz::test::ScriptedReply::dropped());
    restoreConfirmed(actions);
    ASSERT_TRUE(oz::test::waitUntil([&] { return toastText().startsWith("The connection closed before the server answered"); }, 10000));
    const QStringList kept = safetyCopies("restore");
    ASSERT_EQ(kept.size(), 1) << "the server may have restored: the books as they were stay on disk";
    EXPECT_EQ(toastText(), "The connection closed before the server answered, so this may or may not have been done. "
                           "Check before trying again. A copy of the books as they were is saved at " + kept[0]);
}

TEST_F(BackupActionsTest, RestoringIsNotOfferedToWhoIsNoAdministrator)
{
    AccountingSession member = books.session();
    member.isAdmin = false;
    // A container of its own carries the changed session, so the fixture's administrator session
    // stays as it was.
    tk::ProviderContainer scope({sessionProvider.overrideWithValue(member)});
    auto *actions = place(new BackupActions(scope.ref()));
    EXPECT_FALSE(actions->restoreButton()->isEnabled());
    EXPECT_TRUE(actions->exportButton()->isEnabled());
    // The widget was built on the ref of the local container, so it goes while that container
    // still exists.
    delete actions;
}

TEST_F(BackupActionsTest, PicturesOfTheActionsAndTheRestoreDialogOwnAndForeignInBothPalettes)
{
    // Without this yes the org-2 backup would be refused with a toast and there would be no dialog
    // to picture.
    books.answer(QStringLiteral("transfer.allowsCrossOrgRestore"), "true");
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // Set before the widget is built, and in force until the end of the turn, after the widget
        // is deleted.
        oz::test::PlatformLookScope look(dark);
        BackupActions *actions = open();
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/backup_actions" + suffix).isEmpty());

        for (const char *organization : {"org-1", "org-2"}) {
            const bool foreign = QString::fromLatin1(organization) != "org-1";
            ModalShell *dialog = restoreWith(actions, backupFile(QString::fromLatin1(organization), kFullTables));
            ASSERT_TRUE(dialog);
            EXPECT_EQ(part<AcBanner>(dialog, "restoreForeignNote") != nullptr, foreign);
            EXPECT_EQ(fact(dialog, "Company"), "Acme Signs");
            EXPECT_EQ(fact(dialog, "Invoices, bills & credits"), "2");
            type(part<AcTextField>(dialog, "restoreConfirm"), QStringLiteral("restore"));
            oz::test::runUntilIdle();
            EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/restore_dialog_") +
                                                            (foreign ? "foreign" : "own") + suffix)
                             .isEmpty());
            // The dialog has to be gone before the next file is chosen, or the wait in restoreWith
            // could find this one instead of the new one.
            QTest::keyClick(dialog, Qt::Key_Escape);
            ASSERT_TRUE(oz::test::waitUntil([&] { return shownDialog() == nullptr; }, 5000));
        }
        delete actions;
    }
}

} // namespace
} // namespace oz::accounting::test
