#pragma once
// The local invoices as rows of a list or table view, newest first, following the database's
// watch: each list it sends is diffed into the rows shown by invoice id (removals, moves,
// insertions and changed rows), so a view keeps its selection, current row and scroll place
// whatever the change.
#include "components/row_list_model.h"
#include "core/app_database/invoice_list_change.h"

namespace oz {

class InvoiceListModel final : public RowListModel<Invoice, QString>
{
public:
    enum Role { InvoiceIdRole = Qt::UserRole + 1, InvoiceNumberRole, ClientNameRole, StatusRole, DueDateRole, TotalAmountRole };

    explicit InvoiceListModel(QObject *parent = nullptr);

    void apply(const InvoiceListChange &change);

    // The invoice of `row`, valid until the next change.
    [[nodiscard]] const Invoice &invoiceAt(int row) const { return *rowAt(row); }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

} // namespace oz
