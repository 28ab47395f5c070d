#include "accounting/src/ui/kit/charts/hover_chart.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oz::accounting {

HoverChart::HoverChart(QWidget *parent) : QWidget(parent), m_tooltip(new ChartTooltip(this))
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tooltip->hide();
}

void HoverChart::refresh()
{
    rebuild();
    placeTooltip();
}

void HoverChart::setHovered(std::optional<int> index)
{
    m_hovered = index;
    refresh();
}

void HoverChart::placeTooltip()
{
    // A list shortened under a remembered index shows nothing until the pointer moves again.
    if (!m_hovered || *m_hovered < 0 || *m_hovered >= itemCount()) {
        m_tooltip->hide();
        return;
    }
    m_tooltip->setContent(tooltipFor(*m_hovered));
    const TooltipPlace place = tooltipPlace(*m_hovered);
    // A tooltip wider than the room the chart keeps for it still ends inside the chart.
    const qreal reserve = std::max(place.reserve, qreal(m_tooltip->frameWidth()));
    const qreal left = std::clamp(place.anchor, qreal(0), std::max(qreal(width()) - reserve, qreal(0)));
    m_tooltip->placeFrameAt(QPoint(int(std::lround(left)), int(std::lround(place.top))));
    m_tooltip->show();
    m_tooltip->raise();
}

void HoverChart::mouseMoveEvent(QMouseEvent *event)
{
    setHovered(indexAt(event->position().x()));
    QWidget::mouseMoveEvent(event);
}

void HoverChart::leaveEvent(QEvent *event)
{
    setHovered(std::nullopt);
    QWidget::leaveEvent(event);
}

void HoverChart::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTooltip();
}

void HoverChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChart(painter);
}

} // namespace oz::accounting
