#pragma once
// The root page of the Journal entries section: the general ledger entry by entry, newest as the
// server sends them, under four counters, with a tab for manual journals, a drop-down of the
// sources present, a search over number and narration and the report runner. A row opens its
// entry; its menu holds what can be done with the entry. Nothing is posted from here.
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_pivot_tabs.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/journals_screen/journals_rules.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcPageHeader;
class AcSearchField;
struct JournalEntryCellValues;

class JournalsScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit JournalsScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~JournalsScreen() override;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *counters() const { return m_counters; }
    [[nodiscard]] AcPivotTabs<bool> *tabs() const { return m_tabs; }
    [[nodiscard]] AcDropdown<std::optional<JournalSource>> *sourceChoice() const { return m_source; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    [[nodiscard]] AcAsync *body() const { return m_async; }
    [[nodiscard]] AcTable<JournalEntry> *table() const { return m_table; }
    [[nodiscard]] const JournalsFilter &filter() const { return m_filter; }

    // Choosing a tab clears the source.
    void setManualOnly(bool manualOnly);
    void setSource(std::optional<JournalSource> source);
    void setQuery(const QString &text);

private:
    void render();
    [[nodiscard]] const std::vector<JournalEntry> &entries() const;

    tk::Ref m_ref;
    JournalsFilter m_filter;
    std::shared_ptr<JournalEntryCellValues> m_values;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_counters = nullptr;
    AcPivotTabs<bool> *m_tabs = nullptr;
    AcDropdown<std::optional<JournalSource>> *m_source = nullptr;
    AcSearchField *m_search = nullptr;
    AcAsync *m_async = nullptr;
    AcTable<JournalEntry> *m_table = nullptr;
};

} // namespace oz::accounting
