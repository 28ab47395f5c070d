/*
 * Draws a wrapping legend of coloured dots with status names and counts. One function, layOut(),
 * both measures and paints, so the height reported to the layout comes from the same placement as
 * the drawing. The constructor turns the counts into texts and statuses once, leaving out those
 * without tasks.
 */
#include "components/dashboard/pipeline_legend.h"

#include "components/dashboard/dash_theme.h"
#include "components/flow_placement.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr int kLegendLine = 18;
constexpr int kLegendEntryGap = 14;
constexpr int kLegendLineGap = 8;
} // namespace

PipelineLegend::PipelineLegend(const std::vector<TaskStatusCount> &counts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("pipelineLegend"));
    for (const TaskStatusCount &count : counts) {
        if (count.count <= 0)
            continue;
        // The two lists grow together and share an index, which layOut() uses to find the dot
        // colour of a text.
        m_entries << taskStatusDisplayName(count.status) + QStringLiteral(" · ") + QString::number(count.count);
        m_statuses.push_back(count.status);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag a parent layout would not ask heightForWidth(), and wrapped lines would
    // get no extra height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int PipelineLegend::heightForWidth(int width) const { return layOut(width, nullptr); }

int PipelineLegend::layOut(int width, QPainter *painter) const
{
    const QFontMetrics metrics(type::label());
    std::vector<QSizeF> sizes;
    // The dot takes 7 and the gap after it 6, which is why the text below starts at 13.
    for (const QString &entry : m_entries)
        sizes.emplace_back(7 + 6 + metrics.horizontalAdvance(entry), kLegendLine);
    const FlowPlacement placed = flowPlacement(sizes, width, kLegendEntryGap, kLegendLineGap);
    if (painter) {
        for (std::size_t i = 0; i < placed.boxes.size(); ++i) {
            const QRectF &box = placed.boxes[i];
            painter->setPen(Qt::NoPen);
            painter->setBrush(taskStatusColor(m_statuses[i], m_theme));
            painter->drawEllipse(QRectF(box.left(), box.top() + (kLegendLine - 7) / 2.0, 7, 7));
            painter->setPen(m_theme(colours::kInkMuted));
            painter->drawText(box.adjusted(13, 0, 2, 0), Qt::AlignLeft | Qt::AlignVCenter, m_entries[qsizetype(i)]);
        }
    }
    return int(placed.height);
}

void PipelineLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Must be the font that layOut() measures with, or texts would not fit their boxes.
    painter.setFont(type::label());
    layOut(width(), &painter);
}

} // namespace oz
