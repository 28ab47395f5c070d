/*
 * Flattens grouped search hits into the rows of a list view. `setResults` is the sole writer, and
 * `rowAt` is the bounds check that `highlightAt` and `data` go through. Rows hold indices into
 * `m_hits`, so both vectors must change together inside one model reset.
 */
#include "screens/admin/admin_search_results.h"

namespace oz {

void AdminSearchResults::setResults(const QString &query, std::vector<AdminSearchHit> hits)
{
    beginResetModel();
    m_query = query;
    m_hits = std::move(hits);
    m_rows.clear();
    m_rows.reserve(m_hits.size() + 4);
    // The passes already put the hits in group order; a group is a run of equal names.
    for (size_t start = 0; start < m_hits.size();) {
        size_t end = start + 1;
        while (end < m_hits.size() && m_hits[end].group == m_hits[start].group)
            ++end;
        // Hits in groups A, A, B give five rows: head A with count 2, its two hits, head B with
        // count 1, and one hit that is both first and last in its group.
        m_rows.push_back({.hit = int(start), .groupCount = int(end - start)});
        for (size_t i = start; i < end; ++i)
            m_rows.push_back({.hit = int(i), .firstInGroup = i == start, .lastInGroup = i + 1 == end});
        start = end;
    }
    endResetModel();
}

const AdminSearchRow *AdminSearchResults::rowAt(int row) const
{
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[size_t(row)] : nullptr;
}

std::optional<AdminHighlight> AdminSearchResults::highlightAt(int row) const
{
    const AdminSearchRow *found = rowAt(row);
    if (!found || found->isHead())
        return std::nullopt;
    return adminHighlight(hitOf(*found).title, m_query);
}

int AdminSearchResults::rowCount(const QModelIndex &parent) const
{
    // Rows of a flat list have no children, so a valid parent answers 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AdminSearchResults::data(const QModelIndex &index, int role) const
{
    const AdminSearchRow *row = rowAt(index.row());
    if (!row || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return {};
    const AdminSearchHit &hit = hitOf(*row);
    return row->isHead() ? hit.group : hit.title;
}

} // namespace oz
