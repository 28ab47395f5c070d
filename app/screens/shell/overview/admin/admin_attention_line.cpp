/*
 * Builds one chip text for each status with a count above zero, then flows the label and chips
 * over as many lines as the width requires. A single routine, layOut, does both jobs:
 * heightForWidth calls it without a painter to measure, and paintEvent calls it with one to draw,
 * so the height reported and the boxes painted come from the same placement. The chips are set
 * once, in the constructor.
 */
#include "screens/shell/overview/admin/admin_attention_line.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "components/flow_placement.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr int kAttentionLine = 26;
constexpr int kAttentionGap = 8;
constexpr int kAttentionChipPad = 10;

QFont adminAttentionLabelFont() { return AppFonts::ui(12, 700); }
QFont adminAttentionChipFont() { return AppFonts::ui(11.5, 600); }
} // namespace

AdminAttentionLine::AdminAttentionLine(const std::vector<TaskStatusCount> &counts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminAttentionLine"));
    for (const TaskStatusCount &count : counts) {
        if (count.count <= 0)
            continue;
        // m_chips and m_statuses grow together, so one index finds a chip's text and its status;
        // skipping a status must skip both.
        m_chips << taskStatusDisplayName(count.status) + QStringLiteral(" · ") + QString::number(count.count);
        m_statuses.push_back(count.status);
    }
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Qt's layouts ask for heightForWidth only when the size policy says so; without this the line
    // would not grow as its chips wrap.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool AdminAttentionLine::needed(const std::vector<TaskStatusCount> &counts)
{
    // The same test as the constructor's filter, so a true answer means at least one chip for the
    // same counts.
    return std::any_of(counts.begin(), counts.end(), [](const TaskStatusCount &count) { return count.count > 0; });
}

int AdminAttentionLine::layOut(int width, QPainter *painter) const
{
    const QString label = QStringLiteral("Needs attention");
    const QFontMetrics chipMetrics(adminAttentionChipFont());
    // The label flows as the first item, so that chips wrap under it.
    std::vector<QSizeF> sizes{QSizeF(14 + 6 + QFontMetrics(adminAttentionLabelFont()).horizontalAdvance(label) + 4, kAttentionLine)};
    for (const QString &chip : m_chips)
        sizes.emplace_back(chipMetrics.horizontalAdvance(chip) + 2 * kAttentionChipPad, kAttentionLine);
    const FlowPlacement placed = flowPlacement(sizes, width, kAttentionGap, kAttentionGap);
    if (painter) {
        const QColor amber = m_theme(colours::kWarning);
        const QRectF &head = placed.boxes.front();
        paintLineDrawing(*painter, dashIcons::kFlag, QRectF(head.left(), head.top() + (kAttentionLine - 14) / 2.0, 14, 14), amber);
        painter->setFont(adminAttentionLabelFont());
        painter->setPen(amber);
        // The 20 skips the flag's 14 points and the gap of 6, matching the 14 + 6 reserved in the
        // label's width above.
        painter->drawText(head.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, label);
        painter->setFont(adminAttentionChipFont());
        for (qsizetype i = 0; i < m_chips.size(); ++i) {
            const QColor colour = taskStatusColor(m_statuses[std::size_t(i)], m_theme);
            // Box 0 belongs to the label, so chip i is in box i + 1. The half point at the sides
            // keeps the one-point outline inside the box; the height becomes 26 - 3 = 23.
            const QRectF chip = placed.boxes[std::size_t(i) + 1].adjusted(0.5, 1.5, -0.5, -1.5);
            painter->setPen(QPen(DashTheme::accentBorder(colour), 1));
            painter->setBrush(DashTheme::accentSoft(colour));
            painter->drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
            painter->setPen(colour);
            painter->drawText(chip, Qt::AlignCenter, m_chips[i]);
        }
    }
    return int(placed.height);
}

void AdminAttentionLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    layOut(width(), &painter);
}

} // namespace oz
