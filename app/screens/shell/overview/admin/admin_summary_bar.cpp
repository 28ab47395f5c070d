/*
 * Turns an overview into a row of key figures and paints them as cells of one card. adminStats()
 * decides texts and light colours; AdminSummaryBar only arranges and draws whatever stats it is
 * given, applying its theme at paint time. statRectsAt() sets the grid for both the height and the
 * painting, and its cells depend on the compact flag and on whether a stat has a caption. Both
 * setters therefore ask for a new layout as well as a repaint.
 */
#include "screens/shell/overview/admin/admin_summary_bar.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_card.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr qreal kStatSide = 18;
constexpr qreal kStatTop = 16;
constexpr qreal kStatLabelLine = 16;
constexpr qreal kStatValueLine = 34;
constexpr qreal kStatCaptionLine = 16;

QFont adminStatLabelFont()
{
    QFont font = AppFonts::ui(10.5, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

// A count that alerts when it is at least 1: its colour then, and grey for a zero.
AdminStat adminAlertStat(QString label, qint64 count, const char *icon, QRgb alertColour)
{
    // One colour serves both the icon and the number, so a zero greys out the whole stat apart
    // from its label.
    const QRgb colour = count >= 1 ? alertColour : colours::kInkFaint;
    return {.label = std::move(label), .value = QString::number(count), .icon = icon, .colour = colour, .valueInk = colour};
}
} // namespace

std::vector<AdminStat> adminStats(const AdminOverview &overview)
{
    const AdminPrinters &printers = overview.printers;
    const qint64 offline = printers.offlineOrMaintenanceCount;
    // The order here is the order of the cells, filled row by row. The printers stat sets busy
    // printers against the whole fleet, such as "3" with "/ 12", and gets its caption only when at
    // least one printer is offline or in maintenance.
    return {
        {.label = QStringLiteral("Active tasks"), .value = QString::number(overview.pipeline.totalTasks()), .icon = dashIcons::kDashboardCustomize,
         .colour = DashTheme::kAdminAccent, .valueInk = colours::kInk},
        adminAlertStat(QStringLiteral("Overdue"), overview.pipeline.overdueTaskCount, dashIcons::kClock, colours::kDanger),
        adminAlertStat(QStringLiteral("Needs attention"), overview.pipeline.totalAttention(), dashIcons::kFlag, colours::kWarning),
        {.label = QStringLiteral("Printers running"), .value = QString::number(printers.busyCount()),
         .suffix = QStringLiteral("/ ") + QString::number(printers.fleet.size()),
         .caption = offline >= 1 ? QString::number(offline) + QStringLiteral(" offline") : QString(), .icon = dashIcons::kPrinter,
         .colour = colours::kPrimary, .valueInk = colours::kInk},
        adminAlertStat(QStringLiteral("Low stock"), qint64(overview.materials.lowStock.size()), dashIcons::kInventory, colours::kWarning),
    };
}

AdminSummaryBar::AdminSummaryBar(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("adminSummaryBar"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void AdminSummaryBar::setStats(std::vector<AdminStat> stats)
{
    m_stats = std::move(stats);
    // A caption can come or go with new stats and change the height of all cells, so a repaint
    // alone would not do.
    updateGeometry();
    update();
}

void AdminSummaryBar::setCompact(bool compact)
{
    m_compact = compact;
    updateGeometry();
    update();
}

// The sum is 32 + 16 + 34 = 82 points, or 98 as soon as a single stat has a caption.
int AdminSummaryBar::statHeight() const
{
    // Every stat is as tall as the tallest, which is one with a caption.
    const bool captioned = std::any_of(m_stats.begin(), m_stats.end(), [](const AdminStat &stat) { return !stat.caption.isEmpty(); });
    return int(2 * kStatTop + kStatLabelLine + kStatValueLine + (captioned ? kStatCaptionLine : 0));
}

std::vector<QRectF> AdminSummaryBar::statRectsAt(int width) const
{
    std::vector<QRectF> rects;
    // The lower bound of 1 avoids a division by zero below when there are no stats yet.
    const int perRow = m_compact ? 2 : std::max<int>(1, int(m_stats.size()));
    const qreal cell = (width - 2.0) / perRow;
    // The index gives the column by remainder and the row by division. Five compact stats at width
    // 360 have cells of 179; the fifth, index 4, lands in column 0 of row 2, at 1 + 2 * 82 = 165
    // when none has a caption.
    for (std::size_t i = 0; i < m_stats.size(); ++i)
        rects.emplace_back(1 + cell * qreal(int(i) % perRow), 1 + qreal(int(i) / perRow) * statHeight(), cell, statHeight());
    return rects;
}

std::vector<QRectF> AdminSummaryBar::statRects() const { return statRectsAt(width()); }

// The last cell is always in the lowest row, so its foot gives the height: one row without
// captions is 83 + 2 = 85, three compact rows are 247 + 2 = 249. The 3 for no stats is the same
// frame around nothing.
int AdminSummaryBar::heightForWidth(int width) const
{
    const std::vector<QRectF> rects = statRectsAt(width);
    return rects.empty() ? 3 : int(rects.back().bottom()) + 2;
}

void AdminSummaryBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    DashCard::paintSurface(painter, QRectF(rect()), m_theme);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor hairline = m_theme(colours::kSurfaceMuted);
    // There is one box for each stat, in the same order, so the index below is valid for both.
    const std::vector<QRectF> rects = statRects();
    for (std::size_t i = 0; i < m_stats.size(); ++i) {
        const AdminStat &stat = m_stats[i];
        const QRectF &box = rects[i];
        // The first column and the first row start exactly at 1, so these two tests give dividers
        // only between cells, never along the card's edge. Each is drawn 12 points short at both
        // ends, which keeps crossing lines apart.
        if (box.left() > 1)
            painter.fillRect(QRectF(box.left(), box.top() + 12, 1, box.height() - 24), hairline);
        if (box.top() > 1)
            painter.fillRect(QRectF(box.left() + 12, box.top(), box.width() - 24, 1), hairline);
        const qreal left = box.left() + kStatSide;
        const qreal room = box.width() - 2 * kStatSide;
        qreal top = box.top() + kStatTop;
        const QColor colour = m_theme(stat.colour);
        paintLineDrawing(painter, stat.icon, QRectF(left, top + 1, 14, 14), colour);
        painter.setFont(adminStatLabelFont());
        painter.setPen(m_theme(colours::kInkMuted));
        // The label gives up 20 points to the icon of 14 and a gap of 6, and is elided if the rest
        // is too short.
        drawAdminLine(painter, QRectF(left + 20, top, room - 20, kStatLabelLine), stat.label.toUpper());
        top += kStatLabelLine;

        QFont value = AppFonts::ui(24, 800);
        painter.setFont(value);
        const QFontMetrics valueMetrics(value);
        painter.setPen(m_theme(stat.valueInk));
        // The value is placed by its baseline so that the smaller suffix can stand on the same
        // line.
        const qreal baseline = top + 4 + valueMetrics.ascent();
        painter.drawText(QPointF(left, baseline), stat.value);
        if (!stat.suffix.isEmpty()) {
            painter.setFont(AppFonts::ui(13, 500));
            painter.setPen(m_theme(colours::kInkFaint));
            // The suffix starts 5 points after the value, measured with the value's metrics
            // because the painter already has the suffix's font.
            painter.drawText(QPointF(left + valueMetrics.horizontalAdvance(stat.value) + 5, baseline), stat.suffix);
        }
        // The step is fixed and does not depend on the font's real height, so captions line up
        // across the cells and agree with statHeight().
        top += kStatValueLine;
        if (!stat.caption.isEmpty()) {
            painter.setFont(AppFonts::ui(11.5, 600));
            painter.setPen(m_theme(colours::kWarning));
            drawAdminLine(painter, QRectF(left, top, room, kStatCaptionLine), stat.caption);
        }
    }
}

} // namespace oz
