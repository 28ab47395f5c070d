#pragma once
// The column of facts beside an order's lines: its summary (status, total, how much has
// arrived and its bill), its supplier, and the details of when and by whom it was raised.
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/purchase_order_intents.h"
#include "accounting/src/ui/screens/trade/trade_facts.h"

#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>

namespace oz::accounting {

struct OrderFactsValues {
    PurchaseOrderBundle bundle;
    Money money;
    QString taxNumberLabel = QStringLiteral("Tax no.");
    QDate today;
};

struct OrderFactsActions {
    std::function<void()> openSupplier;
    std::function<void()> openBill;
};

class OrderFacts final : public TradeFacts
{
    Q_OBJECT
public:
    OrderFacts(OrderFactsValues values, OrderFactsActions actions, QWidget *parent = nullptr);

private:
    [[nodiscard]] QWidget *summary() const;
    [[nodiscard]] QWidget *supplier() const;
    [[nodiscard]] QWidget *details() const;

    OrderFactsValues m_values;
    OrderFactsActions m_actions;
};

} // namespace oz::accounting
