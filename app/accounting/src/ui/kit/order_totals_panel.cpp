#include "accounting/src/ui/kit/order_totals_panel.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_rule.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

AcTextStyle orderTotalsLabelStyle(bool strong)
{
    return strong ? AcTextStyle{acFont(13.5, QFont::DemiBold), AcColors::ink()} : AcTextStyle{acFont(13), AcColors::ink2()};
}

AcTextStyle orderTotalsAmountStyle(bool strong)
{
    AcTextStyle style = AcText::amount();
    if (strong) {
        style.font.setPointSizeF(15);
        style.font.setWeight(QFont::DemiBold);
        style.color = AcColors::ink();
    }
    return style;
}

// One row: the label filling the width, the amount at the right; both keep tabular figures.
QLabel *orderTotalsRow(QVBoxLayout *rows, const QString &label, bool strong, QLabel **name = nullptr)
{
    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 3, 0, 3);
    line->setSpacing(12);
    QLabel *title = acLabel(QStringLiteral("orderTotalsLabel"), label, [strong] { return orderTotalsLabelStyle(strong); });
    QLabel *amount = acLabel(QStringLiteral("orderTotalsAmount"), QString(), [strong] { return orderTotalsAmountStyle(strong); });
    amount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(title, 1);
    line->addWidget(amount);
    rows->addLayout(line);
    if (name)
        *name = title;
    return amount;
}

} // namespace

OrderTotalsPanel::OrderTotalsPanel(Money money, QWidget *parent) : QWidget(parent), m_money(std::move(money))
{
    setObjectName(QStringLiteral("orderTotals"));
    auto *body = new QWidget;
    auto *rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    m_subtotal = orderTotalsRow(rows, QStringLiteral("Subtotal"), false);
    m_tax = orderTotalsRow(rows, QStringLiteral("Tax"), false, &m_taxName);
    rows->addSpacing(4);
    rows->addWidget(new AcRule(&AcColors::ink3));
    m_total = orderTotalsRow(rows, QStringLiteral("Total"), true);
    rows->addWidget(new AcRule(&AcColors::ink3));
    rows->addSpacing(2);
    rows->addWidget(new AcRule(&AcColors::ink3));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // A few rows that never need to scroll: the panel takes their height.
    column->addWidget(new AcPanel({.title = QStringLiteral("Totals"), .child = body, .expand = true}));
    showFigures();
}

void OrderTotalsPanel::setFigures(qint64 subtotalMinor, qint64 taxMinor, const QString &taxLabel)
{
    m_subtotalMinor = subtotalMinor;
    m_taxMinor = taxMinor;
    m_taxName->setText(taxLabel);
    showFigures();
}

void OrderTotalsPanel::setMoney(const Money &money)
{
    m_money = money;
    showFigures();
}

void OrderTotalsPanel::showFigures()
{
    m_subtotal->setText(m_money.plain(m_subtotalMinor));
    m_tax->setText(m_money.plain(m_taxMinor));
    m_total->setText(m_money.format(m_subtotalMinor + m_taxMinor));
}

} // namespace oz::accounting
