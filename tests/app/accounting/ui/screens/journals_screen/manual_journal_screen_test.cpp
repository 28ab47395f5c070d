/*
 * Drives the manual journal page through its fields and buttons and checks what it shows and what
 * it sends. Amounts typed into the line rows are checked as they change, and the outcome reaches
 * the panel subtitle, the difference label, the badge, the post button and the suggestion bar.
 * Posting sends the lines to ledger.postManual, or to ledger.amendManual when the page edits a
 * posted entry; the scripted books answer, refuse or hold the call, and success closes the page.
 * Work that finishes later is awaited before it is read. The last test checks the clone parameters
 * without opening a page.
 */
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_autocomplete_field.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_tap_target.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/journals_screen/journal_suggestion_bar.h"
#include "components/confirm_dialog.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/journals_screen/journal_page_fixture.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>

namespace oz::accounting::test {
namespace {

// The suggestions the bar offers, by the names its pills give a screen reader.
QStringList chipTitles(const JournalSuggestionBar &bar)
{
    QStringList titles;
    for (const AcTapTarget *chip : bar.chips())
        titles.append(chip->accessibleName());
    return titles;
}

// Adds helpers for typing into rows and reading the page's verdict. They are static and take the
// row or screen they act on, so a test that opens several pages in a loop states which one it
// means.
class ManualJournalScreenTest : public JournalPageTest
{
protected:
    // Setting the text presses no key and moves no focus, so resolve() is called to turn the typed
    // code into a chosen account.
    static void chooseAccount(JournalLineRow *row, const QString &code)
    {
        row->accountField()->input()->setText(code);
        row->accountField()->resolve();
    }

    // Debit, credit and account of one line; an empty code leaves the account unchosen.
    static void fill(JournalLineRow *row, const QString &debit, const QString &credit, const QString &code = {})
    {
        if (!code.isEmpty())
            chooseAccount(row, code);
        // Both cells are written even when a string is empty, so a second fill of the same row
        // replaces what the first one left there.
        row->debit()->setText(debit);
        row->credit()->setText(credit);
    }

    // Delivers the focus event straight to the cell, which works without an active window. The
    // application's real focus does not move, so the cell entered before gets no focus-out from
    // this.
    static void focus(QLineEdit *cell)
    {
        // sendEvent delivers before it returns and takes no ownership, so the event can live on
        // the stack.
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(cell, &in);
        oz::test::runUntilIdle();
    }

    [[nodiscard]] static QString status(const ManualJournalScreen &screen) { return screen.linesPanel()->subtitle(); }
    [[nodiscard]] static bool canPost(const ManualJournalScreen &screen) { return screen.postButton()->isEnabled(); }
    // isHidden() reads the bar's own hidden state, while isVisible() would also be false whenever
    // a parent is not on screen.
    [[nodiscard]] static bool barShown(const ManualJournalScreen &screen) { return !screen.suggestionBar()->isHidden(); }
};

// Runs the same checks with two decimals and with none, since the zero difference is written in
// the currency's precision: 0.00 or 0.
TEST_F(ManualJournalScreenTest, ANewEntryStartsWithTwoBlankLinesAndNothingToPost)
{
    for (const int decimals : {2, 0}) {
        SCOPED_TRACE(decimals);
        answerSettings(decimals);
        // Drops the settings already held, so that the page opened next works with the decimals
        // just answered.
        container.invalidate(settingsProvider);
        ManualJournalScreen *screen = openJournal();
        // The new settings can arrive after the page has opened, so the label is awaited until it
        // has lost its decimals; the later checks would otherwise race with them.
        if (decimals == 0) {
            ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->differenceLabel()->text() == "Difference 0"; }, 5000));
        }
        ASSERT_EQ(screen->lines().size(), 2u);
        for (JournalLineRow *row : screen->lines()) {
            EXPECT_TRUE(row->isBlank());
            // Two lines are the minimum, so neither can be removed until a third exists.
            EXPECT_FALSE(row->removeButton()->isEnabled());
        }
        EXPECT_EQ(screen->badge()->look().label, "Unbalanced");
        EXPECT_EQ(status(*screen), "Enter debits and credits");
        EXPECT_EQ(screen->differenceLabel()->text(), decimals == 2 ? "Difference 0.00" : "Difference 0");
        EXPECT_EQ(screen->postButton()->text(), "Post entry");
        EXPECT_FALSE(canPost(*screen));
        EXPECT_EQ(screen->date(), today());
        screen->addLineButton()->click();
        EXPECT_TRUE(screen->lines().front()->removeButton()->isEnabled()) << "a third line can go";
        JournalLineRow *second = screen->lines()[1];
        second->removeButton()->click();
        oz::test::runUntilIdle();
        ASSERT_EQ(screen->lines().size(), 2u);
        // Only the addresses are compared. The removed row may already be destroyed, so it must
        // not be dereferenced here.
        EXPECT_NE(screen->lines()[1], second);
        EXPECT_FALSE(screen->lines()[1]->removeButton()->isEnabled());
        // Closes this page so that the next pass opens its own; the screen pointer is not used
        // after this.
        navigator.pop();
    }
}

