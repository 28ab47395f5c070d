/*
 * Opens the dialog of one journal entry over a root page and checks which actions it offers, what
 * its title says, and what Edit and Reverse lead to. The entry and its lines come from two
 * separate calls, ledger.recentEntries and ledger.linesOf, and the buttons depend on both. Tests
 * script those answers first, then call open, then wait for the buttons or title they expect.
 * Closing is observed by the dialog's disappearance from the navigator's overlay.
 */
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"

#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "tests/app/accounting/ui/screens/journals_screen/journal_page_fixture.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/overlay.h>

#include <QLineEdit>

namespace oz::accounting::test {
namespace {

// The extra fields are placed between two commas, so they must be at least one complete pair
// without a comma at either end. The id is always "e4", the one open() asks for.
QByteArray journalEntryJson(const char *extra)
{
    return QByteArray(R"({"id":"e4","number":"JE-0004","date":20250308,"memo":"Office rent",)") + extra + R"(,"createdAt":20250308})";
}

// The two lines balance at 50000 minor units, rent on the debit side and cash on the credit side.
// The correction page shows that amount as 500.00.
constexpr const char *kEntryLines =
    R"([{"id":"l1","entryId":"e4","accountId":"a-rent","debitMinor":50000,"creditMinor":0,"taxMinor":0,"lineOrder":0},)"
    R"({"id":"l2","entryId":"e4","accountId":"a-cash","debitMinor":0,"creditMinor":50000,"taxMinor":0,"lineOrder":1}])";

class JournalEntryDialogTest : public JournalPageTest
{
protected:
    // Opens the dialog of entry e4 from the root page and waits until the entries have come.
    JournalEntryDialog *open()
    {
        showJournalEntry(root, QStringLiteral("e4"));
        JournalEntryDialog *dialog = nullptr;
        // The counts show that both calls were sent, not that they were answered, so this also
        // works when a test holds the lines back. They add up over a test, so for a second dialog
        // they are already above zero and the caller needs its own check.
        EXPECT_TRUE(oz::test::waitUntil([&] {
            dialog = navigator.overlay()->findChild<JournalEntryDialog *>();
            return dialog && books.sent(QStringLiteral("ledger.recentEntries")) > 0 && books.sent(QStringLiteral("ledger.linesOf")) > 0;
        }, 5000));
        oz::test::runUntilIdle();
        return dialog;
    }

    // The buttons the dialog shows, left to right.
    [[nodiscard]] static QStringList shownActions(const JournalEntryDialog &dialog)
    {
        QStringList shown;
        // isHidden looks at the button's own state and not at whether its parents are on screen.
        // Clone's text is written here instead of read from the button, so its caption isn't
        // tested.
        if (!dialog.cloneButton()->isHidden())
            shown.append(QStringLiteral("Clone"));
        for (const RoleButton *button : {dialog.editButton(), dialog.reverseButton(), dialog.closeButton()})
            if (!button->isHidden())
                shown.append(button->text());
        return shown;
    }
};

TEST_F(JournalEntryDialogTest, APostedManualEntryOffersReverseWhileItsLinesLoad)
{
    books.answer(QStringLiteral("ledger.recentEntries"), "[" + journalEntryJson(R"("source":"manual","status":"posted")") + "]");
    // The call is sent but gets no reply, which keeps the dialog in its loading state. Clone and
    // Edit are missing there, while Reverse needs only the entry.
    books.hold(QStringLiteral("ledger.linesOf"));
    JournalEntryDialog *dialog = open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return dialog->dialog()->title().startsWith("JE-0004 · "); }, 5000));
    EXPECT_EQ(dialog->dialog()->subtitle(), "Office rent");
    EXPECT_EQ(shownActions(*dialog), (QStringList{"Reverse", "Close"}));
}

TEST_F(JournalEntryDialogTest, WhatAnEntryOffersOnceItsLinesAreIn)
{
    struct Case {
        const char *name;
        QByteArray entries;
        QString title;
        QStringList actions;
    };
    // Edit and Reverse are offered only for a posted manual entry that isn't itself a reversal;
    // the second case differs from the first only by reversalOfId. Clone needs the entry too: in
    // the last case the lines arrive, yet only Close is left.
    const std::vector<Case> cases = {
        {"a posted manual journal", "[" + journalEntryJson(R"("source":"manual","status":"posted")") + "]", "JE-0004 · 08/03/2025",
         {"Clone", "Edit", "Reverse", "Close"}},
        {"a reversal", "[" + journalEntryJson(R"("source":"manual","status":"posted","reversalOfId":"e1")") + "]",
         "JE-0004 · 08/03/2025", {"Clone", "Close"}},
        {"a voided journal", "[" + journalEntryJson(R"("source":"manual","status":"voided")") + "]", "JE-0004 · 08/03/2025",
         {"Clone", "Close"}},
        {"a document's entry", "[" + journalEntryJson(R"("source":"invoice","sourceId":"d1","status":"posted")") + "]",
         "JE-0004 · 08/03/2025", {"Clone", "Close"}},
        {"an entry not among the recent ones", "[]", "Journal entry", {"Close"}},
    };
    books.answer(QStringLiteral("ledger.linesOf"), kEntryLines);
    int asked = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        books.answer(QStringLiteral("ledger.recentEntries"), c.entries);
        JournalEntryDialog *dialog = open();
        // A count above the one noted after the previous case shows that this dialog's entries
        // were asked for anew. The wait on the buttons then covers the time until they are shown.
        ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(QStringLiteral("ledger.recentEntries")) > asked; }, 5000));
        ASSERT_TRUE(oz::test::waitUntil([&] { return shownActions(*dialog) == c.actions; }, 5000)) << shownActions(*dialog).join(",").toStdString();
        EXPECT_EQ(dialog->dialog()->title(), c.title);
        closeAcDialog(dialog->dialog());
        ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalEntryDialog *>() == nullptr; }, 5000));
        // The next dialog starts from a fresh load.
        asked = books.sent(QStringLiteral("ledger.recentEntries"));
        // Without this, rows kept from the previous case could be shown again. The count is noted
        // before the rows are dropped, so a reload started here already counts as new.
        container.invalidate(journalRowsProvider);
    }
}

