/*
 * Paints one printer card onto a painter, or onto a pixmap of its own. paintFloorCard() takes its
 * words from floorCardTexts() and its icon from drawingOf(), and places everything relative to the
 * given rectangle. A single lift value drives both the scale and the shadow, so a caller can
 * animate between resting and lifted. floorCardPixmap() runs the same painting at full lift, with
 * a margin around the card.
 */
#include "screens/printers/printer_floor_card.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/floor_plan_geometry.h"
#include "screens/printers/painted_text.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_look.h"

#include <QPainter>

#include <utility>

namespace oz {
namespace {

constexpr qreal kRadius = 12;
constexpr qreal kCardInset = 12;
constexpr qreal kTile = 26;

// The record's icon names, drawn in the workspace's line set.
const char *drawingOf(const QString &icon)
{
    static const std::pair<const char *, const char *> kDrawings[] = {
        {"check_circle", printerIcons::kCheckCircle}, {"play_circle_filled", printerIcons::kPlayCircle},
        {"build_circle", printerIcons::kWrench},      {"power_off", printerIcons::kPower},
        {"error_outline", printerIcons::kAlertCircle},
    };
    // A plain scan of the five names; the comparison is exact. A name that is not in the table
    // falls through to the question mark, so a printer is still drawn with an icon.
    for (const auto &[name, drawing] : kDrawings) {
        if (icon == QLatin1String(name))
            return drawing;
    }
    return printerIcons::kQuestion;
}

} // namespace

FloorCardTexts floorCardTexts(const Printer &printer)
{
    // An empty nickname would leave the card without a name: the name stands in, as everywhere.
    return {displayName(printer),
            printer.currentJobId() ? QStringLiteral("Job #%1").arg(*printer.currentJobId()) : printer.statusLabel()};
}

void paintFloorCard(QPainter &painter, const QRectF &rect, const Printer &printer, bool selected, qreal lift, const ScreenTheme &theme)
{
    const FloorCardTexts texts = floorCardTexts(printer);
    const QColor status = theme(printer.statusColor().rgba());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Moving the origin to the centre, scaling and moving it back keeps the centre where it is. At
    // lift 0.5 the scale is 1.02, so a card 168 wide is drawn about 171.4 wide.
    const qreal scale = 1 + 0.04 * lift;
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-rect.center());
    // Half of the 1.5 wide selected border, which therefore stays inside the rectangle. The
    // resting border uses the same inset, so selecting a card does not shift its contents.
    const QRectF card = rect.adjusted(0.75, 0.75, -0.75, -0.75);
    // The small resting shadow grows into the larger lifted one.
    const auto between = [lift](qreal resting, qreal lifted) { return resting + lift * (lifted - resting); };
    // Added at every lift: on a dark theme the resting shadow goes from 0.05 to 0.30 and the
    // lifted one from 0.16 to 0.41.
    const qreal darkBoost = theme.dark() ? 0.25 : 0.0;
    paintSoftShadow(painter, card, kRadius,
                    {faded(QColor::fromRgba(colours::kShadow), between(0.05, 0.16) + darkBoost), {0, between(1, 8)}, between(3, 20), 0});
    painter.setPen(selected ? QPen(theme(colours::kPrimary), 1.5) : QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(card, kRadius, kRadius);

    const QRectF tile(card.left() + kCardInset, card.top() + kCardInset, kTile, kTile);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(status, 0.12));
    painter.drawRoundedRect(tile, 7, 7);
    paintLineDrawing(painter, drawingOf(printer.statusIcon()), tile.adjusted(5, 5, -5, -5), status);
    painter.setFont(AppFonts::ui(13, 700));
    painter.setPen(theme(colours::kInk));
    const qreal nameLeft = tile.right() + space::k8;
    drawOneLine(painter, QRectF(nameLeft, tile.top(), card.right() - kCardInset - nameLeft, kTile), texts.name);

    const qreal lineTop = tile.bottom() + space::k6;
    painter.setBrush(status);
    painter.drawEllipse(QRectF(card.left() + kCardInset + 2, lineTop + 6, 6, 6));
    painter.setFont(AppFonts::ui(11.5, 600));
    painter.setPen(status);
    const qreal textLeft = card.left() + kCardInset + 14;
    drawOneLine(painter, QRectF(textLeft, lineTop, card.right() - kCardInset - textLeft, 18), texts.line);
    // Undoes the scaling, pens and fonts, so the caller can paint the next card with the painter
    // as it was.
    painter.restore();
}

QPixmap floorCardPixmap(const Printer &printer, bool selected, qreal devicePixelRatio, const ScreenTheme &theme)
{
    // The margin is there on both sides: 168 × 72 becomes 192 × 96, or 384 × 192 device pixels at
    // a ratio of 2.
    const QSizeF size(floorPlan::kCardWidth + 2 * kFloorCardMargin, floorPlan::kCardHeight + 2 * kFloorCardMargin);
    QPixmap pixmap((size * devicePixelRatio).toSize());
    // Set before the painter is opened, so that the drawing below works in logical units. The fill
    // is needed as well, since a new pixmap's contents are undefined.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Full lift adds 4 % of 168, about 3.4 on each side, which leaves the rest of the margin of 12
    // for the shadow.
    paintFloorCard(painter, QRectF(kFloorCardMargin, kFloorCardMargin, floorPlan::kCardWidth, floorPlan::kCardHeight), printer, selected, 1,
                   theme);
    return pixmap;
}

} // namespace oz
