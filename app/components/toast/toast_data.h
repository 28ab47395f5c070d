#pragma once
// One toast, immutable. Its id is distinct for every toast, even when the texts are equal, so
// that the host can tell a new toast from the one already shown. Its look is the production
// screens' unless a part of the application with a palette of its own gives one.
#include "components/look_colour.h"
#include "components/toast/toast_icon.h"
#include "core/theme/theme_tokens.h"

#include <QColor>
#include <QString>

#include <chrono>
#include <optional>

namespace oz {

struct ToastLook {
    int radius = radius::k4;
    // The card, dark in both looks.
    LookColour surface = LookColour(colours::kToastSurface, colours::kToastSurface);
    // The icon's colour; none: the toast's colour halfway to white.
    std::optional<LookColour> iconInk;
    // The pointer resting on the card holds the toast until it leaves.
    bool pointerHolds = true;
};

struct ToastData {
    QString message;
    QString subtitle;
    ToastIcon icon;
    QColor color;
    std::chrono::milliseconds duration;
    quint64 id;
    ToastLook look = {};
    bool afterShown = false; // waits for the toast on show instead of replacing it
};

} // namespace oz
