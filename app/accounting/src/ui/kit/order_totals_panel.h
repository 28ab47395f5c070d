#pragma once
// The panel that closes an order or a quote: "Subtotal", the tax under its name and "Total"
// (their sum, with the currency code) over a double rule. It adds the two amounts and nothing
// else: the page passes figures it computed, and the book's Money whenever moneyProvider
// brings another.
//
//   auto *totals = new OrderTotalsPanel(money);
//   totals->setFigures(computed.totals.subtotal, computed.totals.tax, QStringLiteral("VAT"));
#include "accounting/src/domain/money.h"
#include <QString>
#include <QWidget>

class QLabel;

namespace oz::accounting {

class OrderTotalsPanel final : public QWidget
{
    Q_OBJECT
public:
    explicit OrderTotalsPanel(Money money, QWidget *parent = nullptr);

    void setFigures(qint64 subtotalMinor, qint64 taxMinor, const QString &taxLabel);
    void setMoney(const Money &money);

    [[nodiscard]] QLabel *subtotalAmount() const { return m_subtotal; }
    [[nodiscard]] QLabel *taxName() const { return m_taxName; }
    [[nodiscard]] QLabel *taxAmount() const { return m_tax; }
    [[nodiscard]] QLabel *totalAmount() const { return m_total; }

private:
    void showFigures();

    Money m_money;
    qint64 m_subtotalMinor = 0;
    qint64 m_taxMinor = 0;
    QLabel *m_subtotal;
    QLabel *m_taxName;
    QLabel *m_tax;
    QLabel *m_total;
};

} // namespace oz::accounting
