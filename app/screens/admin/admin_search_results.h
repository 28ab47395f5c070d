#pragma once
// The rows of the dashboard's search as a list model: for each group a head row (its name and
// the number of its hits), then one row per hit. A keystroke hands in the new hits at once; the
// delegate reads the rows through `rowAt`, and the highlight is worked out only for the rows
// painted.
#include "screens/admin/admin_dashboard_rules.h"

#include <QAbstractListModel>

#include <optional>
#include <vector>

namespace oz {

struct AdminSearchRow {
    // For a head row, its group's first hit; for a hit row, the hit.
    int hit = 0;
    // Hits in the group: set on head rows only, 0 on hit rows.
    int groupCount = 0;
    bool firstInGroup = false;
    bool lastInGroup = false;

    [[nodiscard]] bool isHead() const { return groupCount > 0; }
};

class AdminSearchResults final : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setResults(const QString &query, std::vector<AdminSearchHit> hits);

    [[nodiscard]] const QString &query() const { return m_query; }
    [[nodiscard]] int hitCount() const { return int(m_hits.size()); }
    [[nodiscard]] const AdminSearchRow *rowAt(int row) const;
    [[nodiscard]] const AdminSearchHit &hitOf(const AdminSearchRow &row) const { return m_hits[size_t(row.hit)]; }
    // The marked run of a hit row's title; nothing for a head row or a title without the query.
    [[nodiscard]] std::optional<AdminHighlight> highlightAt(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    // The group name of a head row, the title of a hit row.
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QString m_query;
    std::vector<AdminSearchHit> m_hits;
    std::vector<AdminSearchRow> m_rows;
};

} // namespace oz
