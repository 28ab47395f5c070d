#include "screens/shell/inbox/inbox_list_model.h"

#include "screens/shell/inbox/inbox_activity_text.h"

#include <algorithm>

namespace oz {

InboxListModel::InboxListModel(QObject *parent) : QAbstractListModel(parent) {}

void InboxListModel::setItems(std::vector<InboxItem> items)
{
    const bool sameRows = std::equal(items.begin(), items.end(), m_items.begin(), m_items.end(),
                                     [](const InboxItem &a, const InboxItem &b) { return a.id() == b.id(); });
    if (!sameRows) {
        beginResetModel();
        m_items = std::move(items);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == m_items[i])
            continue;
        m_items[i] = std::move(items[i]);
        emit dataChanged(index(int(i)), index(int(i)));
    }
}

void InboxListModel::setFooter(InboxFooter footer)
{
    if (footer == m_footer)
        return;
    m_footer = footer;
    emit dataChanged(index(footerRow()), index(footerRow()));
}

const InboxItem *InboxListModel::itemAt(int row) const
{
    return row >= 0 && row < int(m_items.size()) ? &m_items[std::size_t(row)] : nullptr;
}

int InboxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size()) + 1;
}

QVariant InboxListModel::data(const QModelIndex &index, int role) const
{
    const InboxItem *item = itemAt(index.row());
    if (role == FooterRole)
        return item ? QVariant() : QVariant(int(m_footer));
    if (!item)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return item->activity.actorName + QStringLiteral("  ") + inboxHeaderVerb(item->activity);
    case ActivityIdRole:
        return item->id();
    case TaskIdRole:
        return item->activity.taskId;
    case SeenRole:
        return item->isSeen;
    case TaskNameRole:
        return item->activity.taskName;
    default:
        return {};
    }
}

} // namespace oz
