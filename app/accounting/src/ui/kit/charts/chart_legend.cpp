/*
 * Lays out and paints a legend whose items wrap onto new rows when the width runs out. arrange()
 * is the single source of the geometry: the size hint, the height for a width and the painting all
 * use its boxes, so the space asked for matches what is drawn.
 */
#include "accounting/src/ui/kit/charts/chart_legend.h"

#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace oz::accounting {

namespace {

constexpr qreal kLegendSpacing = 14;
constexpr qreal kLegendLineGap = 6;
constexpr qreal kLegendSwatch = 10;
constexpr qreal kLegendSwatchGap = 6;

QFont legendFont() { return type::ac::muted(); }

} // namespace

ChartLegend::ChartLegend(std::vector<Item> items, QWidget *parent) : QWidget(parent), m_items(std::move(items))
{
    setObjectName(QStringLiteral("chartLegend"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts ask heightForWidth() only when the size policy says so.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

std::vector<QRectF> ChartLegend::arrange(int width) const
{
    const QFontMetricsF metrics(legendFont());
    const qreal height = std::max(metrics.height(), kLegendSwatch);
    std::vector<QRectF> boxes;
    QPointF at(0, 0);
    for (const Item &item : m_items) {
        const qreal itemWidth = kLegendSwatch + kLegendSwatchGap + metrics.horizontalAdvance(item.second);
        // An item that doesn't fit starts a new row, unless it is the first in its row; one wider
        // than the legend would otherwise leave an empty row above it. At a width of 100, items of
        // 60 and 50 wrap, since 60 + 14 + 50 is 124.
        if (at.x() > 0 && at.x() + itemWidth > width)
            at = QPointF(0, at.y() + height + kLegendLineGap);
        boxes.emplace_back(at, QSizeF(itemWidth, height));
        at.rx() += itemWidth + kLegendSpacing;
    }
    return boxes;
}

int ChartLegend::heightForWidth(int width) const
{
    const std::vector<QRectF> boxes = arrange(width);
    // Rows are equally high and filled in order, so the last box has the lowest edge.
    return boxes.empty() ? 0 : int(std::ceil(boxes.back().bottom()));
}

QSize ChartLegend::sizeHint() const
{
    // At the largest width a widget can have the items normally stay in one row, whose right end
    // is that of the last box.
    const std::vector<QRectF> boxes = arrange(QWIDGETSIZE_MAX);
    return boxes.empty() ? QSize(0, 0) : QSize(int(std::ceil(boxes.back().right())), int(std::ceil(boxes.back().bottom())));
}

void ChartLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AcTextStyle label{legendFont(), AcText::muted().color};
    painter.setFont(label.font);
    const std::vector<QRectF> boxes = arrange(width());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRectF &box = boxes[i];
        painter.setPen(Qt::NoPen);
        // The item holds a function, called at each paint, so the swatch follows the palette.
        painter.setBrush(m_items[i].first());
        painter.drawRoundedRect(QRectF(box.left(), box.center().y() - kLegendSwatch / 2, kLegendSwatch, kLegendSwatch), 3, 3);
        painter.setPen(label.color);
        painter.drawText(QRectF(box.left() + kLegendSwatch + kLegendSwatchGap, box.top(), box.width(), box.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, m_items[i].second);
    }
}

} // namespace oz::accounting
