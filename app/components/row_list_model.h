#pragma once
// The list model of every list, board lane and table of the UI whose rows are records the state
// layer shares: it holds the rows a page last rendered and, given the next ones, tells its views
// only what changed, matched by each row's identity. Rows that left are removed, new rows are
// inserted, rows that moved are moved by a layout change, and a row whose record changed is
// repainted; the scroll position, the selection and the current row survive, which a reset
// would lose. Views paint rows with a delegate that reads the row itself:
//
//   RowListModel<TaskRow, QString> model([](const TaskRow &task) { return task.id; });
//   model.setRows(state.tasks);                            // from the page's watch of a holder
//   const TaskRow *task = RowListModel<TaskRow, QString>::rowAt(index); // in the delegate
//
// `Row` is copied into the model; records shared by pointer (or implicitly shared) are cheap to
// copy. `Same` tells whether two rows of one identity look alike; when it says no the row is
// repainted. Identities must be unique within one list.
#include <QAbstractListModel>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace oz {

template <typename Row, typename Key, typename Same = std::equal_to<Row>>
class RowListModel : public QAbstractListModel
{
public:
    using KeyOf = std::function<Key(const Row &)>;
    using TextOf = std::function<QString(const Row &)>;

    // `textOf` gives a row's display and accessible text, for views that read text (screen
    // readers, tests, type-ahead search); a painted delegate reads the row itself.
    explicit RowListModel(KeyOf keyOf, TextOf textOf = {}, QObject *parent = nullptr)
        : QAbstractListModel(parent)
        , m_keyOf(std::move(keyOf))
        , m_textOf(std::move(textOf))
    {
    }

    [[nodiscard]] const std::vector<Row> &rows() const { return m_rows; }
    [[nodiscard]] const Row *rowAt(int row) const
    {
        return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)] : nullptr;
    }
    // The row behind an index of a view over this model, nullptr for any other index.
    [[nodiscard]] static const Row *rowAt(const QModelIndex &index)
    {
        const auto *model = dynamic_cast<const RowListModel *>(index.model());
        return model ? model->rowAt(index.row()) : nullptr;
    }
    [[nodiscard]] Key keyOf(const Row &row) const { return m_keyOf(row); }
    [[nodiscard]] std::optional<int> rowOf(const Key &key) const
    {
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (m_keyOf(m_rows[i]) == key)
                return int(i);
        }
        return std::nullopt;
    }
    [[nodiscard]] QModelIndex indexOf(const Key &key) const
    {
        const std::optional<int> row = rowOf(key);
        return row ? index(*row) : QModelIndex();
    }

    // Makes `next` the rows, telling the views the removals, moves, insertions and changes
    // that turn the current rows into it.
    void setRows(std::vector<Row> next)
    {
        std::unordered_map<Key, std::size_t> nextPlace;
        nextPlace.reserve(next.size());
        for (std::size_t i = 0; i < next.size(); ++i)
            nextPlace.emplace(m_keyOf(next[i]), i);
        removeRowsNotIn(nextPlace);
        orderAsIn(nextPlace);
        insertAndUpdate(std::move(next));
    }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        const Row *row = rowAt(index.row());
        if (!row || !m_textOf || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
            return {};
        return m_textOf(*row);
    }

private:
    // Removes, in runs from the end, the rows whose identity `next` does not hold.
    void removeRowsNotIn(const std::unordered_map<Key, std::size_t> &next)
    {
        int end = int(m_rows.size());
        while (end > 0) {
            if (next.contains(m_keyOf(m_rows[std::size_t(end - 1)]))) {
                --end;
                continue;
            }
            int first = end - 1;
            while (first > 0 && !next.contains(m_keyOf(m_rows[std::size_t(first - 1)])))
                --first;
            beginRemoveRows({}, first, end - 1);
            m_rows.erase(m_rows.begin() + first, m_rows.begin() + end);
            endRemoveRows();
            end = first;
        }
    }

    // Puts the remaining rows in the order `next` has them, as one layout change that carries
    // the views' selection and current row along; nothing is told when the order holds.
    void orderAsIn(const std::unordered_map<Key, std::size_t> &next)
    {
        std::vector<std::size_t> place(m_rows.size());
        for (std::size_t i = 0; i < m_rows.size(); ++i)
            place[i] = next.at(m_keyOf(m_rows[i]));
        if (std::is_sorted(place.begin(), place.end()))
            return;
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<std::size_t> order(m_rows.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return place[a] < place[b]; });
        std::vector<int> newRowOf(m_rows.size());
        std::vector<Row> reordered;
        reordered.reserve(m_rows.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            newRowOf[order[i]] = int(i);
            reordered.push_back(std::move(m_rows[order[i]]));
        }
        m_rows = std::move(reordered);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex &index : before)
            after.append(index.row() < int(newRowOf.size()) ? this->index(newRowOf[std::size_t(index.row())])
                                                            : QModelIndex());
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

    // With the rows already a subsequence of `next` in its order: inserts the missing runs and
    // repaints the runs of rows whose record changed.
    void insertAndUpdate(std::vector<Row> next)
    {
        const Same same;
        std::size_t at = 0;
        int changedFirst = -1;
        auto flushChanged = [&](int end) {
            if (changedFirst >= 0)
                emit dataChanged(index(changedFirst), index(end - 1));
            changedFirst = -1;
        };
        for (std::size_t i = 0; i < next.size();) {
            if (at < m_rows.size() && m_keyOf(m_rows[at]) == m_keyOf(next[i])) {
                if (!same(m_rows[at], next[i])) {
                    m_rows[at] = std::move(next[i]);
                    if (changedFirst < 0)
                        changedFirst = int(at);
                } else {
                    flushChanged(int(at));
                }
                ++at;
                ++i;
                continue;
            }
            flushChanged(int(at));
            // A run of new rows up to the next row already held (or the end).
            std::size_t runEnd = i + 1;
            while (runEnd < next.size() && (at >= m_rows.size() || !(m_keyOf(m_rows[at]) == m_keyOf(next[runEnd]))))
                ++runEnd;
            beginInsertRows({}, int(at), int(at + (runEnd - i)) - 1);
            m_rows.insert(m_rows.begin() + std::ptrdiff_t(at), std::make_move_iterator(next.begin() + std::ptrdiff_t(i)),
                          std::make_move_iterator(next.begin() + std::ptrdiff_t(runEnd)));
            endInsertRows();
            at += runEnd - i;
            i = runEnd;
        }
        flushChanged(int(at));
    }

    KeyOf m_keyOf;
    TextOf m_textOf;
    std::vector<Row> m_rows;
};

} // namespace oz
