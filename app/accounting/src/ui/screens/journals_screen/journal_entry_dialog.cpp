/*
 * Shows one journal entry in a dialog that follows live data. Watches on the entries, the lines
 * and the money store the newest value in a member and call render(), which works out the title,
 * the visible buttons and the body from those members alone, so the data may arrive in any order.
 * Clone and Edit leave through openPage(), which closes the dialog and then pushes a page on the
 * opener's stack; Reverse waits for its result and closes only on success. The controller is a
 * child of the dialog it makes, so nothing may be read from it once the dialog is gone.
 */
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"

#include "accounting/src/domain/account_search.h"
#include "accounting/src/domain/day_text.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/journal_entry_actions.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"
#include "accounting/src/ui/kit/reverse_journal.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QStringList>

namespace oz::accounting {
namespace {

constexpr int kJournalEntryDialogWidth = 945;

// A zero amount leaves its cell blank.
AcCell entryAmountCell(const Money &money, qint64 minor)
{
    return minor == 0 ? AcCell{.kind = AcCellKind::text} : AcCell::amount(money, minor);
}

} // namespace

// The members are initialised in the order the class declares them: m_ref comes first because the
// lookups and the first money value are read through it, the parameter having been moved from by
// then.
JournalEntryDialog::JournalEntryDialog(tk::Ref ref, QString entryId, QPointer<QWidget> opener)
    : m_ref(std::move(ref)), m_entryId(std::move(entryId)), m_opener(std::move(opener)),
      m_lookups(m_ref, this, [this] { render(); }), m_money(m_ref.read(moneyProvider)),
      m_clone(new AcMenuButton(QStringLiteral("Clone"), ButtonRole::secondary,
                               {{QStringLiteral("Clone"), [this] { openPage(false, false); }},
                                {QStringLiteral("Clone reversed"), [this] { openPage(false, true); }}})),
      m_edit(acButton(QStringLiteral("Edit"), ButtonRole::secondary, [this] { openPage(true, false); })),
      m_reverse(acButton(QStringLiteral("Reverse"), ButtonRole::destructive, [this] { tk::launch(this, reverse()); })),
      m_close(acButton(QStringLiteral("Close"), ButtonRole::secondary, [this] { closeAcDialog(m_dialog); })),
      m_body(new AcAsync)
{
    setObjectName(QStringLiteral("journalEntryDialog"));
    m_clone->setKitIcon(acKitIcon(AcIcon::copy));
    m_edit->setKitIcon(acKitIcon(AcIcon::edit));
    m_reverse->setKitIcon(acKitIcon(AcIcon::undo));
    m_clone->setObjectName(QStringLiteral("journalEntryClone"));
    m_edit->setObjectName(QStringLiteral("journalEntryEdit"));
    m_reverse->setObjectName(QStringLiteral("journalEntryReverse"));
    m_close->setObjectName(QStringLiteral("journalEntryClose"));
    // render() uses m_dialog without a check, so the dialog has to exist before the watches below
    // are set up.
    m_dialog = acDialog({.title = QStringLiteral("Journal entry"),
                             .body = m_body,
                             .actions = {m_clone, m_edit, m_reverse, m_close},
                             .width = kJournalEntryDialogWidth});
    // Qt deletes a child with its parent, so from here on the dialog owns this object and callers
    // need to keep only the dialog.
    setParent(m_dialog);
    m_ref.watch(journalEntriesProvider, this, [this](const tk::AsyncValue<std::vector<JournalEntry>> &entries) {
        // Cleared first, so that an entry which has left the list, or a list with no value, leaves
        // none behind. The title then falls back to the plain one and the buttons that need an
        // entry hide.
        m_entry.reset();
        if (const auto *loaded = entries.value())
            for (const JournalEntry &entry : *loaded)
                if (entry.id == m_entryId) {
                    m_entry = entry;
                    break;
                }
        render();
    });
    // The whole async value is kept, not just the rows, because render() hands it to the body as
    // it stands and tests it for a value to decide on the buttons.
    m_ref.watch(journalLinesProvider(m_entryId), this, [this](const tk::AsyncValue<std::vector<JournalLine>> &lines) {
        m_lines = lines;
        render();
    });
    m_ref.watch(moneyProvider, this, [this](const Money &money) {
        m_money = money;
        render();
    });
}

// Safe to call again at any time, since every property it sets is set on each call, including back
// to its fallback.
void JournalEntryDialog::render()
{
    m_dialog->setTitle(m_entry ? m_entry->number + QStringLiteral(" · ") + formatDay(m_entry->date.date()) : QStringLiteral("Journal entry"));
    m_dialog->setSubtitle(m_entry ? m_entry->memo : QString());
    const bool linesIn = m_lines.value() != nullptr;
    const bool amendable = m_entry && isAmendableEntry(*m_entry);
    // Clone and Edit wait for the lines because openPage() copies them into the new page. Reverse
    // passes on only the entry, so it can show before the lines are in.
    m_clone->setVisible(m_entry && linesIn);
    m_edit->setVisible(amendable && linesIn);
    m_reverse->setVisible(amendable);
    m_body->render(m_lines, [this](const std::vector<JournalLine> &lines) { return linesTable(lines); });
    m_dialog->updateGeometry();
}

// Makes a new table on each call. The cell functions capture copies of the lookup maps and the
// money, so they do not depend on this object; the maps are implicitly shared, which keeps those
// copies cheap.
QWidget *JournalEntryDialog::linesTable(const std::vector<JournalLine> &lines) const
{
    const QHash<QString, Account> accounts = m_lookups.accountMap();
    const QHash<QString, Contact> contacts = m_lookups.contactMap();
    const QHash<QString, Project> projects = m_lookups.projectMap();
    const QHash<QString, TaxCode> taxCodes = m_lookups.taxCodeMap();
    const Money money = m_money;
    std::vector<AcColumn<JournalLine>> columns{
        {.label = QStringLiteral("Account"), .flex = 4, .cell = [accounts](const JournalLine &line) {
             // An account id missing from the map shows as "?", so the line and its amounts stay
             // visible.
             const auto account = accounts.constFind(line.accountId);
             return AcCell::text(account == accounts.constEnd() ? QStringLiteral("?") : accountLabel(*account));
         }},
        {.label = QStringLiteral("Description"), .flex = 4, .cell = [](const JournalLine &line) {
             return AcCell{.kind = AcCellKind::muted, .content = line.description.value_or(QString())};
         }},
        {.label = QStringLiteral("Contact / project"), .flex = 3, .cell = [contacts, projects](const JournalLine &line) {
             // An unset id and an id not found both end as the end iterator and add no part. A
             // contact and project P7 are joined by the dot; project P7 alone gives just "P7",
             // with no stray separator.
             QStringList parts;
             if (const auto contact = line.contactId ? contacts.constFind(*line.contactId) : contacts.constEnd(); contact != contacts.constEnd())
                 parts.append(contact->name);
             if (const auto project = line.projectId ? projects.constFind(*line.projectId) : projects.constEnd(); project != projects.constEnd())
                 parts.append(project->code);
             return AcCell{.kind = AcCellKind::muted, .content = parts.join(QStringLiteral(" · "))};
         }},
        {.label = QStringLiteral("Tax"), .flex = 2, .cell = [taxCodes, money](const JournalLine &line) {
             // The tax amount appears only beside a known code: without one the cell is empty,
             // whatever taxMinor holds.
             const auto code = line.taxCodeId ? taxCodes.constFind(*line.taxCodeId) : taxCodes.constEnd();
             return AcCell{.kind = AcCellKind::muted,
                           .content = code == taxCodes.constEnd() ? QString() : code->code + QLatin1Char(' ') + money.plain(line.taxMinor)};
         }},
        {.label = QStringLiteral("Debit"), .flex = 2, .numeric = true,
         .cell = [money](const JournalLine &line) { return entryAmountCell(money, line.debitMinor); }},
        {.label = QStringLiteral("Credit"), .flex = 2, .numeric = true,
         .cell = [money](const JournalLine &line) { return entryAmountCell(money, line.creditMinor); }},
    };
    // Summed as whole minor units, so no rounding creeps in: 10000 and 525 make exactly 10525.
    qint64 debits = 0;
    qint64 credits = 0;
    for (const JournalLine &line : lines) {
        debits += line.debitMinor;
        credits += line.creditMinor;
    }
    // The footer needs one entry per column, in column order: the word, three empty places for
    // Description, Contact / project and Tax, then the two sums. The sums skip entryAmountCell(),
    // so a total of zero is not blanked.
    auto *table = new AcTable<JournalLine>(
        std::move(columns),
        {.footer = AcTableFooter{{AcCell::text(QStringLiteral("Total")), std::nullopt, std::nullopt, std::nullopt,
                                  AcCell::amount(money, debits), AcCell::amount(money, credits)}},
         .shrinkWrap = true,
         .noun = QStringLiteral("record"),
         .key = [](const JournalLine &line) { return line.id; }});
    table->setObjectName(QStringLiteral("journalEntryLines"));
    table->setRows(lines);
    return table;
}

// With `edit` set, `reversed` has no effect; it only chooses between the two kinds of clone.
// Nothing happens until both the entry and its lines are in.
void JournalEntryDialog::openPage(bool edit, bool reversed)
{
    if (!m_entry || !m_lines.value())
        return;
    // All that the new page needs is copied into locals before the dialog closes, because this
    // object belongs to the dialog and its members may go with it.
    const JournalEntry entry = *m_entry;
    std::vector<JournalLine> lines = *m_lines.value();
    const QPointer<QWidget> opener = m_opener;
    tk::Ref ref = m_ref;
    closeAcDialog(m_dialog);
    // The pointer turns null when the opener is destroyed; the dialog then just closes, as there
    // is no stack to open a page on.
    if (!opener)
        return;
    ManualJournalScreenParams params = edit ? ManualJournalScreenParams::edit(entry, std::move(lines))
                                            : ManualJournalScreenParams::cloneOf(entry, std::move(lines), reversed);
    pushAcPage(opener, new ManualJournalScreen(ref, std::move(params)));
}

// The dialog stays open while the reversal runs and after a result of false, so the user is back
// at the entry; only true closes it.
QCoro::Task<> JournalEntryDialog::reverse()
{
    if (!m_entry)
        co_return;
    QCoro::Task<bool> reversing = reverseJournal(m_dialog, m_ref, *m_entry);
    const bool reversed = co_await tk::guarded(this, std::move(reversing));
    if (reversed)
        closeAcDialog(m_dialog);
}

// The opener is held in a QPointer because the page may be asked for long after this call, when
// the widget could be gone. Returning only dialog() loses nothing, as the controller is its child.
tk::Future<std::any> showJournalEntry(QWidget *context, const QString &entryId)
{
    const QPointer<QWidget> opener(context);
    return showAcDialog(context, [opener, entryId](tk::Ref ref) -> QWidget * {
        return (new JournalEntryDialog(std::move(ref), entryId, opener))->dialog();
    });
}

} // namespace oz::accounting
