/*
 * Checks the menus of journal entries and ledger lines: which actions they offer, and what
 * opening, cloning and reversing do. The menu functions return a list of labelled actions; tests
 * compare the labels or call onTap and wait for a dialog, a page or a toast. A ledger line holds
 * just the id of its entry, so its menu depends on the recent entries being loaded beforehand. An
 * entry's own menu needs no such load, because the entry is passed in.
 */
#include "accounting/src/ui/kit/journal_entry_actions.h"

#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "tests/app/accounting/ui/kit/shown_ac_toast.h"
#include "tests/app/accounting/ui/screens/accounts/accounts_fixture.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::accounting::test {
namespace {

// Id, number and memo match the e7 record of kRecentEntries, so an entry built here and one loaded
// from the books stand for the same journal.
JournalEntry actionsEntry(JournalSource source, EntryStatus status, std::optional<QString> reversalOf = std::nullopt)
{
    JournalEntry entry;
    entry.id = QStringLiteral("e7");
    entry.number = QStringLiteral("JE-0007");
    entry.memo = QStringLiteral("Accrued rent");
    entry.source = source;
    entry.status = status;
    entry.reversalOfId = std::move(reversalOf);
    return entry;
}

QStringList actionLabels(const std::vector<AcRowAction> &actions)
{
    QStringList labels;
    for (const AcRowAction &action : actions)
        labels.append(action.label);
    return labels;
}

// Entry e7 is a posted manual journal and e8 was posted by the bill d12. The tests use e1 as an id
// that is absent here, so these two have to stay the whole list.
const QByteArray kRecentEntries =
    R"([{"id":"e7","number":"JE-0007","date":20250331,"memo":"Accrued rent","source":"manual","status":"posted","createdAt":20250331},)"
    R"({"id":"e8","number":"JE-0008","date":20250401,"memo":"Bill 12","source":"bill","sourceId":"d12","status":"posted","createdAt":20250401}])";

// A balanced pair: 100.00 debit on rent and 100.00 credit on cash. The sides differ by line, so a
// clone that swaps them can be told from a plain one.
const QByteArray kRentLines =
    R"([{"id":"l1","entryId":"e7","accountId":"a-rent","debitMinor":10000,"creditMinor":0,"taxMinor":0,"lineOrder":0},)"
    R"({"id":"l2","entryId":"e7","accountId":"a-cash","debitMinor":0,"creditMinor":10000,"taxMinor":0,"lineOrder":1}])";

// Source and source id are set apart from the entry id, so a line can claim another source than
// the entry it points to.
LedgerRow actionsRow(const QString &entryId, JournalSource source, std::optional<QString> sourceId)
{
    LedgerRow row;
    row.entryId = entryId;
    row.lineId = QStringLiteral("l-") + entryId;
    row.source = source;
    row.sourceId = std::move(sourceId);
    return row;
}

class JournalEntryActionsTest : public AccountsPageTest
{
protected:
    // The recent entries as the menus read them: loaded before a menu is made.
    void loadRecentEntries()
    {
        books.answer(QStringLiteral("ledger.recentEntries"), kRecentEntries);
        // Watching starts the load and ties it to root. The callback is empty because the wait
        // below looks at the value itself.
        container.ref().watch(journalEntriesProvider, root, [](const auto &) {});
        ASSERT_TRUE(oz::test::waitUntil([this] { return container.ref().read(journalEntriesProvider).value() != nullptr; }, 5000));
    }

