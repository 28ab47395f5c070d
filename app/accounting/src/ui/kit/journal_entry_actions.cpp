/*
 * Builds the row menus for journal entries and ledger lines and carries out their actions. Ledger
 * menus reuse the entry menu, so the rule for which entries can be edited or reversed stays in
 * isAmendableEntry. Edit and the two clones go through openWithLines, which loads the lines before
 * it opens a page. Actions keep copies of their data and a guarded pointer to the page, and do
 * nothing once the page is gone.
 */
#include "accounting/src/ui/kit/journal_entry_actions.h"

#include "accounting/src/intents/journal_intents.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/ui/kit/ac_toast.h"
#include "accounting/src/ui/kit/reverse_journal.h"

#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

#include <QPointer>
#include <QWidget>

#include <exception>
#include <optional>

namespace oz::accounting {
namespace {

std::function<void()> journalPageAction(const QPointer<QWidget> &context, const tk::Ref &ref, const JournalEntry &entry,
                                        AcJournalPage page)
{
    // The entry is copied because the action runs later, when the caller's reference may no longer
    // be valid.
    return [context, ref, entry, page] {
        if (context)
            tk::launch(context, openWithLines(context, ref, entry, page));
    };
}

std::function<void()> openEntryAction(const QPointer<QWidget> &context, const QString &entryId)
{
    return [context, entryId] {
        if (context)
            (void)openAcLink(context, AcLink::journalEntry, entryId);
    };
}

} // namespace

bool isAmendableEntry(const JournalEntry &entry)
{
    // All three must hold: a posted manual journal with a reversalOfId is itself a reversal and
    // gives false.
    return entry.source == JournalSource::manual && entry.status == EntryStatus::posted && !entry.reversalOfId;
}

bool isDocumentRow(const LedgerRow &row)
{
    switch (row.source) {
    case JournalSource::invoice:
    case JournalSource::creditNote:
    case JournalSource::bill:
    case JournalSource::supplierCredit:
    case JournalSource::expense:
    case JournalSource::receipt:
        // The kind alone is not enough. openLedgerRow dereferences sourceId whenever this function
        // returns true, so a row without one must count as a plain entry.
        return row.sourceId.has_value();
    default:
        return false;
    }
}

std::vector<AcRowAction> journalEntryActions(QWidget *context, tk::Ref ref, const JournalEntry &entry)
{
    const QPointer<QWidget> page(context);
    const bool amendable = isAmendableEntry(entry);
    // Open has to stay the first action, since ledgerRowActions drops the first one by position.
    std::vector<AcRowAction> actions{{.label = QStringLiteral("Open"), .icon = AcIcon::expand, .onTap = openEntryAction(page, entry.id)}};
    if (amendable)
        actions.push_back({.label = QStringLiteral("Edit"), .icon = AcIcon::edit, .onTap = journalPageAction(page, ref, entry, AcJournalPage::edit)});
    actions.push_back({.label = QStringLiteral("Clone"), .icon = AcIcon::copy, .onTap = journalPageAction(page, ref, entry, AcJournalPage::clone)});
    actions.push_back({.label = QStringLiteral("Clone reversed"),
                       .icon = AcIcon::swap,
                       .onTap = journalPageAction(page, ref, entry, AcJournalPage::cloneReversed)});
    if (amendable)
        actions.push_back({.label = QStringLiteral("Reverse"),
                           .icon = AcIcon::undo,
                           .onTap = [page, ref, entry] {
                               // The inner lambda captures nothing and takes its data as
                               // parameters. Parameters are copied into the coroutine's frame,
                               // while captures would die with the temporary lambda at the end of
                               // this statement, possibly with the coroutine still suspended.
                               if (page)
                                   tk::launch(page, [](QWidget *asking, tk::Ref books, JournalEntry reversed) -> QCoro::Task<> {
                                       co_await reverseJournal(asking, std::move(books), std::move(reversed));
                                   }(page, ref, entry));
                           },
                           .destructive = true});
    return actions;
}

std::vector<AcRowAction> ledgerRowActions(QWidget *context, tk::Ref ref, const LedgerRow &row)
{
    const QPointer<QWidget> page(context);
    const bool document = isDocumentRow(row);
    std::vector<AcRowAction> actions{{.label = document ? QStringLiteral("Open document") : QStringLiteral("Open"),
                                      .icon = AcIcon::expand,
                                      .onTap = [page, row] {
                                          if (page)
                                              openLedgerRow(page, row);
                                      }}};
    if (document)
        actions.push_back({.label = QStringLiteral("Open journal entry"), .icon = AcIcon::document, .onTap = openEntryAction(page, row.entryId)});
    // Read once: the menu is made when it opens and gone when it closes.
    if (const auto *entries = ref.read(journalEntriesProvider).value())
        for (const JournalEntry &entry : *entries)
            if (entry.id == row.entryId) {
                // Skips the entry's Open, which the row already offers. A document row with an
                // amendable entry gets 2 + 4 = 6 actions, and one whose entry can't be amended
                // gets 2 + 2 = 4. An entry not found in the loaded list leaves just the row's own
                // open actions.
                std::vector<AcRowAction> more = journalEntryActions(context, ref, entry);
                actions.insert(actions.end(), std::make_move_iterator(more.begin() + 1), std::make_move_iterator(more.end()));
                break;
            }
    return actions;
}

void openLedgerRow(QWidget *context, const LedgerRow &row)
{
    if (isDocumentRow(row))
        (void)openAcLink(context, AcLink::document, *row.sourceId);
    else
        (void)openAcLink(context, AcLink::journalEntry, row.entryId);
}

QCoro::Task<> openWithLines(QWidget *context, tk::Ref ref, JournalEntry entry, AcJournalPage page)
{
    // The page may close while the lines load, so it is checked after the wait, before either the
    // toast or the new page.
    const QPointer<QWidget> opener(context);
    std::optional<std::vector<JournalLine>> lines;
    std::optional<QString> failure;
    try {
        lines = co_await journalEntryLines(ref, entry.id);
    } catch (...) {
        // Only the text is kept here; showing it waits until the page has been checked.
        failure = tk::describeError(std::current_exception());
    }
    if (!opener)
        co_return;
    if (failure) {
        showAcToast(opener, *failure, true);
        co_return;
    }
    // No failure means the load returned, so lines holds a value here, even if the list in it is
    // empty.
    openJournalPageLink(opener, entry, std::move(*lines), page);
}

} // namespace oz::accounting
