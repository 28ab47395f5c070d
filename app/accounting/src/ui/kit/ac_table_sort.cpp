/*
 * Works out a table's sort state, row order and count line as plain functions that keep no state
 * of their own. Sorting yields positions into the keys and leaves the keys where they are.
 */
#include "accounting/src/ui/kit/ac_table_sort.h"

#include <algorithm>
#include <numeric>

namespace oz::accounting {

AcSort nextAcSort(AcSort sort, int column)
{
    if (sort.column != column)
        return {.column = column, .ascending = true};
    if (sort.ascending)
        return {.column = column, .ascending = false};
    return {};
}

std::vector<int> acSortedOrder(const std::vector<AcSortKey> &keys, bool ascending)
{
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so rows with equal keys keep the page's order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const AcSortKey &ka = keys[std::size_t(a)];
        const AcSortKey &kb = keys[std::size_t(b)];
        // A row with a key comes before one without, and two without count as equal. Keys 3, none,
        // 1 give the order 2, 0, 1 ascending and 0, 2, 1 descending.
        if (!ka || !kb)
            return ka.has_value() && !kb.has_value();
        return ascending ? *ka < *kb : *kb < *ka;
    });
    return order;
}

QString acPlural(const QString &noun)
{
    static const QString vowels = QStringLiteral("aeiou");
    if (noun.endsWith(QLatin1Char('y')) && !(noun.size() >= 2 && vowels.contains(noun.at(noun.size() - 2))))
        return noun.chopped(1) + QStringLiteral("ies");
    return noun + QLatin1Char('s');
}

QString acCountLine(int count, const QString &noun, const std::optional<QString> &sortLabel)
{
    QString line = QString::number(count) + QLatin1Char(' ') + (count == 1 ? noun : acPlural(noun));
    if (sortLabel)
        line += QStringLiteral(" · sorted by ") + sortLabel->toLower();
    return line;
}

} // namespace oz::accounting
