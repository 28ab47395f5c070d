/*
 * Shows the ledger's recent entries with counters, tabs, a source drop-down and a search field.
 * The page keeps only the filter; entries, counts, totals, money and members come from watched
 * providers. A change in any of the first four runs render, which reads them all again and refills
 * the counters, the drop-down and the table. Tabs and source change the filter and render too,
 * while typing in the search refilters the rows alone. Row taps, row actions and the buttons lead
 * on to the entry dialog, a new manual journal or a report.
 */
#include "accounting/src/ui/screens/journals_screen/journals_screen.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/ledger_providers.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_empty_state.h"
#include "accounting/src/ui/kit/ac_filter_bar.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_routes.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/journal_entry_actions.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_columns.h"
#include "accounting/src/ui/screens/journals_screen/journal_entry_dialog.h"
#include "accounting/src/ui/screens/journals_screen/journal_report_screen.h"
#include "accounting/src/ui/screens/journals_screen/manual_journal_screen.h"

#include <toolkit/async/launch.h>

#include <QLineEdit>
#include <QListView>
#include <QPointer>

namespace oz::accounting {
namespace {

// entries() returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<JournalEntry> &noJournalEntries()
{
    static const std::vector<JournalEntry> none;
    return none;
}

// The first item carries no source, which is the same value as an unset filter, so it is the one
// selected at the start. Entries from two sources give three items.
std::vector<std::pair<std::optional<JournalSource>, QString>> journalSourceItems(const std::vector<JournalEntry> &entries)
{
    std::vector<std::pair<std::optional<JournalSource>, QString>> items{{std::nullopt, QStringLiteral("All sources")}};
    for (const JournalSource source : presentSources(entries))
        items.emplace_back(source, label(source));
    return items;
}

// The member pointer picks which count to show, so all four counters share one rule for the time
// before the counts arrive: an ellipsis rather than a misleading 0.
QString journalCount(const std::optional<EntryCounts> &counts, qint64 EntryCounts::*count)
{
    return counts ? QString::number((*counts).*count) : QStringLiteral("…");
}

} // namespace

JournalsScreen::JournalsScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_values(std::make_shared<JournalEntryCellValues>())
{
    setObjectName(QStringLiteral("journalsScreen"));
    auto *create = acButton(QStringLiteral("New journal entry"), ButtonRole::primary,
                                [this] { (void)pushAcPage(this, new ManualJournalScreen(m_ref)); });
    create->setObjectName(QStringLiteral("newJournalEntry"));
    create->setKitIcon(acKitIcon(AcIcon::plus));
    m_header = new AcPageHeader(
        {.title = QStringLiteral("Journal entries"),
         .subtitle = QStringLiteral("The general ledger, entry by entry. Posted entries are never edited – they are reversed."),
         .actions = {create}});
    m_counters = new AcKpiStrip;
    m_tabs = new AcPivotTabs<bool>({{false, QStringLiteral("All entries")}, {true, QStringLiteral("Manual journals")}},
                                   [this](const bool &manualOnly) { setManualOnly(manualOnly); });
    auto *report = acButton(QStringLiteral("Run report"), ButtonRole::secondary, [this] { tk::launch(this, runJournalReport(this)); });
    report->setObjectName(QStringLiteral("runJournalReport"));
    report->setKitIcon(acKitIcon(AcIcon::chart));
    report->setButtonSize(ButtonSize::small);
    m_tabs->setTrailing(report);
    // Starts with "All sources" alone; render fills in the sources found once there are entries.
    m_source = new AcDropdown<std::optional<JournalSource>>(
        {.value = std::optional<JournalSource>(),
         .items = journalSourceItems({}),
         .onChanged = [this](const std::optional<JournalSource> &source) { setSource(source); }});
    m_source->setObjectName(QStringLiteral("journalSource"));
    m_source->setFixedWidth(220);
    m_search = new AcSearchField(QStringLiteral("Entry number or narration"), 260, [this](const QString &text) { setQuery(text); });
    // The table's callbacks hold a guarded pointer instead of this, so a call that comes after the
    // page is gone does nothing or returns no actions.
    QPointer<JournalsScreen> alive(this);
    // The columns share m_values with the page. render changes its contents in place, and the
    // cells pick up new money and totals without the columns being rebuilt.
    m_table = new AcTable<JournalEntry>(
        journalEntryColumns(m_values),
        {.onTap = [alive](const JournalEntry &entry) {
             if (alive)
                 (void)showJournalEntry(alive, entry.id);
         },
         .actions = [alive](const JournalEntry &entry) {
             return alive ? journalEntryActions(alive, alive->m_ref, entry) : std::vector<AcRowAction>{};
         },
         .empty = acEmptyState(AcIcon::document, QStringLiteral("No journal entries"),
                                   QStringLiteral("Posting invoices, bills, payments and journals fills the ledger.")),
         .dimmed = [](const JournalEntry &entry) { return entry.status == EntryStatus::voided; },
         .noun = QStringLiteral("entry"),
         .key = [](const JournalEntry &entry) { return entry.id; }});
    m_table->setObjectName(QStringLiteral("journalEntriesTable"));
    m_async = new AcAsync;

    acListPage(this, {m_header, m_counters, m_tabs, new AcFilterBar({m_source, m_search})}, m_async);

    m_tabs->setSelected(m_filter.manualOnly);
    // The watches come last because render touches the counters, the drop-down, the table and
    // m_async, which must all exist by then. The providers may deliver in any order, since render
    // reads the current state of each one itself.
    m_ref.watch(journalEntriesProvider, this, [this](const auto &) { render(); });
    m_ref.watch(entryCountsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(journalTotalsProvider, this, [this](const auto &) { render(); });
    m_ref.watch(moneyProvider, this, [this](const auto &) { render(); });
    // Members go straight to the table; nothing else on the page depends on them, so no full
    // render is needed.
    m_ref.watch(membersByNameProvider, this, [this](const tk::AsyncValue<QHash<QString, Member>> &members) { m_table->setMembers(members); });
}

JournalsScreen::~JournalsScreen() = default;

// Reached from the tabs and from the "Manual journals" counter, which is why the tab is set here
// as well. The source is cleared because its drop-down is hidden on the manual tab: a source left
// over from "All entries" would combine with the manual filter and empty the table with no visible
// cause.
void JournalsScreen::setManualOnly(bool manualOnly)
{
    m_filter.manualOnly = manualOnly;
    m_filter.source.reset();
    m_tabs->setSelected(manualOnly);
    render();
}

void JournalsScreen::setSource(std::optional<JournalSource> source)
{
    m_filter.source = source;
    render();
}

// Refilters the rows without a full render, as the counters and the source list do not depend on
// the query.
void JournalsScreen::setQuery(const QString &text)
{
    // Lowered once here because filteredEntries lowers only the entries' text and expects the
    // query ready.
    m_filter.query = text.toLower();
    // Writes to the field only when the text came from elsewhere. Setting it on each keystroke
    // would throw the cursor to the end while the user edits in the middle.
    if (m_search->input()->text() != text)
        m_search->input()->setText(text);
    m_table->setRows(filteredEntries(entries(), m_filter));
}

// Gives an empty list while there is no loaded value, so callers need no separate case for loading
// or failure.
const std::vector<JournalEntry> &JournalsScreen::entries() const
{
    const auto &loaded = m_ref.read(journalEntriesProvider);
    return loaded.value() ? *loaded.value() : noJournalEntries();
}

// Safe to repeat at any time: it derives everything from the providers and m_filter. The counters
// describe the whole ledger and ignore the filter; only the table rows follow it.
void JournalsScreen::render()
{
    const std::vector<JournalEntry> &all = entries();
    const auto &counted = m_ref.read(entryCountsProvider);
    const std::optional<EntryCounts> counts = counted.value() ? std::optional(*counted.value()) : std::nullopt;
    // Stored before the rows are set, so that cells drawn from here on use the new money and
    // totals.
    m_values->money = m_ref.read(moneyProvider);
    m_values->totals = m_ref.read(journalTotalsProvider);
    m_counters->setItems({{.label = QStringLiteral("Entries"),
                           .value = journalCount(counts, &EntryCounts::total),
                           .note = entriesCaption(counts, all.size())},
                          {.label = QStringLiteral("This month"),
                           .value = journalCount(counts, &EntryCounts::thisMonth),
                           .note = thisMonthCaption(today())},
                          {.label = QStringLiteral("Manual journals"),
                           .value = journalCount(counts, &EntryCounts::manual),
                           .note = QStringLiteral("Entered by hand"),
                           .onTap = [this] { setManualOnly(true); }},
                          {.label = QStringLiteral("Reversed"),
                           .value = journalCount(counts, &EntryCounts::reversed),
                           .note = QStringLiteral("Corrected by reversal")}});
    m_source->setVisible(!m_filter.manualOnly);
    // The choices come from all loaded entries, not the filtered ones; otherwise picking one
    // source would remove the others from the list.
    m_source->setItems(journalSourceItems(all), m_filter.source);
    m_table->setRows(filteredEntries(all, m_filter));
    m_table->body()->viewport()->update(); // the totals or the money may have changed the cells
    // The async view gets the provider's whole state, not just its value, and for loaded entries
    // it is handed the one table built in the constructor.
    m_async->render(m_ref.read(journalEntriesProvider), [this](const auto &) { return m_table; });
}

} // namespace oz::accounting
