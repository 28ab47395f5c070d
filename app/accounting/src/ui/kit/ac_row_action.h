#pragma once
// One entry of a row menu (and of the navigation pane's pop-out): its label and icon, what
// choosing it does, and whether it destroys something, which draws it in red.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QString>

#include <functional>
#include <optional>

namespace oz::accounting {

struct AcRowAction {
    QString label;
    std::optional<AcIcon> icon;
    std::function<void()> onTap;
    bool destructive = false;
};

} // namespace oz::accounting