// Each case types two lines into a new page, then compares the summary of the whole entry and the
// errors of its first line.
TEST_F(ManualJournalScreenTest, EveryLineIsCheckedAsItIsTyped)
{
    // The errors expected on one line; an empty optional means that the field must carry none.
    struct Expected {
        std::optional<QString> account;
        std::optional<QString> debit;
        std::optional<QString> credit;
    };
    // What is typed into the two lines and what the page must then say. The flag `balanced` stands
    // for the badge and the post button together, because in these cases an entry can be posted
    // exactly when it balances.
    struct Case {
        const char *name;
        QString debit1, credit1, code1, debit2, credit2, code2;
        QString status;
        QString difference;
        bool balanced;
        Expected line1;
    };
    const QString notBoth = QStringLiteral("Enter a debit or a credit, not both");
    const QString negative = QStringLiteral("Amounts can't be negative – use the other column");
    const QString oneLine = QStringLiteral("1 line needs attention – hover the red fields");
    // A line that needs attention takes the status over from an imbalance: 100 without an account
    // still shows a difference of 100.00. Debit 10 with credit 5 marks two cells but counts as one
    // line, with a difference of 5.00. The difference carries no sign, so -5 and (5) both give
    // 5.00, while letters add nothing. Two zeros differ by 0.00 and still do not balance, as the
    // entry has no amount.
    const std::vector<Case> cases = {
        {"balanced", "100", "", "1000", "", "100", "4000", "Balanced", "Difference 0.00", true, {}},
        {"a debit alone", "100", "", "1000", "", "", "", "Out of balance by AED 100.00", "Difference 100.00", false, {}},
        {"a debit without an account", "100", "", "", "", "", "", oneLine, "Difference 100.00", false,
         {.account = QStringLiteral("Choose an account for this amount")}},
        {"both sides on one line, counted once", "10", "5", "1000", "", "", "", oneLine, "Difference 5.00", false,
         {.debit = notBoth, .credit = notBoth}},
        {"a minus sign", "-5", "", "1000", "", "", "", oneLine, "Difference 5.00", false, {.debit = negative}},
        {"parentheses", "(5)", "", "1000", "", "", "", oneLine, "Difference 5.00", false, {.debit = negative}},
        {"letters", "ten", "", "1000", "", "", "", oneLine, "Difference 0.00", false, {.debit = QStringLiteral("Not a valid amount")}},
        {"zeros do not balance", "0", "", "1000", "", "0", "4000", "Enter debits and credits", "Difference 0.00", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualJournalScreen *screen = openJournal();
        fill(screen->lines()[0], c.debit1, c.credit1, c.code1);
        fill(screen->lines()[1], c.debit2, c.credit2, c.code2);
        EXPECT_EQ(status(*screen), c.status);
        EXPECT_EQ(screen->differenceLabel()->text(), c.difference);
        EXPECT_EQ(screen->badge()->look().label, c.balanced ? "Balanced" : "Unbalanced");
        EXPECT_EQ(canPost(*screen), c.balanced);
        const JournalLineErrors &errors = screen->check().errors.front();
        EXPECT_EQ(errors.account, c.line1.account);
        EXPECT_EQ(errors.debit, c.line1.debit);
        EXPECT_EQ(errors.credit, c.line1.credit);
        // The same error has to reach the widgets: an amount error as the cell's tooltip, which is
        // empty when there is none, and an account error as the field's message.
        EXPECT_EQ(screen->lines()[0]->debit()->toolTip(), c.line1.debit.value_or(QString()));
        EXPECT_EQ(screen->lines()[0]->accountField()->errorMessage(), c.line1.account);
        navigator.pop();
    }
}

// Checks a wide amount in a narrow page, both for the room its label gets and for the edges it
// shares with the column headings.
TEST_F(ManualJournalScreenTest, TheTotalsRowShowsALongDifferenceWholeInLineWithTheColumns)
{
    // 1280 less the accounting shell's navigation, where the Project column is narrowest.
    navigator.resize(1280 - 230, 720);
    ManualJournalScreen *screen = openJournal();
    // With no credit at all the difference is the whole debit, 1,234,567.89.
    fill(screen->lines()[0], QStringLiteral("1234567.89"), QString(), QStringLiteral("1000"));
    oz::test::runUntilIdle();
    const QLabel *difference = screen->differenceLabel();
    ASSERT_EQ(difference->text(), "Difference 1,234,567.89");
    // text() returns the full string even when the label is too narrow to draw it, so the room
    // inside the label is measured against the width of the text.
    EXPECT_GE(difference->contentsRect().width(), QFontMetrics(difference->font()).horizontalAdvance(difference->text()));

    // Where the cell that holds `label` ends.
    const auto rightEdge = [screen](const QWidget *label) {
        // The cell is measured, not the label, as a label need not fill it. Mapping into the
        // screen gives cells under different parents one common x axis.
        const QWidget *cell = label->parentWidget();
        return cell->mapTo(screen, QPoint(cell->width(), 0)).x();
    };
    // The headings share one object name, so they are told apart by their text.
    const auto heading = [screen](const QString &text) {
        for (const QLabel *label : screen->findChildren<QLabel *>(QStringLiteral("journalHeading")))
            if (label->text() == text)
                return label;
        // The cast gives both returns the same type; a plain nullptr would break the lambda's type
        // deduction.
        return static_cast<const QLabel *>(nullptr);
    };
    // rightEdge() dereferences its label, so a missing heading has to stop the test here.
    ASSERT_NE(heading("PROJECT"), nullptr);
    EXPECT_EQ(rightEdge(difference), rightEdge(heading("PROJECT"))) << "the difference ends under Project";
    EXPECT_EQ(rightEdge(screen->findChild<QLabel *>(QStringLiteral("journalDebitTotal"))), rightEdge(heading("DEBIT")));
    EXPECT_EQ(rightEdge(screen->findChild<QLabel *>(QStringLiteral("journalTotals"))), rightEdge(heading("ACCOUNT")));
}

TEST_F(ManualJournalScreenTest, TwoLinesWithProblemsAndAnArchivedAccountAreCountedByLine)
{
    JournalLine archived;
    archived.accountId = QStringLiteral("a-old");
    // Only one line is passed in, and the page adds a blank one to reach its minimum of two.
    ManualJournalScreen *screen = openJournal({.lines = std::vector<JournalLine>{archived}});
    ASSERT_EQ(screen->lines().size(), 2u);
    // The line has no amount, so an archived account is an error by itself, unlike a missing
    // account, which matters only beside an amount.
    EXPECT_EQ(screen->check().errors.front().account, "6900 is archived – choose another account");
    // Debit and credit are both wrong on this line, making three bad fields in total, yet the
    // status below counts two lines.
    fill(screen->lines()[1], "10", "5", "1000");
    EXPECT_EQ(status(*screen), "2 lines need attention – hover the red fields");
}

// Entering a blank cell offers the amount that would balance the entry, but only on the side that
// is short and only on a line that has no amount yet.
TEST_F(ManualJournalScreenTest, EnteringABlankAmountFillsWhatTheEntryLacks)
{
    ManualJournalScreen *screen = openJournal();
    screen->addLineButton()->click();
    JournalLineRow *first = screen->lines()[0];
    JournalLineRow *second = screen->lines()[1];
    JournalLineRow *third = screen->lines()[2];
    // Debits are now 12.50 and credits nothing, so the entry lacks a credit of 12.50.
    fill(first, "12.5", "", "6100");

    focus(third->debit());
    EXPECT_TRUE(third->isBlank()) << "the debits already exceed the credits";

    focus(second->credit());
    // The filled amount is written with the currency's two decimals, although 12.5 was typed on
    // the first line.
    EXPECT_EQ(second->credit()->text(), "12.50");
    // The filled text is selected so that the next key replaces it.
    EXPECT_EQ(second->credit()->selectedText(), "12.50");
    EXPECT_EQ(second->autoFilled(), second->credit());

    // Credits become 12.50 + 20 = 32.50 against debits of 12.50, so a debit of 20.00 is lacking.
    // The third line already holds a credit, and that alone keeps its debit empty.
    third->credit()->setText("20");
    focus(third->debit());
    EXPECT_TRUE(third->debit()->text().isEmpty()) << "a line with an amount is left alone";

    // The key falls on the selected 12.50 and replaces it, giving 7 and not 12.507. From then on
    // the amount is the user's own and the row forgets that it was filled.
    QTest::keyClicks(second->credit(), "7");
    EXPECT_EQ(second->credit()->text(), "7");
    EXPECT_EQ(second->autoFilled(), nullptr);
    QTest::mouseClick(second->credit(), Qt::LeftButton);
    oz::test::runUntilIdle();
    EXPECT_TRUE(second->credit()->selectedText().isEmpty()) << "a typed cell is not selected again";
}

// Hiding the bar is remembered by the titles it offered, so it stays away until an edit leads to
// different ones.
TEST_F(ManualJournalScreenTest, TheSuggestionBarFollowsTheAmountsAndStaysHiddenForTheSameSuggestions)
{
    ManualJournalScreen *screen = openJournal();
    JournalLineRow *first = screen->lines()[0];
    fill(first, "100", "", "1000");
    ASSERT_TRUE(barShown(*screen));
    EXPECT_EQ(chipTitles(*screen->suggestionBar()), QStringList{"Put 100.00 on line 2"});

    screen->lines()[1]->debit()->setText("abc");
    EXPECT_FALSE(barShown(*screen)) << "an amount error hides the bar";
    // The bar was hidden by the error and not by its button, so mending the amount brings it back
    // with no change in the suggestion.
    screen->lines()[1]->debit()->clear();
    ASSERT_TRUE(barShown(*screen));

    screen->suggestionBar()->hideButton()->click();
    EXPECT_FALSE(barShown(*screen));
    first->debit()->setText("100.00");
    EXPECT_FALSE(barShown(*screen)) << "the same titles stay hidden";
    first->debit()->setText("150");
    EXPECT_TRUE(barShown(*screen));
    EXPECT_EQ(chipTitles(*screen->suggestionBar()), QStringList{"Put 150.00 on line 2"});
}

// A row that jumped while its user types would take the cell from under the pointer, so the second
// row's position is compared before, during and after the bar is shown.
TEST_F(ManualJournalScreenTest, TheSuggestionBarComingOrGoingLeavesTheRowsWhereTheyAre)
{
    ManualJournalScreen *screen = openJournal();
    JournalLineRow *second = screen->lines()[1];
    const auto rowTop = [screen, second] {
        oz::test::runUntilIdle(); // the layouts settle
        return second->mapTo(screen, QPoint(0, 0));
    };
    const QPoint before = rowTop();
    // The bar must start hidden, or the comparisons below would not cover its appearance.
    ASSERT_FALSE(barShown(*screen));
    fill(screen->lines()[0], "100", "", "1000");
    ASSERT_TRUE(barShown(*screen));
    EXPECT_EQ(rowTop(), before) << "the bar appears in room kept for it";
    screen->suggestionBar()->hideButton()->click();
    ASSERT_FALSE(barShown(*screen));
    EXPECT_EQ(rowTop(), before) << "hiding it moves nothing either";
}

TEST_F(ManualJournalScreenTest, ASuggestionSetsLinesBeforeItRemovesAny)
{
    ManualJournalScreen *screen = openJournal();
    screen->addLineButton()->click();
    JournalLineRow *first = screen->lines()[0];
    JournalLineRow *second = screen->lines()[1];
    fill(second, "100", "", "1000");
    ASSERT_EQ(chipTitles(*screen->suggestionBar()), (QStringList{"Split 100.00 evenly", "Put 100.00 on line 1"}));

    QTest::mouseClick(screen->suggestionBar()->chips()[1], Qt::LeftButton);
    oz::test::runUntilIdle();
    ASSERT_EQ(screen->lines().size(), 2u);
    EXPECT_EQ(screen->lines()[0], first);
    EXPECT_EQ(first->credit()->text(), "100.00");
    EXPECT_EQ(screen->lines()[1], second);
    // The suggestion leaves the typed amount as it was, without rewriting it as 100.00.
    EXPECT_EQ(second->debit()->text(), "100");
    EXPECT_EQ(chipTitles(*screen->suggestionBar()), QStringList());
}

TEST_F(ManualJournalScreenTest, PostingSendsTheLinesWithAmountsAndClosesThePage)
{
    books.answer(QStringLiteral("ledger.postManual"), R"({"id":"e9","number":"JE-0009","date":20250307,"memo":"x","source":"manual","status":"posted","createdAt":20250307})");
    ManualJournalScreen *screen = openJournal();
    // Makes five lines. Only the second and fourth get amounts, so the first, third and fifth must
    // be missing from what is sent.
    for (int i = 0; i < 3; ++i)
        screen->addLineButton()->click();
    fill(screen->lines()[1], "250", "", "6100");
    // A description of spaces alone is sent as null, and the one below is sent without its outer
    // spaces.
    screen->lines()[1]->description()->setText("   ");
    fill(screen->lines()[3], "", "250", "1000");
    screen->lines()[3]->description()->setText(" Office rent ");
    screen->narrationField()->setText(QStringLiteral("March rent"));
    ASSERT_TRUE(canPost(*screen));

    screen->postButton()->click();
    // A depth of 1 means that the page has been closed, so `screen` must not be used from here on.
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.depth() == 1; }, 5000));
    // The body is compared byte for byte, so the order of the keys and the explicit nulls count
    // too. Amounts go out in minor units, 250 as 25000, and the account codes as ids, 6100 as
    // a-rent. The date is today's, because the test did not change it.
    EXPECT_EQ(lastBody("ledger.postManual"),
              QByteArray(R"({"date":)") + QByteArray::number(dayKey(today())) + R"(,"memo":"March rent","lines":[)"
                  R"({"accountId":"a-rent","debit":25000,"credit":0,"description":null,"contactId":null,"projectId":null,"taxCodeId":null,"tax":0,"taxDirection":null},)"
                  R"({"accountId":"a-cash","debit":0,"credit":25000,"description":"Office rent","contactId":null,"projectId":null,"taxCodeId":null,"tax":0,"taxDirection":null}]})");
    EXPECT_EQ(toastText(), "Journal posted");
}

