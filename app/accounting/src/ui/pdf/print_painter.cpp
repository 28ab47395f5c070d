/*
 * Draws the items of a page in their order, so a later one covers an earlier one. paintPrintPage
 * visits them with one ItemPainter, whose overloads turn a colour role into a colour through the
 * palette and a PrintFont into a real font through the theme. An overload sets the pen, brush or
 * font it needs itself, so nothing relies on what the item before left behind.
 */
#include "accounting/src/ui/pdf/print_painter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace oz::accounting {

namespace {

constexpr qreal kMarkSize = 76;
constexpr qreal kMarkSpacing = 8;
// About -20 degrees; with y running down the page, a negative turn makes the word rise to the
// right.
constexpr qreal kMarkTurn = -0.35; // radians
constexpr qreal kMarkTextOpacity = 0.13;
constexpr qreal kMarkFrameOpacity = 0.16;
constexpr qreal kMarkFrameWidth = 4;
constexpr qreal kMarkRadius = 6;
constexpr QPointF kMarkPadding{18, 4};
constexpr int kQrQuietModules = 2;

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}

// Every dark module as one path, so that a rasteriser leaves no seam between squares.
QPainterPath qrPath(const PrintQr &qr)
{
    QPainterPath path;
    // The QR overload has ruled out a size of 0 before this division. `dark` must hold size * size
    // entries, as the index runs up to the last of them.
    const qreal module = qr.rect.width() / qr.size;
    for (int row = 0; row < qr.size; ++row) {
        int column = 0;
        while (column < qr.size) {
            if (!qr.dark[std::size_t(row * qr.size + column)]) {
                ++column;
                continue;
            }
            // Dark neighbours in a row join into one rectangle: dark, dark, light, dark gives one
            // two modules wide and one of a single module.
            const int start = column;
            while (column < qr.size && qr.dark[std::size_t(row * qr.size + column)])
                ++column;
            path.addRect(QRectF(qr.rect.left() + start * module, qr.rect.top() + row * module, (column - start) * module, module));
        }
    }
    return path;
}

// A run at its baseline; a spaced one letter by letter, as the theme measured it.
void drawRun(QPainter &painter, const PdfTheme &theme, const PrintFont &font, QPointF baseline, const QString &text)
{
    if (font.letterSpacing == 0) {
        painter.drawText(baseline, text);
        return;
    }
    for (const auto &[letter, offset] : theme.spacedLetters(font, text))
        painter.drawText(baseline + QPointF(offset, 0), letter);
}

struct ItemPainter {
    QPainter &painter;
    const PdfTheme &theme;
    const PrintPalette &palette;

    void operator()(const PrintText &text) const
    {
        painter.setFont(theme.font(text.font, painter.device()));
        painter.setPen(palette.of(text.ink));
        drawRun(painter, theme, text.font, text.baseline, text.text);
    }

    void operator()(const PrintFill &fill) const { painter.fillRect(fill.rect, palette.of(fill.ink)); }

    void operator()(const PrintFrame &frame) const
    {
        // The pen straddles its line, so the rectangle shrinks by half the width: at width 1 the
        // line runs 0.5 inside and its outer edge meets `rect`.
        const qreal half = frame.width / 2;
        painter.setPen(QPen(palette.of(frame.ink), frame.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(frame.rect.adjusted(half, half, -half, -half));
    }

    void operator()(const PrintQr &qr) const
    {
        if (qr.size <= 0)
            return;
        // The code keeps a white ground on every page colour, so that a camera reads it off a
        // dark screen too.
        const qreal quiet = qr.rect.width() / qr.size * kQrQuietModules;
        // The white margin lies outside `rect`: 29 modules on 58 points make it 4 points on each
        // side, which the layout has to leave free.
        painter.fillRect(qr.rect.adjusted(-quiet, -quiet, quiet, quiet), Qt::white);
        painter.fillPath(qrPath(qr), Qt::black);
    }

    void operator()(const PrintImage &image) const
    {
        const QImage decoded = QImage::fromData(image.bytes);
        if (decoded.isNull())
            return;
        // A picture of 200 by 100 in a square of 50 becomes 50 by 25, with 12.5 free above and
        // below; a smaller one is enlarged.
        const QSizeF fitted = QSizeF(decoded.size()).scaled(image.rect.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(0, 0), fitted);
        target.moveCenter(image.rect.center());
        painter.drawImage(target, decoded);
    }

    void operator()(const PrintMark &mark) const
    {
        const PrintFont font{.bold = true, .size = kMarkSize, .letterSpacing = kMarkSpacing};
        // The spacing follows the last letter as well; the word is centred without it.
        const qreal width = theme.advance(font, mark.text) - kMarkSpacing;
        const qreal height = theme.lineHeight(font);
        const QRectF word(-width / 2, -height / 2, width, height);
        const QRectF frame = word.adjusted(-kMarkPadding.x(), -kMarkPadding.y(), kMarkPadding.x(), kMarkPadding.y());
        const QColor color = palette.of(mark.ink);
        painter.save();
        // The mark's centre becomes the origin, so the turn goes about it and `word`, laid out
        // around (0, 0), lands in place.
        painter.translate(mark.centre);
        painter.rotate(qRadiansToDegrees(kMarkTurn));
        painter.setPen(QPen(withOpacity(color, kMarkFrameOpacity), kMarkFrameWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(frame, kMarkRadius, kMarkRadius);
        painter.setFont(theme.font(font, painter.device()));
        painter.setPen(withOpacity(color, kMarkTextOpacity));
        // drawText wants the baseline, so the ascent is added to the word's top.
        drawRun(painter, theme, font, QPointF(word.left(), word.top() + theme.ascent(font)), mark.text);
        painter.restore();
    }
};

} // namespace

void paintPrintPage(QPainter &painter, const PrintPage &page, const PdfTheme &theme, const PrintPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const ItemPainter paint{painter, theme, palette};
    // A type added to PrintItem needs an overload in ItemPainter, or this doesn't compile.
    for (const PrintItem &item : page.items)
        std::visit(paint, item);
    painter.restore();
}

} // namespace oz::accounting
