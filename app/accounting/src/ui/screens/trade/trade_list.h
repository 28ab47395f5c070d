#pragma once
// The root page of a section of trade documents (Sales, Purchases, Quotes, Purchase orders): the
// header with "Export" and the kind's buttons, four figures over the whole list, the kind's tabs
// beside a search, and the table of what they let through, over a model with painted rows so
// that thousands of documents scroll as one. While it lists nothing, it says whether the books
// hold none yet or none match. The tab or the search changing redraws only the rows, from what
// the last render kept.
//
// A kind's page derives from TradeListOf<Record, Filter> over its list's provider, gives its
// TradeListLook, makes its table and its tabs (filterTabs), calls layOut() and, last in its
// constructor, followList():
//
//   class QuotesScreen final : public TradeListOf<Quote, QuotesFilter, SalesDocumentMap> { … };
#include "accounting/src/data/dates.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/providers/lookups.h"
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_csv.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_tab_item.h"
#include "accounting/src/ui/kit/ac_table.h"
#include "accounting/src/ui/screens/trade/trade_columns.h"

#include <toolkit/state/ref.h>
#include <toolkit/state/stream_provider.h>

#include <QListView>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace oz::accounting {

class AcPageHeader;
class AcSearchField;

struct TradeListLook {
    // The page's name.
    QString name;
    QString title;
    QString subtitle;
    QString searchHint;
    AcIcon icon = AcIcon::document;
    // While nothing is listed: the books hold none yet, or none match the tabs and the search.
    QString noneTitle;
    QString noneBody;
    QString noneName;
    QString noMatchTitle;
    QString noMatchName;
    // "Export": the button's name and the file it suggests.
    QString exportName;
    QString exportFile;
};

// A list's figures while it loads: no values, no tones.
void tradeFiguresLoading(std::vector<AcKpi> &kpis);

class TradeList : public QWidget
{
    Q_OBJECT
public:
    ~TradeList() override = default;

    [[nodiscard]] AcPageHeader *header() const { return m_header; }
    [[nodiscard]] AcKpiStrip *figures() const { return m_figures; }
    [[nodiscard]] AcSearchField *search() const { return m_search; }
    [[nodiscard]] AcAsync *body() const { return m_async; }
    // The title of the empty state on show: none while rows are listed.
    [[nodiscard]] std::optional<QString> emptyTitle() const
    {
        if (!listsNothing())
            return std::nullopt;
        return holdsNone() ? m_look.noneTitle : m_look.noMatchTitle;
    }
    // What "Export" writes: the header and the listed rows in the books' order.
    [[nodiscard]] virtual std::vector<AcCsvRow> exportRows() const = 0;

    void setQuery(const QString &text);

protected:
    TradeList(tk::Ref ref, TradeListLook look, QWidget *parent);

    [[nodiscard]] const tk::Ref &ref() const { return m_ref; }
    [[nodiscard]] const Lookups &lookups() const { return *m_lookups; }
    // The books' currency, followed by followList().
    [[nodiscard]] Money money() const { return m_ref.read(moneyProvider); }
    // The search as typed, lower-cased.
    [[nodiscard]] const QString &query() const { return m_query; }
    // What the table shows in place of no rows; taken over by the table.
    [[nodiscard]] QWidget *emptyStates() const { return m_empty; }
    // The page: the header ("Export", then `actions`), the figures, `above` (none: nothing) and
    // the filter bar of `tabs` and the search, over the body that shows the table once the list
    // has loaded.
    void layOut(std::vector<QWidget *> actions, QWidget *above, std::vector<QWidget *> tabs);
    // Which empty state shows while nothing is listed.
    void showEmpty(bool noneInBooks);

    // The books' lists changed: the figures, the cells and the rows.
    virtual void render() = 0;
    // The tabs or the search changed: only the rows.
    virtual void refilter() = 0;
    [[nodiscard]] virtual bool listsNothing() const = 0;
    [[nodiscard]] virtual bool holdsNone() const = 0;

private:
    tk::Ref m_ref;
    TradeListLook m_look;
    std::unique_ptr<Lookups> m_lookups;
    QString m_query;
    AcPageHeader *m_header = nullptr;
    AcKpiStrip *m_figures;
    AcSearchField *m_search;
    AcAsync *m_async;
    QWidget *m_empty;
    QWidget *m_none;
    QWidget *m_noMatch;
};

// What a list reads of the books' other documents (the invoice a quote became, an order's bills):
// the sales or the purchases, kept as the kind keeps them.
template<class Documents>
struct TradeListBeside {
    bool sales = false;
    Documents (*keep)(const std::vector<TradeDocument> &documents) = nullptr;
};

