#pragma once
// The type of the print-job cards on the Overview tab: the small letter-spaced label above, the
// bold title and the grey line under it.
#include "core/theme/app_fonts.h"

#include <QFont>

namespace oz {

[[nodiscard]] inline QFont printCardKickerFont()
{
    QFont font = AppFonts::ui(10.5, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    return font;
}

[[nodiscard]] inline QFont printCardTitleFont()
{
    return AppFonts::ui(14, 700);
}

[[nodiscard]] inline QFont printCardLineFont()
{
    return AppFonts::ui(12, 400);
}

} // namespace oz
