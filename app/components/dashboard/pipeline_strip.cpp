/*
 * Paints weighted segments as one rounded bar and answers tooltip requests over them. The segments
 * are computed once, in the constructor. Painting and hit testing both go through segmentRects, so
 * what the pointer finds matches what is drawn at the current width. A rectangle's index is also
 * the index of its segment, so the two lists must keep the same order and length.
 */
#include "components/dashboard/pipeline_strip.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace oz {

PipelineStrip::PipelineStrip(const std::vector<TaskStatusCount> &counts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_segments(pipelineSegments(counts)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("pipelineStrip"));
    setFixedHeight(38);
    setMinimumWidth(120);
}

std::vector<QRectF> PipelineStrip::segmentRects() const
{
    int totalWeight = 0;
    // Weights are rounded and raised to at least 1, so their sum can miss 1000. Dividing by the
    // real sum makes the segments fill the bar: three weights of 333 sum to 999, and each gets
    // exactly a third of the width.
    for (const PipelineSegment &segment : m_segments)
        totalWeight += segment.weight;
    std::vector<QRectF> rects;
    qreal left = 0;
    for (const PipelineSegment &segment : m_segments) {
        const qreal w = totalWeight > 0 ? width() * qreal(segment.weight) / totalWeight : 0;
        rects.emplace_back(left, 0, w, height());
        left += w;
    }
    return rects;
}

QString PipelineStrip::tooltipAt(const QPoint &point) const
{
    const std::vector<QRectF> rects = segmentRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Edges count as inside, so a point on a shared border belongs to the left segment.
        if (rects[i].contains(point))
            return taskStatusDisplayName(m_segments[i].status) + QStringLiteral(": ") + QString::number(m_segments[i].count);
    }
    return {};
}

bool PipelineStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = tooltipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Handled even when there is no text, so the base class does not go on to its own tooltip
        // handling.
        return true;
    }
    return QWidget::event(event);
}

void PipelineStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(rect()), 6, 6);
    if (m_segments.empty()) {
        painter.fillPath(clip, m_theme(colours::kSurfaceMuted));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(type::label());
        painter.drawText(rect(), Qt::AlignCenter, kEmptyText);
        return;
    }
    // The clip rounds the bar's outer corners; the segments are plain rectangles.
    painter.setClipPath(clip);
    painter.setFont(AppFonts::ui(12, 700));
    const std::vector<QRectF> rects = segmentRects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        painter.fillRect(rects[i], taskStatusColor(m_segments[i].status, m_theme));
        if (m_segments[i].numbered) {
            painter.setPen(QColor::fromRgba(colours::kOnPrimary));
            painter.drawText(rects[i], Qt::AlignCenter, QString::number(m_segments[i].count));
        }
    }
}

} // namespace oz
