#pragma once
// The lines of an order on its page, ordered beside received, in the panel of a trade document's
// lines (TradeLinesPanel), which counts them (note lines too). A note line shows only its text,
// small and muted.
#include "accounting/src/data/schema/product.h"
#include "accounting/src/data/schema/tax_code.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/intents/purchase_order_intents.h"

#include <QHash>
#include <QString>
#include <QWidget>

namespace oz::accounting {

struct OrderLinesValues {
    std::vector<PurchaseOrderLine> lines;
    QHash<QString, Product> products;
    QHash<QString, TaxCode> taxCodes;
    Money money;
    QString taxLabel;
};

[[nodiscard]] QWidget *orderLinesPanel(const OrderLinesValues &values);

} // namespace oz::accounting
