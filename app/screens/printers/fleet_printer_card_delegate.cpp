/*
 * Measures and paints a printer's card as one list row: a fixed header, then sections that depend
 * on the printer's state. fleetSectionsOf() decides which sections appear and how high they are,
 * and the size hint, the painting and unblockRect() each walk that same list, so a change to the
 * spacing must be made in all three walks. The blocked section's height depends on the card's
 * width because its text wraps. The "Unblock" button is painted, not a widget, and its place comes
 * from unblockRect().
 */
#include "screens/printers/fleet_printer_card_delegate.h"

#include "components/app_icon.h"
#include "components/row_list_model.h"
#include "core/models/printer.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/phone_printer_look.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/schedule_card_paint.h"

#include <QAbstractItemView>
#include <QPainter>

#include <cmath>

namespace oz {
namespace {

using PrinterRows = RowListModel<Printer, QString>;

constexpr qreal kFleetPad = 16;
constexpr qreal kFleetHeaderHeight = 52;
constexpr qreal kSectionPad = 12;
constexpr qreal kJobHeight = 84;
constexpr qreal kMaintenanceHeight = 40;
constexpr qreal kStatsHeight = 40;
constexpr qreal kBandPad = 12;
constexpr qreal kUnblockHeight = 32;
constexpr qreal kUnblockWidth = 96;
constexpr QRgb kAmber = 0xFFF59E0B;
constexpr QRgb kAmberSoft = 0xFFFEF3C7;
constexpr QRgb kAmberInk = 0xFFB45309;
constexpr QRgb kRed = 0xFFEF4444;
constexpr QRgb kRedSoft = 0xFFFEE2E2;
constexpr QRgb kRedInk = 0xFFB91C1C;

// Shared by blockedHeight() and the painting, so the text measured is the text drawn.
const QString &blockedText()
{
    static const QString text = QStringLiteral("Blocked due to error state. Please unblock after resolving the issue.");
    return text;
}

qreal blockedTextWidth(qreal cardWidth)
{
    // The 28 is the icon's 18 and a gap of 10. A card 360 wide leaves 360 - 32 - 24 - 28 = 276 for
    // the text.
    return cardWidth - 2 * kFleetPad - 2 * kBandPad - 28;
}

qreal blockedHeight(qreal cardWidth)
{
    // From the top: padding, title of 20, gap of 4, wrapped text, gap of 10, button, padding. Text
    // 36 high gives 24 + 20 + 4 + 36 + 10 + 32 = 126. The painting and unblockRect() place their
    // parts by these same numbers.
    return 2 * kBandPad + 20 + 4 + linesHeight(type::bodySmall(), blockedText(), blockedTextWidth(cardWidth)) + 10 + kUnblockHeight;
}

// The sections a printer's card shows after its header, in order, with their heights.
struct FleetSection {
    enum class Kind { job, maintenance, blocked, stats } kind;
    qreal height;
};

// The conditions are tested one by one and not as alternatives, so a card gets a section for each
// that holds, and with none it is just the header.
std::vector<FleetSection> fleetSectionsOf(const Printer &printer, qreal cardWidth)
{
    std::vector<FleetSection> sections;
    if (printer.isBusy())
        sections.push_back({FleetSection::Kind::job, kJobHeight});
    if (printer.status == PrinterStatus::maintenance)
        sections.push_back({FleetSection::Kind::maintenance, kMaintenanceHeight});
    if (printer.status == PrinterStatus::error)
        sections.push_back({FleetSection::Kind::blocked, blockedHeight(cardWidth)});
    if (printer.isAvailable())
        sections.push_back({FleetSection::Kind::stats, kStatsHeight});
    return sections;
}

qreal fleetCardHeight(const Printer &printer, qreal cardWidth)
{
    qreal height = 2 * kFleetPad + kFleetHeaderHeight;
    // Each section adds a divider of 1 and padding above and below. A card with only the
    // maintenance section is 84 + 1 + 40 + 24 = 149 high.
    for (const FleetSection &section : fleetSectionsOf(printer, cardWidth))
        height += 1 + section.height + 2 * kSectionPad;
    return height;
}

void paintBand(QPainter &painter, const QRectF &band, QRgb fill, const ScreenTheme &theme)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(fill));
    painter.drawRoundedRect(band, radius::k8, radius::k8);
}

} // namespace

FleetPrinterCardDelegate::FleetPrinterCardDelegate(ScreenTheme theme, std::function<QString(int)> jobNameOf, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_theme(theme)
    , m_jobNameOf(std::move(jobNameOf))
{
}

QSize FleetPrinterCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Printer *printer = PrinterRows::rowAt(index);
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    // The view's viewport gives the width a row really gets; the option's rect serves only when
    // the widget is no item view.
    const int width = view ? view->viewport()->width() : option.rect.width();
    if (!printer)
        return {width, 0};
    // Only the width of this rect is used, to wrap the blocked text; the height is what is being
    // worked out.
    const QRectF card = scheduleCardRect(QRect(0, 0, width, 0), 0);
    // Rounded up so that a fractional text height isn't cut off. The gap between cards is part of
    // the row, and the painting and unblockRect() pass the same kGap to scheduleCardRect() for it.
    return {width, int(std::ceil(fleetCardHeight(*printer, card.width()))) + kGap};
}

