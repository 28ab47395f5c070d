/*
 * Builds panels of read-only facts from one loaded order bundle and stacks them once, in the
 * constructor. Each builder reads the values the object holds and returns a new widget. No method
 * here refreshes a panel afterwards, so a changed order is shown by building the column anew. The
 * bill link and the supplier box call back through the actions the caller handed in.
 */
#include "accounting/src/ui/screens/purchase_orders/order_facts.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_rules.h"
#include "core/theme/theme_tokens.h"

#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_fact_rows.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_progress.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"


namespace oz::accounting {

OrderFacts::OrderFacts(OrderFactsValues values, OrderFactsActions actions, QWidget *parent)
    : TradeFacts(QStringLiteral("orderFacts"), parent), m_values(std::move(values)), m_actions(std::move(actions))
{
    // The builders read m_values and m_actions, which the initialiser list has filled by now. The
    // contact is tested here because supplier() dereferences it without a check; an order without
    // one passes a null pointer in that place.
    stack({summary(), m_values.bundle.contact ? supplier() : nullptr, details()}, space::k12);
}

QWidget *OrderFacts::summary() const
{
    const PurchaseOrderBundle &bundle = m_values.bundle;
    const double fraction = bundle.receivedFraction();
    std::vector<QWidget *> rows;
    rows.push_back(new AcKeyValue(QStringLiteral("Status"), new AcBadge(purchaseOrderBadge(bundle.order.status))));
    rows.push_back(AcKeyValue::text(QStringLiteral("Total"), m_values.money.format(bundle.order.totalMinor),
                                    [] { return AcTextStyle{acFont(15, QFont::DemiBold), AcColors::ink()}; }));
    rows.push_back(new AcRule);
    AcKeyValue *received = AcKeyValue::text(QStringLiteral("Received"), receivedPercentText(fraction));
    received->setObjectName(QStringLiteral("orderReceived"));
    rows.push_back(received);
    // The small tolerance lets a fraction that floating-point rounding left a hair under 1 turn
    // the bar green. An order 99.9% received (0.999) is still below it and stays blue.
    const bool complete = fraction >= 0.999999999;
    auto *progress = new AcProgress(fraction, complete ? AcColors::green() : AcColors::blue());
    progress->setObjectName(QStringLiteral("orderReceivedProgress"));
    rows.push_back(progress);
    // The same row is a link while liveBillOf finds a bill and muted plain text otherwise, so
    // openBill can only be reached when there is a bill.
    if (const std::optional<TradeDocument> bill = liveBillOf(bundle))
        rows.push_back(new AcKeyValue(QStringLiteral("Bill"), acDocumentLink(*bill, QStringLiteral("Draft bill"), QStringLiteral("orderBillLink"), m_actions.openBill)));
    else
        rows.push_back(AcKeyValue::text(QStringLiteral("Bill"), QStringLiteral("Not billed yet"), &AcText::muted));
    return new AcPanel({.title = QStringLiteral("Summary"), .child = acFactRows(rows)});
}

QWidget *OrderFacts::supplier() const
{
    const Contact &contact = *m_values.bundle.contact;
    std::vector<QWidget *> rows = tradeContactRows(contact, m_values.taxNumberLabel);
    // An optional holding an empty string counts as absent too, so the label never stands without
    // a value.
    if (contact.phone && !contact.phone->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Phone"), *contact.phone));
    return tradeContactBox(QStringLiteral("Supplier"), rows, QStringLiteral("openSupplier"), m_actions.openSupplier);
}

QWidget *OrderFacts::details() const
{
    const PurchaseOrder &order = m_values.bundle.order;
    std::vector<QWidget *> rows;
    rows.push_back(AcKeyValue::text(QStringLiteral("Order date"), formatDay(order.date.date())));
    // A missing date keeps its row and shows a dash, whereas a missing supplier reference drops
    // its row altogether.
    rows.push_back(AcKeyValue::text(QStringLiteral("Required by"),
                                    order.requiredDate ? formatDay(order.requiredDate->date()) : QStringLiteral("–")));
    rows.push_back(AcKeyValue::text(QStringLiteral("Payment terms"), QString::number(order.paymentTermsDays) + QStringLiteral(" days")));
    if (order.reference && !order.reference->isEmpty())
        rows.push_back(AcKeyValue::text(QStringLiteral("Supplier reference"), *order.reference));
    addCreatedRows(rows, order.createdBy, order.createdAt);
    return new AcPanel({.title = QStringLiteral("Details"), .child = acFactRows(rows)});
}

} // namespace oz::accounting
