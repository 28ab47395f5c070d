/*
 * Composes the card from labels and tiles in the constructor, then only changes texts and the
 * pill's colours. The render method fills in the figures from a material and its totals, and calls
 * stylePill when the low-stock state changes. That state is kept in m_low, from which stylePill
 * picks its colours, so it has to be set before the call. The card's own background is painted
 * under the child widgets.
 */
#include "screens/materials/stock_summary_card.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/stock_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace oz {

namespace {

// One half under the divider: the arrow, the total and its caption.
QWidget *stockTotalHalf(const char *arrow, QRgb colour, QLabel *total, const QString &caption, const ScreenTheme &theme)
{
    // Made without a parent; it gets one when the layout it is put in is joined to the card. The
    // total label comes from the caller, who keeps the pointer to change its text later, while the
    // caption is fixed.
    auto *half = new QWidget;
    auto *row = new QHBoxLayout(half);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k8);
    // A fill with zero alpha and no radius leaves just the arrow of the tile. The 22-pixel square
    // holds the 20-pixel icon with a pixel to spare on each side.
    auto *icon = new TintedTile({.fill = 0x00000000, .radius = 0, .icon = arrow, .iconColour = colour, .iconSide = 20}, theme);
    icon->setFixedSize(22, 22);
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(total);
    texts->addWidget(plainLineLabel(QString(), caption, type::caption(), theme, colours::kInkMuted));
    row->addLayout(texts, 1);
    return half;
}

} // namespace

StockSummaryCard::StockSummaryCard(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_stock(plainLineLabel(QStringLiteral("currentStock"), QString(), AppFonts::ui(22, 700), m_theme, colours::kInk))
    , m_pill(plainLabel(QStringLiteral("stockPill"), QString(), type::badge(), m_theme, stockColours::kIn))
    , m_totalIn(plainLineLabel(QStringLiteral("totalStockIn"), QString(), type::heading(), m_theme, colours::kInk))
    , m_totalOut(plainLineLabel(QStringLiteral("totalStockOut"), QString(), type::heading(), m_theme, colours::kInk))
{
    setObjectName(QStringLiteral("stockSummaryCard"));
    auto *tile = new TintedTile({.fill = colours::kPrimarySoft, .radius = radius::k12, .icon = materialIcons::kCube, .iconColour = colours::kPrimary, .iconSide = 24}, m_theme);
    tile->setFixedSize(48, 48);
    auto *stock = new QVBoxLayout;
    stock->setSpacing(2);
    stock->addWidget(plainLineLabel(QString(), QStringLiteral("Current Stock"), type::caption(), m_theme, colours::kInkMuted));
    stock->addWidget(m_stock);
    m_pill->setContentsMargins(space::k12, space::k4, space::k12, space::k4);
    m_pill->setAttribute(Qt::WA_StyledBackground);
    // The callback reads m_low and the theme when it runs, not when it is handed over, so it gives
    // the right colours for the state at that moment.
    keepToned(m_pill, [this] { stylePill(); });
    auto *top = new QHBoxLayout;
    top->setSpacing(space::k12);
    top->addWidget(tile);
    // The stretch lets the stock column take the spare width and keeps the pill at the right edge.
    top->addLayout(stock, 1);
    top->addWidget(m_pill, 0, Qt::AlignVCenter);

    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setObjectName(QStringLiteral("summaryDivider"));
    divider->setAttribute(Qt::WA_StyledBackground);
    // The selector has to match the object name set above, or the line loses its colour. The
    // border colour is looked up each time the function is called.
    keepStyleSheet(divider, [this] { return QStringLiteral("#summaryDivider { background: %1; }").arg(m_theme(colours::kBorder).name()); });
    auto *totals = new QHBoxLayout;
    totals->setSpacing(space::k16);
    // Equal stretch on both halves shares the spare width evenly between them.
    totals->addWidget(stockTotalHalf(stockIcons::kArrowUp, stockColours::kIn, m_totalIn, QStringLiteral("Total Stock In"), m_theme), 1);
    totals->addWidget(stockTotalHalf(stockIcons::kArrowDown, stockColours::kOut, m_totalOut, QStringLiteral("Total Stock Out"), m_theme), 1);

    // This is the layout set on the card itself. Adding the others to it makes the card the parent
    // of the widgets they hold, the labels from the initialiser list among them.
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k16, space::k16, space::k16, space::k16);
    column->setSpacing(space::k16);
    column->addLayout(top);
    column->addWidget(divider);
    column->addLayout(totals);
}

// The unit is joined on with a space, so 12 with the unit "kg" reads "12 kg". The current stock
// and the totals go through different number formatters, so the same amount need not read alike in
// both places.
void StockSummaryCard::render(const MaterialModel &material, const StockTotals &totals)
{
    const QString unit = QLatin1Char(' ') + material.unit();
    m_stock->setText(shortestDecimalText(material.currentStock) + unit);
    const bool low = showsLowStock(material);
    m_pill->setText(low ? QStringLiteral("Low Stock") : QStringLiteral("Good"));
    // The pill's text is set on each call, but its style sheet only when the state flips, as
    // setting one makes Qt work out the widget's style again. m_low changes first because
    // stylePill reads it.
    if (low != m_low) {
        m_low = low;
        stylePill();
    }
    m_totalIn->setText(oneDecimalText(totals.totalStockIn) + unit);
    m_totalOut->setText(oneDecimalText(totals.totalStockOut) + unit);
}

// Writes the pill's text and background colours as one style sheet. QColor::name() gives #rrggbb
// without alpha, so a see-through tint would come out solid here.
void StockSummaryCard::stylePill()
{
    const QRgb ink = m_low ? stockColours::kOut : stockColours::kIn;
    const QRgb fill = m_low ? stockColours::kOutTint : stockColours::kInTint;
    m_pill->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 12px; }")
                              .arg(m_theme(ink).name(), m_theme(fill).name()));
}

void StockSummaryCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // Insetting by half a pixel puts the 1-wide border on whole pixels, so it stays sharp on the
    // straight edges and is not cut off at the widget's rim.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
    painter.fillPath(card, m_theme(colours::kSurface));
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawPath(card);
}

} // namespace oz
