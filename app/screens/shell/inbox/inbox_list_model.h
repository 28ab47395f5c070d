#pragma once
// The inbox feed as rows of a list view: one row per held activity, newest first, then one
// footer row (loading older, nothing, or the end of the inbox). Rows follow their activity's
// id (RowListModel): a page added at either end inserts its rows, a trimmed end removes them,
// and a mark-seen repaints one row, so the reader's place and the pointer's row survive.
#include "components/row_list_model.h"
#include "core/models/inbox_item.h"

#include <optional>
#include <vector>

namespace oz {

enum class InboxFooter { nothing, loadingOlder, endOfInbox };

// An activity's row, or the footer after the last one.
struct InboxRow {
    std::optional<InboxItem> item;
    InboxFooter footer = InboxFooter::nothing;
    friend bool operator==(const InboxRow &, const InboxRow &) = default;
};

class InboxListModel final : public RowListModel<InboxRow, int>
{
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

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    void publish();

    std::vector<InboxItem> m_items;
    InboxFooter m_footer = InboxFooter::nothing;
};

} // namespace oz
