#pragma once
// Paints the three small demo cards that float around the board: the printer at work, the
// low stock warning and a sent quotation. Each paints with its top-left at the painter's origin.
#include "components/screen_theme.h"

#include <QPainter>

namespace oz {

class StatusCardsPainter final
{
public:
    static constexpr qreal kPrinterWidth = 250;
    static constexpr qreal kStockWidth = 230;
    static constexpr qreal kQuoteWidth = 214;

    // `progress` is the printed fraction, `pulse` 0..1 the status dot's glow.
    static void paintPrinter(QPainter &painter, const ScreenTheme &theme, double progress, double pulse);
    static void paintStock(QPainter &painter, const ScreenTheme &theme);
    static void paintQuote(QPainter &painter, const ScreenTheme &theme);
};

} // namespace oz
