#include "screens/sign_in/background/card_canvas.h"

#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QHash>

namespace oz::card_canvas {

namespace {

struct FittedLine {
    QString shown;
    qreal width = 0;
};

// A line as shown in a box of `width` (cut with an ellipsis when too long; whole without a box)
// and the width it then takes, kept: the backdrop repaints the same few dozen lines many times a
// minute, and each measure shapes the whole line again.
const FittedLine &fitted(const QString &line, const QFont &font, std::optional<qreal> width)
{
    // The lines are the demo's own (its figures included), so the cache stays small; the bound
    // only guards against a caller with endless different lines.
    constexpr qsizetype kMostLines = 512;
    static QHash<QString, FittedLine> lines;
    const QString key = font.key() + QLatin1Char('|') + (width ? QString::number(*width, 'g', 17) : QString()) +
                        QLatin1Char('|') + line;
    auto found = lines.constFind(key);
    if (found == lines.constEnd()) {
        if (lines.size() >= kMostLines)
            lines.clear();
        const QFontMetricsF metrics(font);
        QString shown = width ? metrics.elidedText(line, Qt::ElideRight, *width) : line;
        const qreal shownWidth = metrics.horizontalAdvance(shown);
        found = lines.insert(key, {std::move(shown), shownWidth});
    }
    return *found;
}

} // namespace

bool reaches(const QPainter &painter, const QRegion &region, const QRectF &local)
{
    return region.intersects(painter.transform().mapRect(local).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void surface(QPainter &painter, const QRectF &rect, const ScreenTheme &theme, qreal radius, std::optional<QColor> glow)
{
    const QColor shadow = faded(QColor::fromRgba(colours::kInk), theme.dark() ? 0.35 : 0.07);
    paintSoftShadow(painter, rect, radius, {shadow, QPointF(0, 10), 28, -6});
    if (glow)
        paintSoftShadow(painter, rect, radius, {faded(*glow, 0.1), QPointF(0, 6), 18, 0});
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}

void pill(QPainter &painter, const QRectF &rect, const QColor &fill)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(rect, rect.height() / 2, rect.height() / 2);
}

void dot(QPainter &painter, QPointF centre, qreal diameter, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

qreal text(QPainter &painter, const QRectF &box, const QString &line, const QFont &font, const QColor &colour,
           Qt::Alignment alignment)
{
    const FittedLine &shown = fitted(line, font, box.width());
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(box, int(alignment) | Qt::TextSingleLine, shown.shown);
    return shown.width;
}

qreal textWidth(const QString &line, const QFont &font)
{
    return fitted(line, font, std::nullopt).width;
}

QFont font(qreal pixelSize, int weight)
{
    return AppFonts::ui(pixelSize, weight);
}

QRectF labelPill(QPainter &painter, qreal x, qreal centreY, const QString &label, const QFont &font,
                 const QColor &textColour, const QColor &fill, bool fromRight)
{
    const qreal width = textWidth(label, font) + 14;
    const qreal height = QFontMetricsF(font).height() + 4;
    const QRectF rect(fromRight ? x - width : x, centreY - height / 2, width, height);
    pill(painter, rect, fill);
    text(painter, rect, label, font, textColour, Qt::AlignCenter);
    return rect;
}

} // namespace oz::card_canvas
