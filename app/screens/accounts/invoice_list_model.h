#pragma once
// The local invoices as rows of a list or table view, newest first, following the database's
// watch: each change is applied as the rows it removed, inserted and changed (row signals, so
// a view keeps its selection, current row and scroll place); a change that does not start
// from the rows shown, or one that reorders them, resets the model.
#include "core/app_database/invoice_list_change.h"

#include <QAbstractListModel>

#include <vector>

namespace oz {

class InvoiceListModel final : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { InvoiceIdRole = Qt::UserRole + 1, InvoiceNumberRole, ClientNameRole, StatusRole, DueDateRole, TotalAmountRole };

    explicit InvoiceListModel(QObject *parent = nullptr);

    void apply(const InvoiceListChange &change);

    // The invoice of `row`, valid until the next change.
    [[nodiscard]] const Invoice &invoiceAt(int row) const { return *m_shown[std::size_t(row)]; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    // Runs of neighbouring rows, each [first, last], in the order given.
    static std::vector<std::pair<int, int>> runs(const std::vector<int> &rows, int step);
    void showAll(InvoiceRows rows);

    // The list the rows come from, and a pointer per row into it; while a change is applied
    // the pointers reach into both the list before and the one after.
    InvoiceRows m_rows;
    std::vector<const Invoice *> m_shown;
};

} // namespace oz
