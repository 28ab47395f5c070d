/*
 * Turns the printers of an overview into painted rows of an AdminPanel. showAdminFleet() orders a
 * copy of the fleet, reduces each printer to a look of ready-made texts and light colours, and
 * hands the looks over with the paint and tip functions. Painting and tips work from the looks
 * alone, so a change to a printer shows only after another call. Both take the usage column from
 * adminPrinterUsageArea(), which keeps the tip's area on the painted bar and percentage.
 */
#include "screens/shell/overview/admin/admin_printer_fleet.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/dashboard/dash_printer_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/overview/admin/admin_look_rows.h"
#include "screens/shell/overview/admin/admin_row_paint.h"

#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr int kPrinterRowHeight = 52;
constexpr qreal kUsageBar = 56;
constexpr qreal kUsagePercent = 40;

// A task outranks the status: a printer with a current task gets 0 even when its status is not
// "active".
int adminFleetRank(const PrinterSummary &printer)
{
    if (printer.currentTaskId)
        return 0;
    return printer.status == u"active" ? 1 : 2;
}

void paintAdminPrinterRow(QPainter &painter, const QRectF &box, const AdminPrinterRowLook &look, const ScreenTheme &theme)
{
    // All rows share the panel's painter, so the pen, brush, font and hints changed here must be
    // put back before the next row.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = theme(look.colour);
    const qreal mid = box.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // The centre stands 4 points inside the margin, so the dot of 8 points begins exactly on it,
    // in line with the header's tile.
    painter.drawEllipse(QPointF(box.left() + AdminPanel::kSide + 4, mid), 4, 4);

    const QRectF usage = adminPrinterUsageArea(box);
    paintAdminBar(painter, QRectF(usage.left(), mid - 3, kUsageBar, 6), look.fraction, colour, theme);
    painter.setFont(AppFonts::ui(12, 600));
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRectF(usage.right() - kUsagePercent, box.top(), kUsagePercent, box.height()), Qt::AlignRight | Qt::AlignVCenter, look.percent);

    // The names and the status or task share what is left, two to three.
    const qreal left = box.left() + AdminPanel::kSide + 8 + 12;
    // In a 360-point panel the row's box runs from 1 to 359: the usage column starts at 239, the
    // names at 37, so room is 190, of which 76 go to the names and 114 to the state. In a very
    // narrow panel room stops at 0 instead of turning negative.
    const qreal room = std::max<qreal>(0, usage.left() - 12 - left);
    const qreal names = room * 2 / 5;
    painter.setFont(AppFonts::ui(13, 600));
    painter.setPen(theme(colours::kInk));
    // The two names meet around the row's middle, the nickname resting on it and the name hanging
    // just below. Their width may fall below zero when room is small; drawAdminLine() then draws
    // nothing.
    drawAdminLine(painter, QRectF(left, mid - 18, names - 8, 18), look.nickname, Qt::AlignLeft | Qt::AlignBottom);
    painter.setFont(AppFonts::ui(11, 400));
    painter.setPen(theme(colours::kInkFaint));
    drawAdminLine(painter, QRectF(left, mid + 1, names - 8, 16), look.name, Qt::AlignLeft | Qt::AlignTop);

    const QRectF state(left + names, box.top(), room - names, box.height());
    if (look.taskName) {
        const QColor running = theme(colours::kPrimary);
        painter.setBrush(running);
        paintLineDrawing(painter, dashIcons::kPlay, QRectF(state.left(), mid - 7, 14, 14), running);
        painter.setFont(AppFonts::ui(12, 500));
        painter.setPen(theme(colours::kInkSoft));
        // The 20 points leave space for the play icon of 14 and a gap of 6.
        drawAdminLine(painter, state.adjusted(20, 0, 0, 0), *look.taskName);
    } else {
        painter.setFont(AppFonts::ui(12, 600));
        painter.setPen(colour);
        drawAdminLine(painter, state, look.status);
    }
    painter.restore();
}

QString adminPrinterTip(const AdminPrinterRowLook &look, const QRectF &box, const QPointF &at)
{
    // The box and the point are both in the row's own coordinates, as AdminPanel::toolTipAt()
    // passes them; elsewhere in the row the empty text means no tip.
    return adminPrinterUsageArea(box).contains(at) ? look.toolTip : QString();
}
} // namespace

// The sort must be stable to keep the given order within a rank: ranks 2, 0, 1, 0 become 0, 0, 1,
// 2, with the two running printers still in their first order.
std::vector<PrinterSummary> adminFleetOrder(std::vector<PrinterSummary> fleet)
{
    std::stable_sort(fleet.begin(), fleet.end(),
                     [](const PrinterSummary &a, const PrinterSummary &b) { return adminFleetRank(a) < adminFleetRank(b); });
    return fleet;
}

// The active count includes the busy printers, so they are taken off: 5 active with 3 busy reads
// "3 running · 2 idle".
QString adminFleetTrailing(const AdminPrinters &printers)
{
    const qint64 busy = printers.busyCount();
    return QStringLiteral("%1 running · %2 idle").arg(busy).arg(printers.activeCount - busy);
}

AdminPrinterRowLook adminPrinterRowLook(const PrinterSummary &printer)
{
    // The colour is taken with a default theme, so the look holds the light value and the panel's
    // theme is applied once, when the row is painted. The percentage text is not limited, so 130
    // reads "130%" beside a full bar.
    return {.colour = DashPrinterTile::statusColor(printer, ScreenTheme{}).rgba(),
            .nickname = printer.nickname,
            .name = printer.name,
            .status = printer.statusLabel(),
            .taskName = printer.currentTaskName,
            .fraction = DashPrinterTile::utilizationShare(printer),
            .percent = QString::number(printer.utilizationPct) + QLatin1Char('%'),
            .toolTip = QStringLiteral("%1 of %2 scheduled minutes today").arg(printer.workMinutesToday).arg(printer.scheduledMinutes)};
}

// The column is 56 + 8 + 40 = 104 points wide and ends at the row's inner margin; in a row 358
// wide starting at 0 it covers 238 to 342.
QRectF adminPrinterUsageArea(const QRectF &row)
{
    const qreal width = kUsageBar + 8 + kUsagePercent;
    return {row.right() - AdminPanel::kSide - width, row.top(), width, row.height()};
}

AdminPanel::Empty adminFleetEmpty()
{
    return {.title = QStringLiteral("No printers yet"), .message = QStringLiteral("Printers you add will appear here"),
            .icon = dashIcons::kPrinterOff};
}

void showAdminFleet(AdminPanel &panel, const AdminPrinters &printers)
{
    // Every printer: a fleet has no limit.
    const std::vector<PrinterSummary> ordered = adminFleetOrder(printers.fleet);
    // The count is set even for an empty fleet, so the pill then shows 0 above the empty state.
    // The looks hold their own data, and the ordered copy may end with this function.
    panel.setContent({.title = QStringLiteral("Printer fleet"), .icon = dashIcons::kPrinter, .count = qint64(printers.fleet.size()),
                      .trailing = adminFleetTrailing(printers)},
                     std::make_unique<AdminLookRows<AdminPrinterRowLook>>(adminFirstLooks(ordered, ordered.size(), adminPrinterRowLook), kPrinterRowHeight, paintAdminPrinterRow,
                                                                          adminPrinterTip));
}

} // namespace oz
