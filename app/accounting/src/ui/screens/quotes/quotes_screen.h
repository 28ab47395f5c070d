#pragma once
// The root page of the Quotes section: every quote of the books under four figures, with tabs
// by state, a search over number, customer and reference, the export of what is listed, and
// the buttons that start a new quote or generate quotes from production tasks.
#include "accounting/src/intents/quote_intents.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/kit/ac_tabs.h"
#include "accounting/src/ui/screens/quotes/quotes_rules.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace oz::accounting {

class AcAsync;
class AcKpiStrip;
class AcPageHeader;
class AcSearchField;
class Lookups;
struct QuoteCellValues;

class QuotesScreen final : public QWidget
{
    Q_OBJECT

public:
    explicit QuotesScreen(tk::Ref ref, QWidget *parent = nullptr);
    ~QuotesScreen() override;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcTable<Quote> *table() const { return m_table; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    // The title of the empty state on show: none while rows are listed.
    [[nodiscard]] std::optional<QString> emptyTitle() const;
    // What "Export" writes: the header and the listed quotes in the books' order.
    [[nodiscard]] std::vector<AcCsvRow> exportRows() const;

    void setState(std::optional<QuoteState> state);
    void setQuery(const QString &text);

private:
    void render();
    [[nodiscard]] std::vector<QWidget *> headerActions();
    [[nodiscard]] QWidget *emptyStates();
    [[nodiscard]] const std::vector<Quote> &quotes() const;
    QCoro::Task<> generateFromTasks();

    tk::Ref m_ref;
    QuotesFilter m_filter;
    std::unique_ptr<Lookups> m_lookups;
    std::shared_ptr<QuoteCellValues> m_values;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures = nullptr;
    AcTabs<std::optional<QuoteState>> *m_stateTabs = nullptr;
    AcSearchField *m_search = nullptr;
    AcAsync *m_async = nullptr;
    AcTable<Quote> *m_table = nullptr;
    QWidget *m_noQuotes = nullptr;
    QWidget *m_noMatches = nullptr;
};

} // namespace oz::accounting
