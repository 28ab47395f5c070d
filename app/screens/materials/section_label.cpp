/*
 * Makes a caption by uppercasing the text itself, so callers may pass any case, and spacing its
 * bold letters 0.6 pixels further apart.
 */
#include "screens/materials/section_label.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QLabel>

namespace oz {

QLabel *sectionLabel(const QString &objectName, const QString &text, const ScreenTheme &theme)
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    return plainLineLabel(objectName, text.toUpper(), font, theme, colours::kInkMuted);
}

} // namespace oz
