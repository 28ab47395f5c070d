#include "screens/accounts/invoice_list_model.h"

namespace oz {

InvoiceListModel::InvoiceListModel(QObject *parent) : QAbstractListModel(parent) {}

std::vector<std::pair<int, int>> InvoiceListModel::runs(const std::vector<int> &rows, int step)
{
    std::vector<std::pair<int, int>> found;
    for (const int row : rows) {
        if (!found.empty() && found.back().second + step == row)
            found.back().second = row;
        else
            found.emplace_back(row, row);
    }
    return found;
}

void InvoiceListModel::showAll(InvoiceRows rows)
{
    m_rows = std::move(rows);
    m_shown.clear();
    m_shown.reserve(m_rows ? m_rows->size() : 0);
    if (m_rows) {
        for (const Invoice &invoice : *m_rows)
            m_shown.push_back(&invoice);
    }
}

void InvoiceListModel::apply(const InvoiceListChange &change)
{
    if (change.reset || !change.before || change.before != m_rows) {
        beginResetModel();
        showAll(change.rows);
        endResetModel();
        return;
    }
    const std::vector<Invoice> &after = *change.rows;
    // Removed rows come highest first, so the runs grow downwards.
    for (auto [first, last] : runs(change.edits.removed, -1)) {
        if (first > last)
            std::swap(first, last);
        beginRemoveRows({}, first, last);
        m_shown.erase(m_shown.begin() + first, m_shown.begin() + last + 1);
        endRemoveRows();
    }
    for (const auto &[first, last] : runs(change.edits.inserted, 1)) {
        beginInsertRows({}, first, last);
        std::vector<const Invoice *> added;
        for (int row = first; row <= last; ++row)
            added.push_back(&after[std::size_t(row)]);
        m_shown.insert(m_shown.begin() + first, added.begin(), added.end());
        endInsertRows();
    }
    for (const auto &[first, last] : runs(change.edits.changed, 1)) {
        for (int row = first; row <= last; ++row)
            m_shown[std::size_t(row)] = &after[std::size_t(row)];
        Q_EMIT dataChanged(index(first), index(last));
    }
    // Every row now equals its row after the change; unchanged ones still point into the
    // list before, which is let go here.
    showAll(change.rows);
}

int InvoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant InvoiceListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Invoice &invoice = invoiceAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case InvoiceNumberRole: return invoice.invoiceNumber;
    case InvoiceIdRole: return invoice.id;
    case ClientNameRole: return invoice.clientName;
    case StatusRole: return QVariant::fromValue(int(invoice.status));
    case DueDateRole: return invoice.dueDate;
    case TotalAmountRole: return invoice.totalAmount;
    default: return {};
    }
}

} // namespace oz
