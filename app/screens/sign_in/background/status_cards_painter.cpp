/*
 * Paints three demo cards in their own points, each with its surface first and then the contents
 * that the repaint region reaches. The printer card comes in two layers, and the moving one has to
 * be painted after the still one, over it. The status pill's rectangle is measured from its label
 * in one place; the header's text width, the glow's area and the repaint test are all derived from
 * it, so they shift together when the label or its font changes.
 */
#include "screens/sign_in/background/status_cards_painter.h"

#include "components/app_icon.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/sign_in/background/card_canvas.h"
#include "screens/sign_in/background/demo_content.h"

#include <QLinearGradient>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace oz {

namespace {

using namespace card_canvas;

constexpr qreal kPad = 14;

// The tile's 28 points and a gap of 10.
constexpr qreal kHeaderTextLeft = kPad + 38;
// The lower end of the subtitle, which starts at 15 and is 14 high, one point below the tile.
constexpr qreal kHeaderBottom = kPad + 29;

QFont headerTitleFont()
{
    return font(12, 600);
}

QFont headerSubtitleFont()
{
    return font(10);
}

// The icon tile, title and subtitle that open the printer and stock cards.
void paintCardHeader(QPainter &painter, const ScreenTheme &theme, AppIcon icon, const QColor &accent, qreal tileOpacity,
                     const QString &title, const QString &subtitle, qreal textWidth)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(accent, tileOpacity));
    painter.drawRoundedRect(QRectF(kPad, kPad, 28, 28), 8, 8);
    paintAppIcon(painter, icon, QRectF(kPad + 6, kPad + 6, 16, 16), accent);
    text(painter, QRectF(kHeaderTextLeft, kPad - 1, textWidth, 16), title, headerTitleFont(), theme(colours::kInk));
    text(painter, QRectF(kHeaderTextLeft, kPad + 15, textWidth, 14), subtitle, headerSubtitleFont(),
         theme(colours::kInkFaint));
}

// Where the header's tile and lines are painted: up to the end of the longer line.
QRectF cardHeaderArea(const QString &title, const QString &subtitle, qreal textWidth)
{
    // Measured in the same fonts that paintCardHeader() uses, or the area would not match what is
    // painted. A line longer than textWidth counts as textWidth: with 100 allowed and 130
    // measured, the area is 52 + 100 = 152 wide.
    const qreal longer = std::max(card_canvas::textWidth(title, headerTitleFont()),
                                  card_canvas::textWidth(subtitle, headerSubtitleFont()));
    return {0, 0, kHeaderTextLeft + std::min(textWidth, longer), kHeaderBottom};
}

const QString &statusLabel()
{
    // Built once and read both for measuring the pill and for painting it, so the pill fits its
    // text.
    static const QString label = QStringLiteral("Printing");
    return label;
}

QFont statusFont()
{
    return font(10, 600);
}

// How far the status dot's glow reaches from the dot's centre: the dot, the glow's spread and
// its blur of 4, which rounds to some 11 points at the smallest scale the showcase takes.
constexpr qreal kGlowReach = 16;

void paintBar(QPainter &painter, const QRectF &track, double fraction, const QBrush &fill, const ScreenTheme &theme)
{
    // The track goes down first and the filled part over it, from the left edge. The fraction is
    // not clamped, so callers must pass 0..1: a 222 point track at 0.62 is filled for about 138
    // points.
    pill(painter, track, theme(colours::kSurfaceMuted));
    QRectF filled = track;
    filled.setWidth(track.width() * fraction);
    painter.setBrush(fill);
    painter.drawRoundedRect(filled, track.height() / 2, track.height() / 2);
}

QString oneDecimal(double value)
{
    // QString::number ignores the locale, so the decimal sign is a point in every language.
    return QString::number(value, 'f', 1);
}

} // namespace