TEST_F(JournalEntryDialogTest, EditOpensTheCorrectionOnTheOpenersStack)
{
    books.answer(QStringLiteral("ledger.recentEntries"), "[" + journalEntryJson(R"("source":"manual","status":"posted")") + "]");
    books.answer(QStringLiteral("ledger.linesOf"), kEntryLines);
    JournalEntryDialog *dialog = open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !dialog->editButton()->isHidden(); }, 5000));
    dialog->editButton()->click();
    // A depth of 2 is the root page with the correction on top, so the page was pushed onto the
    // navigator the dialog was opened from.
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.depth() == 2; }, 5000));
    auto *screen = qobject_cast<ManualJournalScreen *>(navigator.currentPage());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(clampedTexts(screen).contains("Edit JE-0004"));
    ASSERT_EQ(screen->lines().size(), 2u);
    // The second line is the credit of 50000 minor units, so this checks that the amounts were
    // carried over as well as the number of lines.
    EXPECT_EQ(screen->lines()[1]->credit()->text(), "500.00");
    EXPECT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalEntryDialog *>() == nullptr; }, 5000))
        << "the dialog closed first";
}

TEST_F(JournalEntryDialogTest, ReverseAsksFirstAndClosesOnceTheEntryIsReversed)
{
    books.answer(QStringLiteral("ledger.recentEntries"), "[" + journalEntryJson(R"("source":"manual","status":"posted")") + "]");
    books.answer(QStringLiteral("ledger.linesOf"), kEntryLines);
    books.answer(QStringLiteral("ledger.reverseManual"), journalEntryJson(R"("source":"reversal","status":"posted","reversalOfId":"e4")"));
    JournalEntryDialog *dialog = open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return !dialog->reverseButton()->isHidden(); }, 5000));
    // The question's button has the same text as the dialog's own, so that one is ruled out by its
    // pointer. The lambda reads through dialog and may be called only while the dialog still
    // exists.
    const auto confirmButton = [this, dialog]() -> RoleButton * {
        for (RoleButton *button : navigator.overlay()->findChildren<RoleButton *>())
            if (button->text() == "Reverse" && button != dialog->reverseButton() && button->isVisible())
                return button;
        return nullptr;
    };
    const auto cancelButton = [this]() -> RoleButton * {
        for (RoleButton *button : navigator.overlay()->findChildren<RoleButton *>())
            if (button->text() == "Cancel" && button->isVisible())
                return button;
        return nullptr;
    };

    dialog->reverseButton()->click();
    // The entry dialog has no Cancel among its actions, so a visible one means the question is
    // open, and its disappearance means it was declined.
    ASSERT_TRUE(oz::test::waitUntil([&] { return cancelButton() != nullptr; }, 5000));
    QStringList titles;
    // The overlay can hold several shells at once, so all titles are gathered and searched instead
    // of relying on their order.
    for (const ModalShell *shown : navigator.overlay()->findChildren<ModalShell *>())
        titles.append(shown->title());
    EXPECT_TRUE(titles.contains("Reverse JE-0004?")) << titles.join(" | ").toStdString();
    cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return cancelButton() == nullptr; }, 5000));
    // Declining must not send anything. Checking this before the second attempt also means that
    // the request read further down belongs to the confirmed one.
    EXPECT_EQ(books.sent(QStringLiteral("ledger.reverseManual")), 0);
    ASSERT_NE(navigator.overlay()->findChild<JournalEntryDialog *>(), nullptr) << "declining keeps the dialog";

    dialog->reverseButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return confirmButton() != nullptr; }, 5000));
    confirmButton()->click();
    // The dialog closes by itself after the confirmed reversal is answered; the test doesn't press
    // Close.
    ASSERT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalEntryDialog *>() == nullptr; }, 5000));
    EXPECT_EQ(lastBody(QStringLiteral("ledger.reverseManual")), R"({"entryId":"e4"})");
    EXPECT_EQ(toastText(), "Journal reversed");
}

} // namespace
} // namespace oz::accounting::test
