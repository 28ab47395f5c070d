/*
 * Turns the held activities and the footer state into the row list that the base model shows. Both
 * setters store their part and rebuild the list through publish, and the constructor publishes
 * too, so the footer row is there from the start. Lookups go through the base model's rows, where
 * a row without an item is the footer.
 */
#include "screens/shell/inbox/inbox_list_model.h"

#include "screens/shell/inbox/inbox_activity_text.h"

#include <limits>

namespace oz {
namespace {

// No activity has this id.
constexpr int kFooterKey = std::numeric_limits<int>::min();

QString inboxRowText(const InboxRow &row)
{
    return row.item ? row.item->activity.actorName + QStringLiteral("  ") + inboxHeaderVerb(row.item->activity) : QString();
}

} // namespace

InboxListModel::InboxListModel(QObject *parent)
    : RowListModel([](const InboxRow &row) { return row.item ? row.item->id() : kFooterKey; }, &inboxRowText, parent)
{
    publish();
}

void InboxListModel::setItems(std::vector<InboxItem> items)
{
    m_items = std::move(items);
    publish();
}

void InboxListModel::setFooter(InboxFooter footer)
{
    m_footer = footer;
    publish();
}

void InboxListModel::publish()
{
    std::vector<InboxRow> rows;
    // One slot more for the footer: 3 items give 4 rows, with the footer at row 3, the index
    // footerRow returns.
    rows.reserve(m_items.size() + 1);
    for (const InboxItem &item : m_items)
        rows.push_back({.item = item});
    rows.push_back({.footer = m_footer});
    setRows(std::move(rows));
}

const InboxItem *InboxListModel::itemAt(int row) const
{
    const InboxRow *held = rowAt(row);
    return held && held->item ? &*held->item : nullptr;
}

QVariant InboxListModel::data(const QModelIndex &index, int role) const
{
    const InboxRow *row = rowAt(index.row());
    if (!row)
        return {};
    // Answered before the footer check below, because this is the one role for which a footer row
    // has a value.
    if (role == FooterRole)
        return row->item ? QVariant() : QVariant(int(row->footer));
    if (!row->item)
        return {};
    const InboxItem &item = *row->item;
    switch (role) {
    case ActivityIdRole:
        return item.id();
    case TaskIdRole:
        return item.activity.taskId;
    case SeenRole:
        return item.isSeen;
    case TaskNameRole:
        return item.activity.taskName;
    default:
        return RowListModel::data(index, role);
    }
}

} // namespace oz