// `Filter`: what the tabs choose, with the search's `query`; `Documents`: what the cells read of
// other documents (TradeCellValues).
template<class Record, class Filter, class Documents = std::monostate>
class TradeListOf : public TradeList
{
public:
    [[nodiscard]] AcTable<Record> *table() const { return m_table; }
    // What the tabs and the search let through now.
    [[nodiscard]] const Filter &filter() const { return m_filter; }

protected:
    using Provider = tk::StreamProvider<std::vector<Record>>;
    using Values = TradeCellValues<Documents>;

    TradeListOf(tk::Ref ref, TradeListLook look, Provider provider, QWidget *parent, TradeListBeside<Documents> beside = {})
        : TradeList(std::move(ref), std::move(look), parent), m_provider(std::move(provider)), m_beside(beside)
    {
    }

    // The figures over the list, as the books stand; `loading` until the list and the documents
    // it reads beside have come.
    virtual void showFigures(bool loading) = 0;
    // What `filter` lets through out of records(), in the books' order.
    [[nodiscard]] virtual std::vector<Record> passing(const Filter &filter) const = 0;

    // Tabs over `items` that choose the filter's `field`, selected as it stands.
    template<class Tabs, class Value>
    Tabs *filterTabs(const std::vector<AcTabItem<Value>> &items, Value Filter::*field)
    {
        auto *tabs = new Tabs(items, [this, field](const Value &value) { choose(field, value); });
        tabs->setSelected(m_filter.*field);
        m_showChoice.push_back([this, tabs, field] { tabs->setSelected(m_filter.*field); });
        return tabs;
    }
    // Chooses `value` for the filter's `field`, as its tab or a figure's tap does: the tabs show
    // it and the rows follow.
    template<class Value>
    void choose(Value Filter::*field, Value value)
    {
        m_filter.*field = std::move(value);
        for (const std::function<void()> &show : m_showChoice)
            show();
        refilter();
    }

    // The whole list, empty until it has loaded.
    [[nodiscard]] const std::vector<Record> &records() const
    {
        static const std::vector<Record> none;
        const auto &loaded = ref().read(m_provider);
        return loaded.value() ? *loaded.value() : none;
    }
    [[nodiscard]] bool listLoaded() const { return ref().read(m_provider).value() != nullptr; }

    // What the cells read, shared with the columns.
    [[nodiscard]] const std::shared_ptr<Values> &values() const { return m_values; }
    // The books' lists changed: the cells read them as they are now, then the figures and the
    // rows are shown again.
    void render() final
    {
        m_values->money = money();
        m_values->contacts = lookups().contactMap();
        m_values->today = today();
        bool loading = !listLoaded();
        if (m_beside.keep) {
            const auto &documents = ref().read(documentsProvider(m_beside.sales));
            m_values->documents = documents.value() ? m_beside.keep(*documents.value()) : Documents{};
            loading = loading || !documents.value();
        }
        showFigures(loading);
        refilter();
        showLoaded();
    }

    // Renders now, and again whenever the list, the documents beside or the books' currency changes.
    void followList()
    {
        if (m_beside.keep)
            ref().watch(documentsProvider(m_beside.sales), this, [this](const auto &) { render(); });
        ref().watch(m_provider, this, [this](const auto &) { render(); });
        ref().watch(moneyProvider, this, [this](const auto &) { render(); });
    }

    // The kind's table, named `name`, showing the list's empty states while it lists nothing.
    AcTable<Record> *makeTable(std::vector<AcColumn<Record>> columns, AcTableOptions<Record> options, const QString &name)
    {
        options.empty = emptyStates();
        if constexpr (requires(const Record &record) { record.id; })
            if (!options.key)
                options.key = [](const Record &record) { return record.id; };
        m_table = new AcTable<Record>(std::move(columns), std::move(options));
        m_table->setObjectName(name);
        return m_table;
    }

    // The cells are drawn again (the contacts, the money, the documents beside may have changed
    // them), and the body follows the list's load.
    void showLoaded()
    {
        m_table->body()->viewport()->update();
        body()->render(ref().read(m_provider), [this](const auto &) { return m_table; });
    }

    void refilter() final
    {
        m_filter.query = query();
        m_table->setRows(passing(m_filter));
        showEmpty(records().empty());
    }

    [[nodiscard]] bool listsNothing() const override { return m_table->rows().empty(); }
    [[nodiscard]] bool holdsNone() const override { return records().empty(); }

private:
    Provider m_provider;
    TradeListBeside<Documents> m_beside;
    Filter m_filter;
    // Each tab row selects the filter's value again.
    std::vector<std::function<void()>> m_showChoice;
    std::shared_ptr<Values> m_values = std::make_shared<Values>();
    AcTable<Record> *m_table = nullptr;
};

} // namespace oz::accounting
