#pragma once
// Paints the three small demo cards that float around the board: the printer at work, the
// low stock warning and a sent quotation. Each paints with its top-left at the painter's origin,
// as far as it reaches into `region` (in the view's coordinates).
#include "components/screen_theme.h"

#include <QPainter>
#include <QRectF>
#include <QRegion>

namespace oz {

class StatusCardsPainter final
{
public:
    static constexpr qreal kPrinterWidth = 250;
    static constexpr qreal kStockWidth = 230;
    static constexpr qreal kQuoteWidth = 214;
    static constexpr qreal kPrinterHeight = 136;
    static constexpr qreal kStockHeight = 128;
    static constexpr qreal kQuoteHeight = 98;
    // Where, on the printer card, the figures that follow `progress` and the status dot's glow
    // that follows `pulse` are painted.
    static constexpr QRectF kPrinterFiguresArea{0, 88, kPrinterWidth, 40};
    [[nodiscard]] static QRectF printerGlowArea();

    // The printer card in two layers: all that never changes, and over it the status with its
    // glow and the figures, which lie on none of it. `progress` is the printed fraction, `pulse`
    // 0..1 the status dot's glow.
    static void paintPrinterStill(QPainter &painter, const ScreenTheme &theme, const QRegion &region);
    static void paintPrinterMoving(QPainter &painter, const ScreenTheme &theme, double progress, double pulse,
                                   const QRegion &region);
    static void paintStock(QPainter &painter, const ScreenTheme &theme, const QRegion &region);
    static void paintQuote(QPainter &painter, const ScreenTheme &theme, const QRegion &region);

private:
    static QRectF printerStatusPill();
    static void paintPrinterStatus(QPainter &painter, const ScreenTheme &theme, double pulse);
    static void paintPrinterProgress(QPainter &painter, const ScreenTheme &theme, double progress);
};

} // namespace oz