TEST_F(ManualJournalScreenTest, CancelAsksBeforeATypedEntryIsDroppedAndStayingSendsNothing)
{
    ManualJournalScreen *screen = openJournal();
    screen->narrationField()->setText(QStringLiteral("March rent"));
    RoleButton *cancel = nullptr;
    for (RoleButton *button : screen->findChildren<RoleButton *>())
        if (button->text() == QStringLiteral("Cancel"))
            cancel = button;
    ASSERT_TRUE(cancel);
    // Waits for the question, presses the named button and waits until the dialog is gone, so that
    // a second call cannot find the first dialog. A failed ASSERT in here leaves only the lambda,
    // not the test.
    const auto answer = [this](const char *name) {
        ConfirmDialog *question = nullptr;
        ASSERT_TRUE(oz::test::waitUntil([&] { return (question = navigator.findChild<ConfirmDialog *>()) != nullptr; }));
        EXPECT_EQ(question->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->text(), "Discard")
            << "a journal cannot be posted on the way out: Discard and Cancel";
        question->findChild<QAbstractButton *>(QString::fromLatin1(name))->click();
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.findChild<ConfirmDialog *>() == nullptr; }));
        oz::test::runUntilIdle();
    };

    cancel->click();
    answer("cancelButton");
    EXPECT_EQ(navigator.currentPage(), screen) << "Cancel keeps the entry";
    EXPECT_EQ(screen->narrationField()->text(), "March rent");

    // The first answer kept the page, so the button found earlier can be pressed again.
    cancel->click();
    answer("confirmButton");
    EXPECT_EQ(navigator.depth(), 1) << "Discard leaves";
    EXPECT_TRUE(lastBody(QStringLiteral("ledger.postManual")).isEmpty()) << "nothing is posted either way";
}

