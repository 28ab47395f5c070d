#include "components/dashboard/pipeline_legend.h"

#include "components/dashboard/dash_theme.h"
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
        m_entries << taskStatusDisplayName(count.status) + QStringLiteral(" · ") + QString::number(count.count);
        m_statuses.push_back(count.status);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int PipelineLegend::heightForWidth(int width) const { return layOut(width, nullptr); }

int PipelineLegend::layOut(int width, QPainter *painter) const
{
    if (m_entries.isEmpty())
        return 0;
    const QFontMetrics metrics(type::label());
    qreal x = 0;
    qreal y = 0;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const qreal w = 7 + 6 + metrics.horizontalAdvance(m_entries[i]);
        if (x > 0 && x + w > width) {
            x = 0;
            y += kLegendLine + kLegendLineGap;
        }
        if (painter) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(taskStatusColor(m_statuses[std::size_t(i)], m_theme));
            painter->drawEllipse(QRectF(x, y + (kLegendLine - 7) / 2.0, 7, 7));
            painter->setPen(m_theme(colours::kInkMuted));
            painter->drawText(QRectF(x + 13, y, w - 13 + 2, kLegendLine), Qt::AlignLeft | Qt::AlignVCenter, m_entries[i]);
        }
        x += w + kLegendEntryGap;
    }
    return int(y) + kLegendLine;
}

void PipelineLegend::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(type::label());
    layOut(width(), &painter);
}

} // namespace oz