    // Null while another kind of page is on top, so a test can poll it until the journal has been
    // pushed.
    [[nodiscard]] ManualJournalScreen *pushedJournal() const
    {
        return dynamic_cast<ManualJournalScreen *>(navigator.currentPage());
    }
};

TEST_F(JournalEntryActionsTest, AnEntryOffersEditAndReverseOnlyWhenItIsAPostedManualJournal)
{
    struct Case {
        const char *name;
        JournalEntry entry;
        QStringList labels;
    };
    // Edit and Reverse need three things at once: a manual source, the posted status and no
    // reversalOfId. Each of the other cases fails one of them and keeps the same three actions.
    const Case cases[] = {
        {"an invoice's entry", actionsEntry(JournalSource::invoice, EntryStatus::posted), {"Open", "Clone", "Clone reversed"}},
        {"a posted manual journal", actionsEntry(JournalSource::manual, EntryStatus::posted),
         {"Open", "Edit", "Clone", "Clone reversed", "Reverse"}},
        {"a reversal", actionsEntry(JournalSource::manual, EntryStatus::posted, QStringLiteral("e1")), {"Open", "Clone", "Clone reversed"}},
        {"a voided manual journal", actionsEntry(JournalSource::manual, EntryStatus::voided), {"Open", "Clone", "Clone reversed"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<AcRowAction> actions = journalEntryActions(root, container.ref(), c.entry);
        EXPECT_EQ(actionLabels(actions), c.labels);
        // The last action is marked destructive exactly when it is Reverse, so a menu that ends in
        // Clone reversed must not be.
        EXPECT_EQ(actions.back().destructive, c.labels.back() == "Reverse");
    }
}

TEST_F(JournalEntryActionsTest, ALedgerLineOpensItsDocumentOrItsEntryAndOffersTheEntrysActions)
{
    // Has to come before the menus are made: with no entries loaded, the lines would be treated
    // like the one that points to e1.
    loadRecentEntries();
    struct Case {
        const char *name;
        LedgerRow row;
        bool document;
        QStringList labels;
    };
    // The line's source decides whether there is a document to open, and the loaded entry decides
    // the rest. The payment line points to e8, which is not a manual journal, so Edit and Reverse
    // are missing. Entry e1 is not among the loaded ones, so Clone and Clone reversed are left out
    // and the two ways to open remain.
    const Case cases[] = {
        {"a bill's line", actionsRow("e8", JournalSource::bill, "d12"), true,
         {"Open document", "Open journal entry", "Clone", "Clone reversed"}},
        {"a manual journal's line", actionsRow("e7", JournalSource::manual, std::nullopt), false,
         {"Open", "Edit", "Clone", "Clone reversed", "Reverse"}},
        {"a payment's line names no document", actionsRow("e8", JournalSource::payment, "p1"), false,
         {"Open", "Clone", "Clone reversed"}},
        {"an entry older than the recent ones", actionsRow("e1", JournalSource::invoice, "d1"), true,
         {"Open document", "Open journal entry"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isDocumentRow(c.row), c.document);
        EXPECT_EQ(actionLabels(ledgerRowActions(root, container.ref(), c.row)), c.labels);
    }
}

TEST_F(JournalEntryActionsTest, AManualLineOpensTheEntryDialog)
{
    books.answer(QStringLiteral("ledger.recentEntries"), kRecentEntries);
    books.answer(QStringLiteral("ledger.linesOf"), kRentLines);
    // No container is passed here, just a widget of the stack, on which SetUp has installed the
    // scope.
    openLedgerRow(root, actionsRow("e7", JournalSource::manual, std::nullopt));
    EXPECT_TRUE(oz::test::waitUntil([this] { return navigator.overlay()->findChild<JournalEntryDialog *>() != nullptr; }, 5000));
}

TEST_F(JournalEntryActionsTest, CloneReversedOpensTheMirrorImageAsANewJournal)
{
    books.answer(QStringLiteral("ledger.linesOf"), kRentLines);
    const std::vector<AcRowAction> actions = journalEntryActions(root, container.ref(), actionsEntry(JournalSource::manual, EntryStatus::posted));
    // Index 3 is Clone reversed in the menu of a posted manual journal: Open, Edit, Clone, Clone
    // reversed, Reverse.
    actions[3].onTap();
    ASSERT_TRUE(oz::test::waitUntil([this] { return pushedJournal() != nullptr; }, 5000));
    ManualJournalScreen *screen = pushedJournal();
    // The page can be on the stack before its data is there, so the lines and the account choices
    // are waited for before any field is read.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->lines().size() == 2 && !screen->choices().accountMap.isEmpty(); }, 5000));
    EXPECT_EQ(screen->narrationField()->text(), "Reversal of JE-0007 – Accrued rent");
    // Rent had the debit of 10000 minor units, so its line now has 100.00 as credit and an empty
    // debit field, not 0.00. Cash goes the other way.
    EXPECT_EQ(screen->lines()[0]->debit()->text(), "");
    EXPECT_EQ(screen->lines()[0]->credit()->text(), "100.00");
    EXPECT_EQ(screen->lines()[1]->debit()->text(), "100.00");
}

TEST_F(JournalEntryActionsTest, LinesThatFailToLoadAreToldAndOpenNothing)
{
    books.refuse(QStringLiteral("ledger.linesOf"), "Entry not found");
    QWidget *before = navigator.currentPage();
    // An invoice's entry has no Edit, so index 1 is Clone here. It needs the entry's lines, and
    // that request is the one refused above.
    journalEntryActions(root, container.ref(), actionsEntry(JournalSource::invoice, EntryStatus::posted))[1].onTap();
    ASSERT_TRUE(oz::test::waitUntil([] { return shownAcToast() != nullptr; }, 5000));
    EXPECT_TRUE(toastText().contains("Entry not found")) << toastText().toStdString();
    EXPECT_TRUE(isAcErrorToast(*shownAcToast()));
    // Compared after the toast has come up, when the failed request has been dealt with and a page
    // could have been pushed.
    EXPECT_EQ(navigator.currentPage(), before);
}

TEST_F(JournalEntryActionsTest, ReverseAsksFirstAndSendsOnlyWhenConfirmed)
{
    books.answer(QStringLiteral("ledger.reverseManual"),
                 R"({"id":"e9","number":"JE-0009","date":20250331,"memo":"Reversal","source":"reversal","status":"posted","reversalOfId":"e7","createdAt":20250331})");
    const std::vector<AcRowAction> actions = journalEntryActions(root, container.ref(), actionsEntry(JournalSource::manual, EntryStatus::posted));
    // A reference into actions, which therefore has to stay alive and unchanged for both taps.
    const AcRowAction &reverse = actions.back();

    reverse.onTap();
    ASSERT_TRUE(oz::test::waitUntil([this] { return overlayButton("Cancel") != nullptr; }, 5000));
    EXPECT_NE(navigator.overlay()->findChild<ModalShell *>(), nullptr);
    EXPECT_EQ(navigator.overlay()->findChild<ModalShell *>()->title(), "Reverse JE-0007?");
    overlayButton("Cancel")->click();
    // The first dialog has to be gone before the second tap, or its buttons could be taken for
    // those of the new one.
    ASSERT_TRUE(oz::test::waitUntil([this] { return overlayButton("Cancel") == nullptr; }, 5000));
    // Asking and cancelling send nothing. The count of 1 further down thus belongs to the
    // confirmed round alone.
    EXPECT_EQ(books.sent(QStringLiteral("ledger.reverseManual")), 0);

    reverse.onTap();
    ASSERT_TRUE(oz::test::waitUntil([this] { return overlayButton("Reverse") != nullptr; }, 5000));
    overlayButton("Reverse")->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("ledger.reverseManual")) == 1; }, 5000));
    // The body is compared whole: the id of the entry is sent and nothing else.
    EXPECT_EQ(lastBody(QStringLiteral("ledger.reverseManual")), R"({"entryId":"e7"})");
    EXPECT_TRUE(oz::test::waitUntil([] { return toastText() == "Journal reversed"; }, 5000));
}

} // namespace
} // namespace oz::accounting::test