std::optional<QRectF> FleetPrinterCardDelegate::unblockRect(const Printer &printer, const QRect &row) const
{
    const QRectF card = scheduleCardRect(row, kGap);
    // Starts below the header and its padding, where paint() starts its sections, and steps on by
    // the same divider and padding.
    qreal y = card.top() + 2 * kFleetPad + kFleetHeaderHeight;
    for (const FleetSection &section : fleetSectionsOf(printer, card.width())) {
        const qreal top = y + 1 + kSectionPad;
        // The button is measured up from the section's bottom, so it stays below the text however
        // many lines that takes. In a section 126 high it starts at 126 - 12 - 32 = 82. Its left
        // edge lines up with the text, past the icon.
        if (section.kind == FleetSection::Kind::blocked)
            return QRectF(card.left() + kFleetPad + kBandPad + 28, top + section.height - kBandPad - kUnblockHeight, kUnblockWidth, kUnblockHeight);
        y = top + section.height + kSectionPad;
    }
    // A printer without a blocked section has no button.
    return std::nullopt;
}

void FleetPrinterCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const Printer *row = PrinterRows::rowAt(index);
    if (!row)
        return;
    const Printer &printer = *row;
    const PhonePrinterLook look = phoneLookOf(printer);
    // The half-pixel inset puts the border's 1-wide line on whole pixels, which keeps it sharp
    // under antialiasing.
    const QRectF card = scheduleCardRect(option.rect, kGap).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter &p = *painter;
    // The view uses one painter for its rows, so the state set here is put back at the end.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(m_theme(colours::kSurface));
    p.setPen(QPen(m_theme(colours::kBorder), 1));
    p.drawRoundedRect(card, radius::k12, radius::k12);

    const qreal left = card.left() + kFleetPad;
    const qreal width = card.width() - 2 * kFleetPad;
    qreal y = card.top() + kFleetPad;
    // Header: tile, nickname, model, status and section, chevron.
    const QRectF tile(left, y + 2, 48, 48);
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme(look.background));
    p.drawRoundedRect(tile, radius::k12, radius::k12);
    paintLineDrawing(p, printerIcons::kPrinter, tile.adjusted(12, 12, -12, -12), m_theme(look.colour));
    paintLineDrawing(p, printerIcons::kChevronRight, QRectF(card.right() - kFleetPad - 20, y + 16, 20, 20), m_theme(colours::kInkFaint));
    const qreal textLeft = tile.right() + 12;
    // The 28 keeps the texts clear of the chevron, which is 20 wide, with a gap of 8.
    const qreal textWidth = card.right() - kFleetPad - 28 - textLeft;
    p.setFont(AppFonts::ui(16, 600));
    p.setPen(m_theme(colours::kInk));
    drawOneLine(p, QRectF(textLeft, y - 1, textWidth, 20), printer.nickname);
    p.setFont(type::caption());
    p.setPen(m_theme(colours::kInkMuted));
    drawOneLine(p, QRectF(textLeft, y + 19, textWidth, 16), printer.name);
    // The status line is 16 high, so it runs from 36 to 52 and ends with the header.
    const qreal statusMiddle = y + 44;
    p.setPen(Qt::NoPen);
    p.setBrush(m_theme(look.colour));
    p.drawEllipse(QPointF(textLeft + 4, statusMiddle), 3.5, 3.5);
    p.setFont(AppFonts::ui(12, 600));
    p.setPen(m_theme(look.colour));
    const QString label = printer.statusLabel();
    // Measured in the font just set; the separator and the location are placed after it, so a
    // longer status leaves the location less room.
    const qreal labelWidth = QFontMetricsF(p.font()).horizontalAdvance(label) + 1;
    p.drawText(QRectF(textLeft + 12, statusMiddle - 8, labelWidth, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
    qreal x = textLeft + 12 + labelWidth + 6;
    p.setFont(type::caption());
    p.setPen(m_theme(colours::kInkFaint));
    p.drawText(QRectF(x, statusMiddle - 8, 8, 16), Qt::AlignCenter, QStringLiteral("•"));
    x += 14;
    p.setPen(m_theme(colours::kInkMuted));
    paintIconText(p, {x, statusMiddle}, printerIcons::kPin, m_theme(colours::kInkMuted),
                  printer.location.value_or(QStringLiteral("No section")), textLeft + textWidth - x);
    // Together with the padding above the header this is the same start as in unblockRect().
    y += kFleetHeaderHeight + kFleetPad;

    for (const FleetSection &section : fleetSectionsOf(printer, card.width())) {
        // The divider is the 1 that fleetCardHeight() adds for each section.
        p.fillRect(QRectF(left, y, width, 1), m_theme(colours::kBorder));
        const qreal top = y + 1 + kSectionPad;
        switch (section.kind) {
        case FleetSection::Kind::job: {
            paintScheduleBadge(p, {left, top}, QStringLiteral("IN PROGRESS"), m_theme(colours::kPrimary), printerIcons::kPlayCircle);
            // This section exists only for a busy printer, and a busy printer must have a job id
            // here.
            const int job = *printer.currentJobId();
            p.setFont(AppFonts::ui(14, 600));
            p.setPen(m_theme(colours::kInk));
            // Without a name function the line stays empty and keeps its room, so the height
            // doesn't change.
            drawOneLine(p, QRectF(left, top + 30, width, 20), m_jobNameOf ? m_jobNameOf(job) : QString());
            p.setFont(type::caption());
            p.setPen(m_theme(colours::kInkMuted));
            drawOneLine(p, QRectF(left, top + 52, width, 16), QStringLiteral("Job #") + QString::number(job));
            // No progress is tracked: the bar only shows that work goes on.
            const QRectF track(left, top + section.height - 6, width, 6);
            p.setPen(Qt::NoPen);
            p.setBrush(m_theme(colours::kPrimaryTint));
            p.drawRoundedRect(track, 3, 3);
            const qreal run = track.width() * 0.3;
            // At phase 0 the run lies just left of the track and at 1 just right of it, so a
            // repeat has no visible jump. On a track 300 wide the run is 90 and goes from -90 to
            // 300, standing at 105 at phase 0.5.
            const qreal start = track.left() - run + (track.width() + run) * m_phase;
            p.save();
            // Cuts off what sticks out of the track at both ends; the restore below lifts the clip
            // again for the sections that follow.
            p.setClipRect(track);
            p.setBrush(m_theme(colours::kPrimary));
            p.drawRoundedRect(QRectF(start, track.top(), run, track.height()), 3, 3);
            p.restore();
            break;
        }
        case FleetSection::Kind::maintenance: {
            const QRectF band(left, top, width, section.height);
            paintBand(p, band, kAmberSoft, m_theme);
            p.setFont(AppFonts::ui(13, 600));
            p.setPen(m_theme(kAmberInk));
            paintIconText(p, {band.left() + kBandPad, band.center().y()}, printerIcons::kWrench, m_theme(kAmber),
                          QStringLiteral("Under Maintenance"), band.width() - 2 * kBandPad);
            break;
        }
        case FleetSection::Kind::blocked: {
            const QRectF band(left, top, width, section.height);
            paintBand(p, band, kRedSoft, m_theme);
            paintLineDrawing(p, printerIcons::kBlock, QRectF(band.left() + kBandPad, band.top() + kBandPad + 1, 18, 18), m_theme(kRed));
            const qreal textX = band.left() + kBandPad + 28;
            p.setFont(AppFonts::ui(13, 700));
            p.setPen(m_theme(kRedInk));
            drawOneLine(p, QRectF(textX, band.top() + kBandPad, blockedTextWidth(card.width()), 20), QStringLiteral("Printer Blocked"));
            p.setFont(type::bodySmall());
            p.setPen(m_theme(kRedInk));
            drawLines(p, QRectF(textX, band.top() + kBandPad + 24, blockedTextWidth(card.width()), band.height()), blockedText());
            // Taken from unblockRect() and not worked out again, so the painted button and the
            // reported rect agree. It needs the row's whole rect, not the inset card, and has a
            // value because this section is the blocked one.
            const QRectF button = *unblockRect(printer, option.rect);
            p.setPen(Qt::NoPen);
            p.setBrush(m_theme(kRed));
            p.drawRoundedRect(button, radius::k8, radius::k8);
            p.setFont(type::buttonSmall());
            p.setPen(QColor::fromRgba(colours::kOnPrimary));
            p.drawText(button, Qt::AlignCenter, QStringLiteral("Unblock"));
            break;
        }
        case FleetSection::Kind::stats: {
            // An icon of 24 with 8 above and below fills the section's 40, as do the two text
            // lines of 18 and 22 beside it.
            paintLineDrawing(p, printerIcons::kAssignment, QRectF(left, top + 8, 24, 24), m_theme(colours::kInkMuted));
            p.setFont(type::caption());
            p.setPen(m_theme(colours::kInkMuted));
            p.drawText(QRectF(left + 34, top, width - 34, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Total Jobs"));
            p.setFont(AppFonts::ui(16, 700));
            p.setPen(m_theme(colours::kInk));
            p.drawText(QRectF(left + 34, top + 18, width - 34, 22), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::number(printer.completedJobs));
            break;
        }
        }
        // Skips the bottom padding to reach the next section's divider, as unblockRect() does.
        y = top + section.height + kSectionPad;
    }
    p.restore();
}

} // namespace oz
