/*
 * Lists flagged projects as painted rows of an AdminPanel. showAdminRisks() turns the projects
 * into looks, which carry the finished texts, the overdue mark and the bar's share, and
 * paintAdminRiskRow() draws them without going back to the project. The header counts the whole
 * list while the rows stop at kAdminRiskRows, so the two numbers can differ.
 */
#include "screens/shell/overview/admin/admin_projects_at_risk.h"

#include "components/dashboard/dash_format.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr int kRiskRowHeight = 52;
constexpr qreal kRiskStripe = 2.75;
constexpr qreal kRiskTasksColumn = 48;
constexpr qreal kRiskBar = 64;
constexpr qreal kRiskPercent = 40;

// Columns of fixed width are laid from the right so that they line up from row to row; only the
// chip varies, and the names absorb the difference. In a 360-point panel the percentage ends at
// 343, the bar at 295, the task count at 221 and the chip at 163.
void paintAdminRiskRow(QPainter &painter, const QRectF &box, const AdminRiskRowLook &look, const ScreenTheme &theme)
{
    // The painter is shared with the other rows, so its state is saved here and restored at the
    // end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor danger = theme(colours::kDanger);
    const QColor accent = look.overdue ? danger : theme(DashTheme::kAdminAccent);
    const qreal mid = box.center().y();
    // The stripe lies in the outer margin, so an overdue row's texts stay in line with the others.
    if (look.overdue)
        painter.fillRect(QRectF(box.left(), box.top(), kRiskStripe, box.height()), danger);

    // From the right end inwards: percentage, bar, tasks done, due chip; the names take the rest.
    qreal right = box.right() - AdminPanel::kSide;
    painter.setFont(AppFonts::ui(12, 700));
    painter.setPen(look.overdue ? danger : theme(colours::kInkMuted));
    painter.drawText(QRectF(right - kRiskPercent, box.top(), kRiskPercent, box.height()), Qt::AlignRight | Qt::AlignVCenter, look.percent);
    right -= kRiskPercent + 8;
    paintAdminBar(painter, QRectF(right - kRiskBar, mid - 3, kRiskBar, 6), look.fraction, accent, theme);
    right -= kRiskBar + 10;
    painter.setFont(AppFonts::ui(12, 500));
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRectF(right - kRiskTasksColumn, box.top(), kRiskTasksColumn, box.height()), Qt::AlignRight | Qt::AlignVCenter, look.tasks);
    right -= kRiskTasksColumn + 10;
    // Without a due date there is no chip and the names run up to 163. A due text 35 points wide
    // makes a chip of 51 from 112 to 163, and the names end at 102.
    if (!look.due.isEmpty()) {
        painter.setFont(AppFonts::ui(11, 600));
        // The width must be measured after the chip's font is set; the 16 extra points are 8 of
        // padding at each end.
        const qreal w = QFontMetrics(painter.font()).horizontalAdvance(look.due) + 16;
        const QRectF chip(right - w, mid - 10, w, 20);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.overdue ? theme(colours::kDangerTint) : theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(chip, 10, 10);
        painter.setPen(look.overdue ? danger : theme(colours::kInkMuted));
        painter.drawText(chip, Qt::AlignCenter, look.due);
        right = chip.left() - 10;
    }
    const qreal left = box.left() + AdminPanel::kSide;
    // A wide chip in a narrow panel can pass the left margin; the width is then held at 0 and
    // drawAdminLine() skips both names.
    const QRectF names(left, box.top(), std::max<qreal>(0, right - left), box.height());
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(theme(colours::kInk));
    drawAdminLine(painter, QRectF(names.left(), mid - 18, names.width(), 18), look.name, Qt::AlignLeft | Qt::AlignBottom);
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(theme(colours::kInkFaint));
    drawAdminLine(painter, QRectF(names.left(), mid + 1, names.width(), 16), look.clientName, Qt::AlignLeft | Qt::AlignTop);
    painter.restore();
}
} // namespace

AdminRiskRowLook adminRiskRowLook(const ProjectRiskSummary &project)
{
    return {.name = project.name,
            .clientName = project.clientName,
            .due = project.dueDate ? dashDayMonth(*project.dueDate) : QString(),
            .overdue = project.isOverdue(),
            .tasks = QStringLiteral("%1/%2").arg(project.completedTasks).arg(project.totalTasks),
            .fraction = std::clamp(qreal(project.progressPct) / 100.0, 0.0, 1.0),
            .percent = QString::number(project.progressPct) + QLatin1Char('%')};
}

AdminPanel::Empty adminRisksEmpty()
{
    return {.title = QStringLiteral("Nothing flagged"), .message = QStringLiteral("All projects are tracking on schedule"),
            .icon = dashIcons::kVerified};
}

// With 11 projects the pill reads 11 above eight rows. The pill is red only from one project up; a
// zero passes no colour and gets the neutral pill over the empty state.
void showAdminRisks(AdminPanel &panel, const std::vector<ProjectRiskSummary> &projects)
{
    const auto count = qint64(projects.size());
    panel.setContent({.title = QStringLiteral("Projects at risk"), .icon = dashIcons::kReport, .count = count,
                      .countColour = count > 0 ? std::optional<QRgb>(colours::kDanger) : std::nullopt},
                     std::make_unique<AdminLookRows<AdminRiskRowLook>>(adminFirstLooks(projects, kAdminRiskRows, adminRiskRowLook), kRiskRowHeight, paintAdminRiskRow));
}

} // namespace oz
