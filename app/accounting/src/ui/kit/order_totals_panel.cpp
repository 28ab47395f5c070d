/*
 * Shows an order's subtotal, tax and total as three label rows in a titled panel. The constructor
 * and both setters store what they are given and go through showFigures(), the one place that
 * turns figures into text. The text getters read the labels back, so they report what is on screen
 * and not the stored numbers.
 */
#include "accounting/src/ui/kit/order_totals_panel.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

// The rules of the totals are drawn in the third ink, darker than the panel's own lines; the
// double one under the total is two of them 2 apart.
class OrderTotalsRule final : public QWidget
{
public:
    // The fixed height has to match what paintEvent() draws: 1 for the single line, 4 for the
    // double one, with lines at 0 and 3 and the two rows between them left empty.
    explicit OrderTotalsRule(bool twice = false) : m_twice(twice) { setFixedHeight(twice ? 4 : 1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 1, AcColors::ink3());
        if (m_twice)
            painter.fillRect(0, 3, width(), 1, AcColors::ink3());
    }

private:
    bool m_twice;
};

AcTextStyle orderTotalsLabelStyle(bool strong)
{
    return strong ? AcTextStyle{acFont(13.5, QFont::DemiBold), AcColors::ink()} : AcTextStyle{type::ac::body(), AcColors::ink2()};
}

AcTextStyle orderTotalsAmountStyle(bool strong)
{
    return strong ? AcTextStyle{acFont(15, QFont::DemiBold), AcColors::ink()} : AcText::amount();
}

// One row: the label filling the width, the amount at the right; `label` and `amount` are set.
QWidget *orderTotalsRow(const QString &name, bool strong, QLabel *&label, QLabel *&amount)
{
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 3, 0, 3);
    line->setSpacing(space::k12);
    label = acLabel(QStringLiteral("orderTotalsLabel"), QString(), [strong] { return orderTotalsLabelStyle(strong); });
    amount = acLabel(QStringLiteral("orderTotalsAmount"), QString(), [strong] { return orderTotalsAmountStyle(strong); });
    // Set before any text arrives: a label left to detect the format itself could take a tax name
    // with markup characters for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(name);
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(label, 1);
    line->addWidget(amount);
    return row;
}

} // namespace

OrderTotalsPanel::OrderTotalsPanel(OrderTotals totals, Money money, QWidget *parent)
    : QWidget(parent), m_totals(std::move(totals)), m_money(std::move(money))
{
    setObjectName(QStringLiteral("orderTotals"));
    auto *body = new QWidget;
    auto *rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(space::k4);
    // Only there to satisfy the reference parameters of orderTotalsRow(). These two names never
    // change, while the tax label is kept as a member because its text comes with the figures.
    QLabel *subtotalLabel = nullptr;
    QLabel *totalLabel = nullptr;
    rows->addWidget(orderTotalsRow(QStringLiteral("Subtotal"), false, subtotalLabel, m_subtotal));
    rows->addWidget(orderTotalsRow(QString(), false, m_taxLabel, m_tax));
    rows->addWidget(new OrderTotalsRule);
    rows->addWidget(orderTotalsRow(QStringLiteral("Total"), true, totalLabel, m_total));
    rows->addWidget(new OrderTotalsRule(true));
    m_subtotal->setObjectName(QStringLiteral("orderSubtotal"));
    m_tax->setObjectName(QStringLiteral("orderTax"));
    m_total->setObjectName(QStringLiteral("orderTotal"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A few rows that never need to scroll: the panel takes their height.
    column->addWidget(new AcPanel({.title = QStringLiteral("Totals"), .child = body, .expand = true}));
    // Has to come after the rows are made, since the label pointers have no value until
    // orderTotalsRow() sets them.
    showFigures();
}

void OrderTotalsPanel::setFigures(const OrderTotals &totals)
{
    // The comparison covers the tax label too, so a renamed tax with the same amounts still
    // reaches the rows. Equal figures leave the labels untouched.
    if (totals == m_totals)
        return;
    m_totals = totals;
    showFigures();
}

void OrderTotalsPanel::setMoney(const Money &money)
{
    // The figures stay the same but their text may not, so the rows are always written again here.
    m_money = money;
    showFigures();
}

void OrderTotalsPanel::showFigures()
{
    m_subtotal->setText(m_money.plain(m_totals.subtotal));
    m_taxLabel->setText(m_totals.taxLabel);
    m_tax->setText(m_money.plain(m_totals.tax));
    // Added as whole minor units before formatting, so no rounding creeps in: 10000 and 2000 are
    // formatted as 12000. Only the total goes through format(); the rows above it use plain().
    m_total->setText(m_money.format(m_totals.subtotal + m_totals.tax));
}

QString OrderTotalsPanel::subtotalText() const
{
    return m_subtotal->text();
}

QString OrderTotalsPanel::taxLabelText() const
{
    return m_taxLabel->text();
}

QString OrderTotalsPanel::taxText() const
{
    return m_tax->text();
}

QString OrderTotalsPanel::totalText() const
{
    return m_total->text();
}

} // namespace oz::accounting
