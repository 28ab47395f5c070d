#pragma once
// A printed document as placed marks on pages, in points from each page's top left corner:
// text runs on their baselines, filled rectangles (bars, rules, bands), frames, QR codes, images and
// the rotated status mark. One model, drawn by one painter (print_painter.h) into the PDF and
// on screen, so that what a user sees is what is printed. Colours are roles, given their
// values when drawn: the PDF's palette or the screen's, light or dark.
#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

namespace oz::accounting {

// A4 in points.
inline constexpr QSizeF kA4Points{595.28, 841.89};

enum class PrintInk { ink, heading, text, muted, rule, border, fill, shade, tint, black, white, markDraft, markVoid, markPaid };

// The theme's base face (Medium) or its bold face (SemiBold) at a size in points, with extra
// room between letters in points.
struct PrintFont {
    bool bold = false;
    qreal size = 9;
    qreal letterSpacing = 0;

    friend bool operator==(const PrintFont &, const PrintFont &) = default;
};

struct PrintText {
    QPointF baseline; // the left end of the run's baseline
    QString text;
    PrintFont font;
    PrintInk ink = PrintInk::black;
};

struct PrintFill {
    QRectF rect;
    PrintInk ink = PrintInk::rule;
};

// A border of `width` drawn inside `rect`.
struct PrintFrame {
    QRectF rect;
    qreal width = 1;
    PrintInk ink = PrintInk::border;
};

// The modules of a QR code, row by row, `size` by `size`, drawn as squares filling `rect`.
struct PrintQr {
    QRectF rect;
    int size = 0;
    std::vector<bool> dark;
};

// An image (PNG or JPEG bytes) scaled to fit `rect`, centred in it.
struct PrintImage {
    QRectF rect;
    QByteArray bytes;
};

// A word framed and turned about its centre, faint, over the whole page.
struct PrintMark {
    QPointF centre;
    QString text;
    PrintInk ink = PrintInk::markDraft;
};

using PrintItem = std::variant<PrintText, PrintFill, PrintFrame, PrintQr, PrintImage, PrintMark>;

struct PrintPage {
    std::vector<PrintItem> items;
};

struct PrintDocument {
    QString title;
    QSizeF pageSize = kA4Points;
    std::vector<PrintPage> pages;
};

} // namespace oz::accounting
