#pragma once
// A count in a small grey rounded badge: the number of materials beside the page's title, of
// batches beside their caption, of events in a batch's history. Its text is set by its owner.
#include "components/screen_theme.h"

#include <QString>

class QLabel;

namespace oz {

[[nodiscard]] QLabel *countPill(const QString &objectName, const ScreenTheme &theme);

} // namespace oz
