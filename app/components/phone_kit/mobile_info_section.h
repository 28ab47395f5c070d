#pragma once
// A group of labelled values of a phone detail page under its title, with its footer, in the
// look of the moment (see MobileInfoRowView for the rows).
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

[[nodiscard]] QWidget *mobileInfoSection(const MobileInfoSection &section, const ScreenTheme &theme);

} // namespace oz
