#pragma once
// The panel that closes an order: subtotal, tax and their total, with a double rule under the
// total. It adds up nothing but its two figures, which the page computed; the page hands it
// the book's Money again when the currency or its decimals change. The purchase order pages
// and the quote pages share it.
//
//   auto *totals = new OrderTotalsPanel({.subtotal = bundle.subtotalMinor(), .tax = bundle.taxMinor(), .taxLabel = "VAT"}, money);
//   totals->setFigures(next);   // the editor, on every keystroke
#include "accounting/src/domain/money.h"

#include <QString>
#include <QWidget>

class QLabel;

namespace oz::accounting {

struct OrderTotals {
    qint64 subtotal = 0;
    qint64 tax = 0;
    QString taxLabel = QStringLiteral("Tax");

    friend bool operator==(const OrderTotals &, const OrderTotals &) = default;
};

class OrderTotalsPanel final : public QWidget
{
    Q_OBJECT
public:
    OrderTotalsPanel(OrderTotals totals, Money money, QWidget *parent = nullptr);

    void setFigures(const OrderTotals &totals);
    void setMoney(const Money &money);

    // What the rows show now, for the page's tests.
    [[nodiscard]] QString subtotalText() const;
    [[nodiscard]] QString taxLabelText() const;
    [[nodiscard]] QString taxText() const;
    [[nodiscard]] QString totalText() const;

private:
    void showFigures();

    OrderTotals m_totals;
    Money m_money;
    QLabel *m_subtotal;
    QLabel *m_taxLabel;
    QLabel *m_tax;
    QLabel *m_total;
};

} // namespace oz::accounting
