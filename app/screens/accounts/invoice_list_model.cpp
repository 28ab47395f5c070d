/*
 * Serves the invoices to a view: each change replaces the whole row set in the base model, and
 * data() then answers role by role from the row held there.
 */
#include "screens/accounts/invoice_list_model.h"

namespace oz {

InvoiceListModel::InvoiceListModel(QObject *parent)
    : RowListModel([](const Invoice &invoice) { return invoice.id; },
                   [](const Invoice &invoice) { return invoice.invoiceNumber; }, parent)
{
}

void InvoiceListModel::apply(const InvoiceListChange &change)
{
    // A change with null `rows` empties the list.
    setRows(change.rows ? *change.rows : std::vector<Invoice>());
}

QVariant InvoiceListModel::data(const QModelIndex &index, int role) const
{
    // Runs before invoiceAt(), which dereferences the row it looks up.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Invoice &invoice = invoiceAt(index.row());
    switch (role) {
    case InvoiceNumberRole: return invoice.invoiceNumber;
    case InvoiceIdRole: return invoice.id;
    case ClientNameRole: return invoice.clientName;
    case StatusRole: return QVariant::fromValue(int(invoice.status));
    case DueDateRole: return invoice.dueDate;
    case TotalAmountRole: return invoice.totalAmount;
    default: return RowListModel::data(index, role);
    }
}

} // namespace oz
