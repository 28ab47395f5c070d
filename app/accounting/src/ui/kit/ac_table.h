#pragma once
// The table of every accounting list, register and report: the page gives its columns once and
// its rows whenever they change, and the table shows them in its own sort (kept across new
// rows) without changing the page's list. Rows live in a RowListModel in shown order; the
// delegate asks the columns for a row's cells only when it paints it, so a list of thousands
// costs only the rows in view. A row type needs operator== (a changed row repaints); `key`
// names a row's identity, so a reload keeps the scroll and moves rows rather than repainting
// all, and defaults to the row's place in the page's list.
//
//   auto *table = new AcTable<TradeDocument>(columns, {.onTap = [this](const TradeDocument &d) { open(d.id); },
//                                                      .noun = QStringLiteral("document"),
//                                                      .key = [](const TradeDocument &d) { return d.id; }});
//   table->setRows(documents);             // from the page's watch of documentsProvider
//
// A row menu that must be fetched first (the order behind a row) is `laterActions`: the menu
// opens when the list comes, if the table is still there and no later right click asked again.
#include "accounting/src/ui/kit/ac_table_view.h"
#include "components/row_list_model.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

template <typename Row>
struct AcTableOptions {
    std::function<void(const Row &)> onTap;                      // a click on a row
    std::function<std::vector<AcRowAction>(const Row &)> actions; // the row menu of a right click
    std::function<QCoro::Task<std::vector<AcRowAction>>(Row)> laterActions; // in place of `actions`
    std::optional<AcTableFooter> footer;
    QWidget *empty = nullptr; // shown instead of no rows; taken over
    bool shrinkWrap = false;
    std::function<bool(const Row &)> dimmed; // drawn at half opacity
    bool showCount = true;
    QString noun = QStringLiteral("record");
    std::function<QString(const Row &)> key;
};

template <typename Row>
class AcTable final : public AcTableView
{
public:
    explicit AcTable(std::vector<AcColumn<Row>> columns, AcTableOptions<Row> options = {}, QWidget *parent = nullptr)
        : AcTableView(shapeOf(columns, options), parent), m_columns(std::move(columns)), m_options(std::move(options)),
          m_model([](const Shown &shown) { return shown.key; })
    {
        setModel(&m_model);
    }

    // The page's rows in its order; shown in the table's sort.
    void setRows(std::vector<Row> rows)
    {
        m_rows = std::move(rows);
        resort();
    }

    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }
    // The row shown at `shownRow`, nullptr past the end.
    [[nodiscard]] const Row *shownRow(int shownRow) const
    {
        const Shown *shown = m_model.rowAt(shownRow);
        return shown ? &shown->row : nullptr;
    }

protected:
    [[nodiscard]] std::vector<AcCell> cellsAt(int shownRow) const override
    {
        std::vector<AcCell> cells;
        const Row *row = this->shownRow(shownRow);
        if (!row)
            return cells;
        cells.reserve(m_columns.size());
        for (const AcColumn<Row> &column : m_columns)
            cells.push_back(column.cell ? column.cell(*row) : AcCell::dash());
        return cells;
    }

    [[nodiscard]] bool dimmedAt(int shownRow) const override
    {
        const Row *row = this->shownRow(shownRow);
        return row && m_options.dimmed && m_options.dimmed(*row);
    }

    void tapped(int shownRow) override
    {
        if (const Row *row = this->shownRow(shownRow); row && m_options.onTap)
            m_options.onTap(Row(*row)); // a copy: the tap may replace the rows
    }

    void tappedCell(int shownRow, int column) override
    {
        const Row *row = this->shownRow(shownRow);
        if (row && column >= 0 && column < int(m_columns.size()) && m_columns[std::size_t(column)].onTap)
            m_columns[std::size_t(column)].onTap(Row(*row)); // a copy: the tap may replace the rows
    }

    [[nodiscard]] std::vector<AcRowAction> actionsAt(int shownRow) override
    {
        const Row *row = this->shownRow(shownRow);
        return row && m_options.actions ? m_options.actions(*row) : std::vector<AcRowAction>{};
    }

    [[nodiscard]] QCoro::Task<std::vector<AcRowAction>> actionsLaterAt(int shownRow) override
    {
        const Row *row = this->shownRow(shownRow);
        return row && m_options.laterActions ? m_options.laterActions(Row(*row)) : acNoRowActions();
    }

    void resort() override
    {
        std::vector<int> order;
        const std::optional<int> column = sort().column;
        if (column && *column < int(m_columns.size()) && m_columns[std::size_t(*column)].sortKey) {
            const auto &sortKey = m_columns[std::size_t(*column)].sortKey;
            std::vector<AcSortKey> keys;
            keys.reserve(m_rows.size());
            for (const Row &row : m_rows)
                keys.push_back(sortKey(row));
            order = acSortedOrder(keys, sort().ascending);
        } else {
            order.resize(m_rows.size());
            for (std::size_t i = 0; i < order.size(); ++i)
                order[i] = int(i);
        }
        std::vector<Shown> shown;
        shown.reserve(order.size());
        for (const int place : order) {
            const Row &row = m_rows[std::size_t(place)];
            shown.push_back({m_options.key ? m_options.key(row) : QString::number(place), row});
        }
        m_model.setRows(std::move(shown));
        rowsShown(int(m_rows.size()));
    }

private:
    struct Shown {
        QString key;
        Row row;
        friend bool operator==(const Shown &, const Shown &) = default;
    };

    [[nodiscard]] static AcTableShape shapeOf(const std::vector<AcColumn<Row>> &columns, const AcTableOptions<Row> &options)
    {
        AcTableShape shape{.tappable = bool(options.onTap),
                           .hasActions = bool(options.actions) || bool(options.laterActions),
                           .actionsLater = bool(options.laterActions),
                           .footer = options.footer,
                           .empty = options.empty,
                           .shrinkWrap = options.shrinkWrap,
                           .showCount = options.showCount,
                           .noun = options.noun};
        for (const AcColumn<Row> &column : columns)
            shape.columns.push_back(column.look());
        return shape;
    }

    std::vector<AcColumn<Row>> m_columns;
    AcTableOptions<Row> m_options;
    std::vector<Row> m_rows;
    RowListModel<Shown, QString> m_model;
};

} // namespace oz::accounting
