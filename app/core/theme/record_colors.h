#pragma once
// Views draw the records' colours (RecordColor, Qt Core only) as QColors.
#include "core/models/record_color.h"

#include <QtGui/QColor>

namespace oz {

[[nodiscard]] inline QColor toQColor(RecordColor color)
{
    return QColor::fromRgba(color.rgba());
}

} // namespace oz
