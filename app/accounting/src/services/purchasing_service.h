#pragma once
// The purchasing area of the books ("purchasing.*"): purchase orders listed, loaded, saved,
// voided and deleted, goods received against their lines, and the bill asked for. The server
// numbers orders, moves their status and makes the bill. Holds the books client and nothing
// else; Books makes one on first use.
#include "accounting/src/domain/purchase_order.h"
#include "accounting/src/services/purchase_order_bundle.h"
#include "accounting/src/services/purchase_order_input.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <utility>
#include <vector>

namespace oz::accounting {

class BooksApi;

// Line id and the line's new total received quantity (not an increment), in dialog order.
using ReceivedQuantities = std::vector<std::pair<QString, double>>;

class PurchasingService final
{
public:
    explicit PurchasingService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<std::vector<PurchaseOrder>> list() const;
    [[nodiscard]] QCoro::Task<PurchaseOrderBundle> load(QString id) const;
    // The id of the saved order.
    [[nodiscard]] QCoro::Task<QString> save(PurchaseOrderInput order) const;
    [[nodiscard]] QCoro::Task<> deleteOrder(QString id) const;
    [[nodiscard]] QCoro::Task<> voidOrder(QString id) const;
    [[nodiscard]] QCoro::Task<> receive(QString id, ReceivedQuantities received) const;
    // The id of the new bill document.
    [[nodiscard]] QCoro::Task<QString> createBill(QString id) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
