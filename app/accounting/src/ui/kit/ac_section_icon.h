#pragma once
// The icon of each accounting section, wherever a section is listed (the navigation pane, the
// palette's "Go to" entries, the phone hub).
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/ui/kit/ac_icon.h"

namespace oz::accounting {

[[nodiscard]] AcIcon sectionIcon(AcSection section);

} // namespace oz::accounting
