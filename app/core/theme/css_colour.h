#pragma once
// A colour as style sheets take it, alpha included ("#AARRGGBB").
#include <QColor>
#include <QString>

namespace oz {

[[nodiscard]] inline QString cssColour(const QColor &colour)
{
    return colour.name(QColor::HexArgb);
}

} // namespace oz
