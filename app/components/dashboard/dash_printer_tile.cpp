/*
 * Paints one printer's summary from top to bottom: a status chip, two lines of names, then either
 * the running task or a utilisation bar. One status colour serves both the chip and the bar. The
 * names are placed from the top edge and the last part from the bottom edge, so extra height opens
 * a gap between them.
 */
#include "components/dashboard/dash_printer_tile.h"

#include "components/dashboard/dash_theme.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

namespace oz {

namespace {
constexpr qreal kPrinterTilePad = 14;
} // namespace

DashPrinterTile::DashPrinterTile(PrinterSummary printer, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_printer(std::move(printer)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("dashPrinterTile"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// The status text must match exactly, and anything else falls through to the faint grey. An active
// printer's colour depends on currentTaskId, whereas the task text in the tile depends on
// currentTaskName.
QColor DashPrinterTile::statusColor(const PrinterSummary &printer, const ScreenTheme &theme)
{
    if (printer.status == u"active")
        return theme(printer.currentTaskId ? colours::kPrimary : colours::kSuccess);
    if (printer.status == u"maintenance")
        return theme(colours::kWarning);
    if (printer.status == u"error")
        return theme(colours::kDanger);
    return theme(colours::kInkFaint);
}

qreal DashPrinterTile::utilizationShare(const PrinterSummary &printer)
{
    // The conversion comes before the division so that a whole-number percentage keeps its
    // fraction: 45 gives 0.45. Values outside the range are held, so 130 gives 1 and -5 gives 0.
    return std::clamp(qreal(printer.utilizationPct) / 100.0, 0.0, 1.0);
}

void DashPrinterTile::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // A pen of width 1 is centred on its path; the half-point inset keeps the whole border inside
    // the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);

    const QColor status = statusColor(m_printer, m_theme);
    const qreal left = kPrinterTilePad;
    const qreal room = width() - 2 * kPrinterTilePad;
    // The status chip.
    const QString label = m_printer.statusLabel();
    painter.setFont(type::badge());
    // The label needs 18 before it for the dot and 8 after it; the 27 adds one spare point. A
    // label 50 wide makes a chip of 77, and a long one stops at the tile's inner width.
    const qreal chipWidth = std::min(room, QFontMetrics(painter.font()).horizontalAdvance(label) + 27.0);
    const QRectF chip(left, kPrinterTilePad, chipWidth, 22);
    painter.setPen(QPen(DashTheme::accentBorder(status), 1));
    painter.setBrush(DashTheme::accentSoft(status));
    painter.drawRoundedRect(chip.adjusted(0.5, 0.5, -0.5, -0.5), 11, 11);
    painter.setPen(Qt::NoPen);
    painter.setBrush(status);
    painter.drawEllipse(QPointF(chip.left() + 11, chip.center().y()), 2.5, 2.5);
    painter.setPen(status);
    painter.drawText(chip.adjusted(18, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter, label);

    // Nickname over model name.
    painter.setFont(AppFonts::ui(14, 700));
    painter.setPen(m_theme(colours::kInk));
    // The chip ends at 36, so the nickname takes 46 to 66 and the model name 66 to 84. Both are
    // elided to the inner width.
    painter.drawText(QRectF(left, chip.bottom() + 10, room, 20), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(m_printer.nickname, Qt::ElideRight, int(room)));
    painter.setFont(type::caption());
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(left, chip.bottom() + 30, room, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(m_printer.name, Qt::ElideRight, int(room)));

    // At the hinted height of 142 this is 128: the task lines then begin at 94, ten below the
    // model name, and the bar lies between 124 and 128.
    const qreal bottom = height() - kPrinterTilePad;
    if (m_printer.currentTaskName) {
        painter.setFont(AppFonts::ui(10, 800));
        painter.setPen(m_theme(colours::kPrimary));
        painter.drawText(QRectF(left, bottom - 34, room, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("RUNNING"));
        painter.setFont(type::label());
        painter.setPen(m_theme(colours::kInkSoft));
        painter.drawText(QRectF(left, bottom - 18, room, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(*m_printer.currentTaskName, Qt::ElideRight, int(room)));
        // The task's two lines fill the place of the bar, so painting has to end here.
        return;
    }
    const QRectF track(left, bottom - 4, room, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(track, 2, 2);
    const qreal share = utilizationShare(m_printer);
    // At zero only the empty track shows. At 45 percent of a track 182 wide the filled part is
    // 81.9.
    if (share > 0) {
        painter.setBrush(status);
        painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * share, track.height()), 2, 2);
    }
}

} // namespace oz
