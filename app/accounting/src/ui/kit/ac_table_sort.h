#pragma once
// The rules of an accounting table that need no widget: the sort a header click leads to, the
// order of the shown rows under a sort, and the count line under the rows. A table keeps its
// sort by column position across new rows; the page's own list is never reordered.
//
//   m_sort = nextAcSort(m_sort, column);
//   const std::vector<int> shown = acSortedOrder(keys, m_sort.ascending);
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>
#include <vector>

namespace oz::accounting {

// What a sortable column sorts by; none sorts last whichever the direction. Values of one
// column are of one kind; texts compare by character code (capitals first).
using AcSortValue = std::variant<qint64, double, QString, QDate, QDateTime>;
using AcSortKey = std::optional<AcSortValue>;

struct AcSort {
    std::optional<int> column; // none: the page's order
    bool ascending = true;

    friend bool operator==(const AcSort &, const AcSort &) = default;
};

// A click on the header of `column`: ascending, then descending, then the page's order again.
[[nodiscard]] AcSort nextAcSort(AcSort sort, int column);

// The positions of the keys' rows in shown order: by key, rows without a key last both ways.
[[nodiscard]] std::vector<int> acSortedOrder(const std::vector<AcSortKey> &keys, bool ascending);

// "entry" gives "entries", "day" "days", "stock item" "stock items".
[[nodiscard]] QString acPlural(const QString &noun);

// "12 documents · sorted by total", "1 record": `sortLabel` is the sort column's label.
[[nodiscard]] QString acCountLine(int count, const QString &noun, const std::optional<QString> &sortLabel);

} // namespace oz::accounting
