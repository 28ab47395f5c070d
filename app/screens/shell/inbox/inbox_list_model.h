#pragma once
// The inbox feed as rows of a list view: one row per held activity, newest first, then one
// footer row (loading older, nothing, or the end of the inbox). A change that keeps the same
// activities in the same order only repaints the rows that changed, so the reader's place and
// the pointer's row survive a mark-seen.
#include "core/models/inbox_item.h"

#include <QAbstractListModel>

#include <vector>

namespace oz {

enum class InboxFooter { nothing, loadingOlder, endOfInbox };

class InboxListModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { ActivityIdRole = Qt::UserRole + 1, TaskIdRole, SeenRole, TaskNameRole, FooterRole };

    explicit InboxListModel(QObject *parent = nullptr);

    void setItems(std::vector<InboxItem> items);
    void setFooter(InboxFooter footer);

    [[nodiscard]] const std::vector<InboxItem> &items() const { return m_items; }
    [[nodiscard]] InboxFooter footer() const { return m_footer; }
    // The item of `row`, nullptr for the footer row.
    [[nodiscard]] const InboxItem *itemAt(int row) const;
    [[nodiscard]] int footerRow() const { return int(m_items.size()); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    std::vector<InboxItem> m_items;
    InboxFooter m_footer = InboxFooter::nothing;
};

} // namespace oz
