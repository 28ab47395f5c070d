/*
 * Turns a team's workload into the painted rows of an admin panel. The members are sorted, cut to
 * the rows shown and reduced to looks that already hold text, colour and bar share, so the row
 * painter works out positions and no figures. The panel's heading is taken from the whole team,
 * while the rows cover its busiest part.
 */
#include "screens/shell/overview/admin/admin_team_workload.h"

#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr int kWorkloadRowHeight = 44;
constexpr qreal kWorkloadBar = 72;
constexpr qreal kWorkloadCount = 24;

// Laid out from both ends: the avatar sits at the left margin, the count and then the bar are
// taken off the right, and the name gets what is left. Inside the margins the name gives up 34 at
// the left and 24 + 10 + 72 + 12 = 118 at the right, so a row with 300 between its margins leaves
// it 148.
void paintAdminWorkloadRow(QPainter &painter, const QRectF &box, const AdminWorkloadRowLook &look, const ScreenTheme &theme)
{
    painter.save();
    const qreal mid = box.center().y();
    const qreal left = box.left() + AdminPanel::kSide;
    paintAdminAvatar(painter, QPointF(left + 12, mid), look.name, theme(look.colour));
    qreal right = box.right() - AdminPanel::kSide;
    painter.setFont(AppFonts::ui(12, 700));
    painter.setPen(theme(colours::kInkSoft));
    painter.drawText(QRectF(right - kWorkloadCount, box.top(), kWorkloadCount, box.height()), Qt::AlignRight | Qt::AlignVCenter, look.count);
    right -= kWorkloadCount + 10;
    paintAdminBar(painter, QRectF(right - kWorkloadBar, mid - 3, kWorkloadBar, 6), look.fraction, theme(DashTheme::kAdminAccent), theme);
    right -= kWorkloadBar + 12;
    painter.setFont(AppFonts::ui(13, 500));
    painter.setPen(theme(colours::kInk));
    drawAdminLine(painter, QRectF(left + 34, box.top(), right - left - 34, box.height()), look.name);
    painter.restore();
}
} // namespace

std::optional<QRgb> adminParseColor(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString hex = *text;
    if (hex.startsWith(QLatin1Char('#')))
        hex.remove(0, 1);
    // Six digits carry no alpha, and a QRgb with a zero top byte is fully transparent; "#3366cc"
    // therefore becomes "ff3366cc", which is opaque.
    if (hex.size() == 6)
        hex.prepend(QStringLiteral("ff"));
    bool ok = false;
    const uint value = hex.toUInt(&ok, 16);
    // The conversion also fails for a number that does not fit in 32 bits, not just for a
    // character that is no hex digit.
    if (!ok || hex.isEmpty())
        return std::nullopt;
    return QRgb(value);
}

std::vector<AdminWorkloadRowLook> adminWorkloadLooks(const AdminTeam &team)
{
    // A copy, because the sort works in place and the caller's team is const.
    std::vector<AssigneeWorkloadSummary> sorted = team.workload;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AssigneeWorkloadSummary &a, const AssigneeWorkloadSummary &b) { return a.openTaskCount > b.openTaskCount; });
    // Starting at 1 keeps the division below defined when nobody has an open task. Counts of 8, 4
    // and 2 give a scale of 8 and bars of 1, 0.5 and 0.25.
    qint64 scale = 1;
    for (const AssigneeWorkloadSummary &member : sorted)
        scale = std::max(scale, member.openTaskCount);
    return adminFirstLooks(sorted, kAdminWorkloadRows, [scale](const AssigneeWorkloadSummary &member) {
        return AdminWorkloadRowLook{.name = member.name,
                                    .colour = adminParseColor(member.colorHex).value_or(DashTheme::kAdminAccent),
                                    .fraction = std::clamp(qreal(member.openTaskCount) / qreal(scale), 0.0, 1.0),
                                    .count = QString::number(member.openTaskCount)};
    });
}

AdminPanel::Empty adminWorkloadEmpty()
{
    return {.title = QStringLiteral("No open tasks assigned"), .message = QStringLiteral("Workload will appear here once tasks are assigned"),
            .icon = dashIcons::kPeople};
}

void showAdminWorkload(AdminPanel &panel, const AdminTeam &team)
{
    // The count is that of the whole team, so it can be higher than the number of rows below it.
    panel.setContent({.title = QStringLiteral("Team workload"), .icon = dashIcons::kPeople, .count = qint64(team.workload.size()),
                      .trailing = QString::number(team.totalOpenTasks()) + QStringLiteral(" open tasks")},
                     std::make_unique<AdminLookRows<AdminWorkloadRowLook>>(adminWorkloadLooks(team), kWorkloadRowHeight, paintAdminWorkloadRow));
}

} // namespace oz
