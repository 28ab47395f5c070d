#pragma once
// The small caption of the materials drawer's sections and figures ("DESCRIPTION", "BATCHES",
// "IN STOCK"): grey bold capitals, slightly spaced.
#include "components/screen_theme.h"

#include <QString>

class QLabel;

namespace oz {

[[nodiscard]] QLabel *sectionLabel(const QString &objectName, const QString &text, const ScreenTheme &theme);

} // namespace oz