TEST_F(ManualJournalScreenTest, APostInFlightShowsBusyAndTakesNoSecondPress)
{
    // The call is held without an answer, which keeps the page in its posting state for the rest
    // of the test.
    books.hold(QStringLiteral("ledger.postManual"));
    ManualJournalScreen *screen = openJournal();
    fill(screen->lines()[0], "100", "", "6100");
    fill(screen->lines()[1], "", "100", "1000");
    screen->postButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("ledger.postManual")) == 1; }, 5000));
    EXPECT_TRUE(screen->postButton()->isBusy());
    // Both sides go to 200, so the entry balances again and only the post under way can stop a
    // second press.
    screen->lines()[0]->debit()->setText(QStringLiteral("200"));
    screen->lines()[1]->credit()->setText(QStringLiteral("200"));
    EXPECT_TRUE(screen->postButton()->isBusy()) << "an edit while posting keeps the button busy";
    screen->postButton()->click();
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("ledger.postManual")), 1);
}

TEST_F(ManualJournalScreenTest, AnAmountWithoutAnAccountKeepsPostingShut)
{
    ManualJournalScreen *screen = openJournal();
    // The sides agree at 100 each, which leaves the missing account as the only thing that keeps
    // the button off.
    fill(screen->lines()[0], "100", "");
    fill(screen->lines()[1], "", "100", "4000");
    EXPECT_EQ(screen->check().errors.front().account, "Choose an account for this amount");
    EXPECT_FALSE(canPost(*screen));
}