// The card's parts, each painted only when the repaint reaches it: the glow and the figures
// change several times a second, the rest of the card not at all.
void StatusCardsPainter::paintPrinterStill(QPainter &painter, const ScreenTheme &theme, const QRegion &region)
{
    const QColor blue = theme(colours::kPrimary);
    const qreal width = kPrinterWidth;
    // Painted without a region test, unlike the header and the job lines below.
    surface(painter, QRectF(0, 0, width, kPrinterHeight), theme, 14, blue);
    const QString subtitle = QStringLiteral("Large format · Bay 2");
    // The text starts at kPad + 38, so taking off kPad + 44 ends it 6 points before the status
    // pill.
    const qreal headerTextWidth = printerStatusPill().left() - kPad - 44;
    if (reaches(painter, region, cardHeaderArea(demo::kPrinterModel, subtitle, headerTextWidth)))
        paintCardHeader(painter, theme, AppIcon::Printer, blue, 0.1, demo::kPrinterModel, subtitle, headerTextWidth);
    const qreal inner = width - 2 * kPad;
    constexpr qreal kJobTop = 56;
    // The band from 56 down to the figures' area at 88. Both job lines lie inside it, the second
    // ending at 86, so a repaint of the figures alone skips them.
    if (reaches(painter, region, QRectF(0, kJobTop, width, kPrinterFiguresArea.top() - kJobTop))) {
        text(painter, QRectF(kPad, 56, inner, 16), QStringLiteral("Window vinyl"), font(11.5, 600), theme(colours::kInkSoft));
        text(painter, QRectF(kPad, 72, inner, 14), QStringLiteral("Spring Campaign · Gloss vinyl 1.37 m"), font(10),
             theme(colours::kInkMuted));
    }
}

void StatusCardsPainter::paintPrinterMoving(QPainter &painter, const ScreenTheme &theme, double progress, double pulse,
                                            const QRegion &region)
{
    // The glow reaches 6 points past the pill on the left, above and below, since the dot sits 10
    // points inside and the reach is 16. Testing the pill alone would miss repaints of that rim.
    if (reaches(painter, region, printerStatusPill().united(printerGlowArea())))
        paintPrinterStatus(painter, theme, pulse);
    if (reaches(painter, region, kPrinterFiguresArea))
        paintPrinterProgress(painter, theme, progress);
}

QRectF StatusCardsPainter::printerStatusPill()
{
    // The 26 points are 17 before the label, where the dot sits, and 9 after it.
    const qreal statusWidth = textWidth(statusLabel(), statusFont()) + 26;
    return {kPrinterWidth - kPad - statusWidth, kPad + 3, statusWidth, 20};
}

QRectF StatusCardsPainter::printerGlowArea()
{
    const QRectF statusPill = printerStatusPill();
    // Must be the same centre that paintPrinterStatus() uses for the dot, or the glow would be
    // painted outside the area reported for it.
    const QPointF dotCentre(statusPill.left() + 10, statusPill.center().y());
    return {dotCentre - QPointF(kGlowReach, kGlowReach), QSizeF(2 * kGlowReach, 2 * kGlowReach)};
}

void StatusCardsPainter::paintPrinterStatus(QPainter &painter, const ScreenTheme &theme, double pulse)
{
    const QColor blue = theme(colours::kPrimary);
    const QRectF statusPill = printerStatusPill();
    pill(painter, statusPill, faded(blue, 0.1));
    const QPointF dotCentre(statusPill.left() + 10, statusPill.center().y());
    // The pulse drives both the glow's strength and its spread: 0.5 gives a strength of 0.3 and a
    // spread of 0.75, and 0 leaves no glow. It is painted before the dot, which then stays crisp
    // on top.
    paintSoftShadow(painter, QRectF(dotCentre - QPointF(2.5, 2.5), QSizeF(5, 5)), 2.5,
                    {faded(blue, 0.6 * pulse), QPointF(0, 0), 4, 1.5 * pulse});
    dot(painter, dotCentre, 5, blue);
    text(painter, statusPill.adjusted(17, 0, 0, 0), statusLabel(), statusFont(), blue);
}

void StatusCardsPainter::paintPrinterProgress(QPainter &painter, const ScreenTheme &theme, double progress)
{
    const QColor blue = theme(colours::kPrimary);
    const qreal inner = kPrinterWidth - 2 * kPad;
    const QRectF track(kPad, 96, inner, 5);
    // The gradient spans the whole track, not the filled part, so the colour at a given point
    // stays the same while the bar grows, and full blue is met only at the right end.
    QLinearGradient gradient(track.topLeft(), track.topRight());
    gradient.setColorAt(0, theme(0xFF3B82F6));
    gradient.setColorAt(1, blue);
    paintBar(painter, track, progress, gradient, theme);

    // Both texts share this rectangle, the second aligned right. A progress of 0.62 reads "62%"
    // and "3.1 of 5.0 m²". The track and this line lie within kPrinterFiguresArea, from 88 to 128,
    // and must stay there for repaints to reach them.
    const QRectF figures(kPad, 106, inner, 16);
    text(painter, figures, QString::number(std::lround(100 * progress)) + QStringLiteral("%"), font(10, 700),
         theme(colours::kInk));
    text(painter, figures, oneDecimal(5 * progress) + QStringLiteral(" of ") + oneDecimal(5) + QStringLiteral(" m²"),
         font(10), theme(colours::kInkFaint), Qt::AlignRight | Qt::AlignVCenter);
}

