/*
 * Measures and paints the tooltip box, with its shadow drawn inside the widget's own area.
 * setContent() stores new content and resizes the widget to sizeHint(), which is frameSize() plus
 * the shadow margins. paintEvent() then walks down the same heading and lines with the same fonts,
 * gaps and padding that frameSize() added up, so a change to one of the two must be made in the
 * other. Positions given from outside refer to the visible frame, and placeFrameAt() converts them
 * to the widget's corner.
 */
#include "accounting/src/ui/kit/charts/chart_tooltip.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace oz::accounting {

namespace {

// Room around the frame for its shadow: 12 of blur, reaching 4 further down.
constexpr int kTooltipShadowSide = 12;
constexpr int kTooltipShadowBelow = 16;
constexpr qreal kTooltipPadX = 10;
constexpr qreal kTooltipPadY = 8;
constexpr qreal kTooltipLineGap = 3;
constexpr qreal kTooltipSwatch = 8;
constexpr qreal kTooltipSwatchGap = 6;

QFont tooltipHeadingFont() { return acFont(12, 700); }
QFont tooltipLabelFont() { return type::ac::muted(); }
QFont tooltipValueFont() { return acFont(12, 600); }

// The two trailing blanks are the gap between label and value. They are part of the text both when
// it is measured and when it is drawn, so the two agree; a muted note has no value to keep away
// from.
QString tooltipLabelText(const ChartTooltipLine &line) { return line.muted ? line.label : line.label + QStringLiteral("  "); }

qreal tooltipLineWidth(const ChartTooltipLine &line)
{
    const qreal label = QFontMetricsF(tooltipLabelFont()).horizontalAdvance(tooltipLabelText(line));
    if (line.muted)
        return label;
    return (line.swatch ? kTooltipSwatch + kTooltipSwatchGap : 0) + label +
           QFontMetricsF(tooltipValueFont()).horizontalAdvance(line.value);
}

// The taller of the two fonts, so that label and value share one row and rows keep an even pitch.
qreal tooltipLineHeight() { return std::max(QFontMetricsF(tooltipLabelFont()).height(), QFontMetricsF(tooltipValueFont()).height()); }

} // namespace

ChartTooltipLine tooltipRow(std::optional<QColor> swatch, const QString &label, const QString &value)
{
    return {.swatch = std::move(swatch), .label = label, .value = value};
}

ChartTooltipLine tooltipNote(const QString &text) { return {.label = text, .muted = true}; }

ChartTooltip::ChartTooltip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chartTooltip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ChartTooltip::setContent(ChartTooltipContent content)
{
    // Equal content returns before the resize and the repaint, so setting the same content
    // repeatedly costs just the comparison.
    if (content == m_content)
        return;
    m_content = std::move(content);
    resize(sizeHint());
    update();
}

// The widget starts one shadow margin left of and above its frame: a corner of (100, 50) moves the
// widget to (88, 38).
void ChartTooltip::placeFrameAt(QPoint corner) { move(corner - QPoint(kTooltipShadowSide, kTooltipShadowSide)); }

QSize ChartTooltip::frameSize() const
{
    qreal width = QFontMetricsF(tooltipHeadingFont()).horizontalAdvance(m_content.heading);
    for (const ChartTooltipLine &line : m_content.lines)
        width = std::max(width, tooltipLineWidth(line));
    // Each line brings the gap above it, as in paintEvent(), so without lines the height is the
    // heading's alone.
    const qreal height = QFontMetricsF(tooltipHeadingFont()).height() +
                         qreal(m_content.lines.size()) * (kTooltipLineGap + tooltipLineHeight());
    // Rounded up so that fractional text widths still fit: a text 120.3 wide needs 140.3 with its
    // padding and gets 141.
    return {int(std::ceil(width + 2 * kTooltipPadX)), int(std::ceil(height + 2 * kTooltipPadY))};
}

QSize ChartTooltip::sizeHint() const
{
    // 24 wider and 28 taller than the frame: a frame of 141 by 60 makes a widget of 165 by 88.
    return frameSize() + QSize(2 * kTooltipShadowSide, kTooltipShadowSide + kTooltipShadowBelow);
}

void ChartTooltip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(QPointF(kTooltipShadowSide, kTooltipShadowSide), QSizeF(frameSize()));
    // The shadow, #1A0F172A 4 below with a blur of 12, laid as rings fading outward.
    painter.setPen(Qt::NoPen);
    constexpr int rings = 6;
    // The rings overlap, so their opacity adds up towards the frame. They reach from 6 down to 1
    // beyond it, each with an alpha of 4 (26 / 6 rounded), which together comes close to the 26 of
    // the full shadow.
    for (int ring = rings; ring >= 1; --ring) {
        const qreal spread = 12.0 * ring / rings;
        painter.setBrush(QColor(0x0F, 0x17, 0x2A, int(std::lround(26.0 / rings))));
        painter.drawRoundedRect(frame.translated(0, 4).adjusted(-spread / 2, -spread / 2, spread / 2, spread / 2),
                                4 + spread / 2, 4 + spread / 2);
    }
    painter.setBrush(AcColors::surface());
    painter.setPen(QPen(AcColors::line(), 1));
    // The half pixel inset centres the 1 wide border on whole pixels, which keeps it crisp and
    // inside the frame.
    painter.drawRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    qreal y = frame.top() + kTooltipPadY;
    const qreal left = frame.left() + kTooltipPadX;
    const QFontMetricsF heading(tooltipHeadingFont());
    painter.setFont(tooltipHeadingFont());
    painter.setPen(AcColors::ink2());
    painter.drawText(QPointF(left, y + heading.ascent()), m_content.heading);
    y += heading.height();
    const QFontMetricsF labels(tooltipLabelFont());
    const qreal lineHeight = tooltipLineHeight();
    for (const ChartTooltipLine &line : m_content.lines) {
        y += kTooltipLineGap;
        // Centres the label's ascent and descent in the row: with a line height of 16, ascent 11
        // and descent 3 the baseline lies 12 below y, leaving 1 free above and below. The value is
        // drawn on the same baseline although its font differs.
        const qreal baseline = y + (lineHeight + labels.ascent() - labels.descent()) / 2;
        qreal x = left;
        if (line.swatch) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(*line.swatch);
            painter.drawRoundedRect(QRectF(x, y + (lineHeight - kTooltipSwatch) / 2, kTooltipSwatch, kTooltipSwatch), 2, 2);
            x += kTooltipSwatch + kTooltipSwatchGap;
        }
        const QString label = tooltipLabelText(line);
        painter.setFont(tooltipLabelFont());
        painter.setPen(AcColors::slate500());
        painter.drawText(QPointF(x, baseline), label);
        if (!line.muted) {
            x += labels.horizontalAdvance(label);
            painter.setFont(tooltipValueFont());
            painter.setPen(AcColors::ink2());
            painter.drawText(QPointF(x, baseline), line.value);
        }
        y += lineHeight;
    }
}

} // namespace oz::accounting
