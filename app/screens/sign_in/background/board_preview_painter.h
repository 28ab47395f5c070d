#pragma once
// Paints the backdrop's demo task board: a header and three lanes of sample task cards.
#include "components/screen_theme.h"

#include <QPainter>

namespace oz {

class BoardPreviewPainter final
{
public:
    static constexpr qreal kWidth = 470;
    static constexpr qreal kHeight = 236;

    // Paints the board with its top-left corner at the painter's origin, as far as it reaches
    // into `region` (in the view's coordinates).
    static void paint(QPainter &painter, const ScreenTheme &theme, const QRegion &region);
};

} // namespace oz