void StatusCardsPainter::paintStock(QPainter &painter, const ScreenTheme &theme, const QRegion &region)
{
    const QColor amber = theme(colours::kWarning);
    const qreal width = kStockWidth;
    const qreal inner = width - 2 * kPad;
    const QRectF bounds(0, 0, width, kStockHeight);
    surface(painter, bounds, theme, 14, amber);
    // The surface is already painted at this point; only the contents are skipped when the region
    // misses the card.
    if (!reaches(painter, region, bounds))
        return;
    // Taking 38 off the inner width ends the header text at the right padding: 52 + 164 = 216 on a
    // card 230 wide.
    paintCardHeader(painter, theme, AppIcon::Inventory, amber, 0.12, QStringLiteral("Frontlit banner 440 g"),
                    QStringLiteral("Batch #B-118 · 3.2 m roll"), inner - 38);

    // drawText with a point places the baseline, so the large figure and the small word after it
    // stand on one line. The word's place comes from the figure's measured width plus 5.
    const qreal baseline = 76;
    const QFont levelFont = font(18, 800);
    const QString level = QStringLiteral("38 m²");
    painter.setFont(levelFont);
    painter.setPen(theme(colours::kInk));
    painter.drawText(QPointF(kPad, baseline), level);
    painter.setFont(font(11));
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QPointF(kPad + textWidth(level, levelFont) + 5, baseline), QStringLiteral("left"));
    labelPill(painter, width - kPad, baseline - 6, QStringLiteral("Low stock"), font(9.5, 600), amber,
              faded(amber, 0.12), true);

    const QRectF track(kPad, 88, inner, 5);
    // 0.19 is 38 of 200, the level written above, and the marker below uses the same 200 as the
    // full bar. The two numbers and the texts have to be changed together.
    paintBar(painter, track, 0.19, amber, theme);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kInkFaint));
    // The reorder mark at 50 of 200, a quarter along the track. Half its width is taken off to
    // centre it, and it stands out 2 points above and below the bar.
    painter.drawRect(QRectF(track.left() + track.width() * 50 / 200 - 0.75, track.top() - 2, 1.5, 9));

    text(painter, QRectF(kPad, 100, inner, 14), QStringLiteral("Reorder at ") + QString::number(50) + QStringLiteral(" m²"),
         font(10), theme(colours::kInkFaint));
}

void StatusCardsPainter::paintQuote(QPainter &painter, const ScreenTheme &theme, const QRegion &region)
{
    const QColor emerald = theme(demo::kStages[3]);
    const qreal width = kQuoteWidth;
    const qreal inner = width - 2 * kPad;
    const QRectF bounds(0, 0, width, kQuoteHeight);
    surface(painter, bounds, theme, 14, emerald);
    if (!reaches(painter, region, bounds))
        return;

    const qreal rowMid = kPad + 9;
    paintAppIcon(painter, AppIcon::Receipt, QRectF(kPad, rowMid - 7, 14, 14), theme(colours::kInkMuted));
    // Painted before the title because its left edge limits the title, which ends 4 points short
    // of it.
    const QRectF sent = labelPill(painter, width - kPad, rowMid, QStringLiteral("Sent"), font(9.5, 600), emerald,
                                  faded(emerald, 0.12), true);
    text(painter, QRectF(kPad + 20, rowMid - 8, sent.left() - kPad - 24, 16), QStringLiteral("Quotation QT-2041"),
         font(11, 600), theme(colours::kInkSoft));

    const qreal baseline = 64;
    painter.setFont(font(10, 600));
    painter.setPen(theme(colours::kInkFaint));
    painter.drawText(QPointF(kPad, baseline), QStringLiteral("SAR"));
    painter.setFont(font(18, 800));
    painter.setPen(theme(colours::kInk));
    // Grouped by the application's default locale, for example 12,450 in English. The amount
    // starts at a fixed 28 points after the currency, which is not measured.
    painter.drawText(QPointF(kPad + 28, baseline), QLocale().toString(12450));

    text(painter, QRectF(kPad, 72, inner, 14), demo::kBakery + QStringLiteral(" · built from 3 tasks"), font(10),
         theme(colours::kInkMuted));
}

} // namespace oz