TEST_F(ManualJournalScreenTest, ARefusedPostKeepsEverythingTyped)
{
    books.refuse(QStringLiteral("ledger.postManual"), "The period is locked");
    ManualJournalScreen *screen = openJournal();
    fill(screen->lines()[0], "100", "", "6100");
    fill(screen->lines()[1], "", "100", "1000");
    screen->postButton()->click();
    // The toast shows that the refusal has come back; checking earlier could find the button still
    // busy.
    ASSERT_TRUE(oz::test::waitUntil([] { return shownAcToast() != nullptr; }, 5000));
    EXPECT_EQ(toastText(), "The period is locked");
    EXPECT_EQ(navigator.currentPage(), screen);
    EXPECT_FALSE(screen->postButton()->isBusy());
    EXPECT_TRUE(canPost(*screen));
    // The amount is still as typed, 100 and not 100.00, so the page was neither closed nor filled
    // again.
    EXPECT_EQ(screen->lines()[0]->debit()->text(), "100");
    EXPECT_EQ(screen->lines()[1]->accountId(), "a-cash");
}

// Opens a posted entry for editing and saves it unchanged, so whatever the page fails to carry
// through shows up in the body.
TEST_F(ManualJournalScreenTest, AnAmendmentReplacesThePostedEntry)
{
    books.answer(QStringLiteral("ledger.amendManual"), R"({"id":"e10","number":"JE-0010","date":20250308,"memo":"Rent","source":"manual","status":"posted","createdAt":20250308})");
    JournalEntry entry;
    entry.id = QStringLiteral("e4");
    entry.number = QStringLiteral("JE-0004");
    entry.date = QDateTime(QDate(2025, 3, 8), QTime(0, 0));
    entry.memo = QStringLiteral("Rent");
    JournalLine debit;
    debit.accountId = QStringLiteral("a-rent");
    debit.debitMinor = 50000;
    // The tax fields are set on this line alone and must come back in the body as they went in.
    debit.taxCodeId = QStringLiteral("t1");
    debit.taxMinor = 25;
    debit.taxDirection = TaxDirection::purchases;
    JournalLine credit;
    credit.accountId = QStringLiteral("a-cash");
    credit.creditMinor = 50000;
    ManualJournalScreen *screen = openJournal(ManualJournalScreenParams::edit(entry, {debit, credit}));
    EXPECT_TRUE(clampedTexts(screen).contains("Edit JE-0004"));
    EXPECT_EQ(screen->postButton()->text(), "Save changes");
    EXPECT_EQ(screen->date(), QDate(2025, 3, 8));
    EXPECT_EQ(screen->narrationField()->text(), "Rent");
    EXPECT_EQ(screen->lines()[0]->debit()->text(), "500.00");
    // A side of zero is shown as an empty cell, not as 0.00.
    EXPECT_TRUE(screen->lines()[0]->credit()->text().isEmpty());
    ASSERT_TRUE(canPost(*screen));

    screen->postButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.depth() == 1; }, 5000));
    // The entry being replaced is named by its id, e4, and the lines follow in full, including the
    // tax code, amount and direction.
    EXPECT_EQ(lastBody("ledger.amendManual"),
              QByteArray(R"({"entryId":"e4","date":20250308,"memo":"Rent","lines":[)"
                         R"({"accountId":"a-rent","debit":50000,"credit":0,"description":null,"contactId":null,"projectId":null,"taxCodeId":"t1","tax":25,"taxDirection":"purchases"},)"
                         R"({"accountId":"a-cash","debit":0,"credit":50000,"description":null,"contactId":null,"projectId":null,"taxCodeId":null,"tax":0,"taxDirection":null}]})"));
    // The message names the old number, JE-0004, although the answer carries JE-0010.
    EXPECT_EQ(toastText(), "JE-0004 replaced with the corrected entry");
}

