#pragma once
// The sections of a grouped phone list, one after the other in the look of the moment, each
// under its optional title: what the More page and the settings' phone form are made of.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <vector>

namespace oz {

[[nodiscard]] QWidget *mobileListSections(const std::vector<MobileListSection> &sections, const ScreenTheme &theme);

} // namespace oz
