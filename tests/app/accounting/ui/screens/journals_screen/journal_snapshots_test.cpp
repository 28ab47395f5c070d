/*
 * Takes pictures of the journal pages: an empty new entry, an unbalanced one, an amendment and the
 * entry dialog, each in light and dark and at a wide and a narrow size. All scenes share one
 * navigator, so each is popped or closed before the next opens. The only check on a picture is
 * that the snapshot call returns something non-empty.
 */
#include "accounting/src/ui/kit/ac_autocomplete_field.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "tests/app/accounting/ui/screens/journals_screen/journal_page_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

#include <QLineEdit>

namespace oz::accounting::test {
namespace {

class JournalSnapshotsTest : public JournalPageTest
{
protected:
    // The name carries width and look, so no two pictures collide: new_entry at 1280 in light
    // becomes new_entry_1280_light. Waiting for idle first lets pending layout and painting
    // finish.
    void shoot(const QString &name, bool dark, int width)
    {
        oz::test::runUntilIdle();
        const QString path = QStringLiteral("accounting/journals/") + name + QLatin1Char('_') + QString::number(width) +
                             (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, path).isEmpty());
    }
};

TEST_F(JournalSnapshotsTest, TheJournalPagesInBothLooksAndWidths)
{
    books.answer(QStringLiteral("ledger.recentEntries"),
                 R"([{"id":"e4","number":"JE-0004","date":20250308,"memo":"Office rent for March","source":"manual","status":"posted","createdAt":20250308}])");
    books.answer(QStringLiteral("ledger.linesOf"),
                 R"([{"id":"l1","entryId":"e4","accountId":"a-rent","description":"March","debitMinor":50000,"creditMinor":0,"taxMinor":0,"lineOrder":0},)"
                 R"({"id":"l2","entryId":"e4","accountId":"a-cash","debitMinor":0,"creditMinor":50000,"taxMinor":0,"lineOrder":1}])");
    // The amendment is given its entry and lines directly, while the dialog is opened by id alone
    // and relies on the answers above. Both describe e4 with the same balanced 50000, so the
    // pictures agree.
    JournalEntry entry;
    entry.id = QStringLiteral("e4");
    entry.number = QStringLiteral("JE-0004");
    entry.date = QDateTime(QDate(2025, 3, 8), QTime(0, 0));
    entry.memo = QStringLiteral("Office rent for March");
    JournalLine debit;
    debit.accountId = QStringLiteral("a-rent");
    debit.debitMinor = 50000;
    debit.description = QStringLiteral("March");
    JournalLine credit;
    credit.accountId = QStringLiteral("a-cash");
    credit.creditMinor = 50000;

    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            navigator.resize(width, width == 1280 ? 720 : 844);

            openJournal();
            shoot(QStringLiteral("new_entry"), dark, width);
            navigator.pop();

            ManualJournalScreen *unbalanced = openJournal();
            // Only the first line gets an amount, which leaves debit 100 against credit 0.
            unbalanced->lines()[0]->debit()->setText(QStringLiteral("100"));
            unbalanced->lines()[1]->accountField()->input()->setText(QStringLiteral("6100"));
            // Text set from code is not typed by a user, so the field is told explicitly to look
            // up 6100 before the picture is taken.
            unbalanced->lines()[1]->accountField()->resolve();
            unbalanced->lines()[1]->description()->setText(QStringLiteral("Cleaning"));
            shoot(QStringLiteral("unbalanced"), dark, width);
            navigator.pop();

            openJournal(ManualJournalScreenParams::edit(entry, {debit, credit}));
            shoot(QStringLiteral("amendment"), dark, width);
            navigator.pop();

            showJournalEntry(root, QStringLiteral("e4"));
            // The dialog can exist before its edit button is shown, so both are awaited; a picture
            // taken earlier could lack the button.
            ASSERT_TRUE(oz::test::waitUntil([this] {
                const auto *dialog = navigator.overlay()->findChild<JournalEntryDialog *>();
                return dialog && !dialog->editButton()->isHidden();
            }, 5000));
            shoot(QStringLiteral("entry_dialog"), dark, width);
            closeAcDialog(navigator.overlay()->findChild<JournalEntryDialog *>()->dialog());
            // The next round searches the same overlay by type, so the old dialog must be gone or
            // it could be found again.
            ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalEntryDialog *>() == nullptr; }, 5000));
        }
    }
}

} // namespace
} // namespace oz::accounting::test