// cloneOf() works on plain values, so this test needs neither the fixture nor a page.
TEST(ManualJournalCopies, ACloneKeepsTheLinesAndAReversedCloneSwapsTheirSides)
{
    JournalEntry entry;
    entry.number = QStringLiteral("JE-0007");
    entry.memo = QStringLiteral(" Accrued rent ");
    JournalLine line;
    line.accountId = QStringLiteral("a-rent");
    line.debitMinor = 10000;
    const ManualJournalScreenParams clone = ManualJournalScreenParams::cloneOf(entry, {line}, false);
    EXPECT_EQ(clone.title, "Clone of JE-0007");
    EXPECT_EQ(clone.memo, "Accrued rent");
    EXPECT_EQ(clone.lines->front().debitMinor, 10000);
    // No date and no amended entry are carried over, so a clone does not replace JE-0007.
    EXPECT_FALSE(clone.date || clone.amends);

    const ManualJournalScreenParams reversed = ManualJournalScreenParams::cloneOf(entry, {line}, true);
    EXPECT_EQ(reversed.title, "Reverse of JE-0007");
    EXPECT_EQ(reversed.memo, "Reversal of JE-0007 – Accrued rent");
    // The 10000 moves from debit to credit and leaves zero behind, so the line still has one side
    // only.
    EXPECT_EQ(reversed.lines->front().creditMinor, 10000);
    EXPECT_EQ(reversed.lines->front().debitMinor, 0);
    // A memo of spaces counts as none, and the dash before it is dropped as well.
    entry.memo = QStringLiteral("  ");
    EXPECT_EQ(ManualJournalScreenParams::cloneOf(entry, {}, true).memo, "Reversal of JE-0007");
}

} // namespace
} // namespace oz::accounting::test
