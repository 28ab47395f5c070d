#include "accounting/src/ui/kit/ac_appearance.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "core/theme/app_theme.h"

namespace oz::accounting {

AcAppearance::AcAppearance(QObject *parent) : QObject(parent)
{
    AcColors::setDark(AppTheme::isDark());
    // Direct: the theme re-tones every widget right after it announced the flip.
    connect(&AppTheme::notifier(), &AppTheme::darkChanged, this, [](bool dark) { AcColors::setDark(dark); });
}

} // namespace oz::accounting
