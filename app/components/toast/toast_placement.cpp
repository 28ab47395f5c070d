/*
 * Computes the toast's rectangle from the overlay's size at each layout, then lets
 * clearOfActionAreas() raise it.
 */
#include "components/toast/toast_placement.h"

#include "components/toast/toast_clearance.h"

#include <QWidget>

#include <algorithm>

namespace oz {

tk::OverlayPlacement toastPlacement()
{
    return [](const QWidget &overlay, const QWidget &entry) {
        constexpr int kMaxWidth = 480;
        constexpr int kSide = 16;
        const int bottom = overlay.width() > 700 ? 24 : 64;
        // An overlay narrower than 32 would give a negative width, hence the 0.
        const int width = std::max(0, std::min(kMaxWidth, overlay.width() - 2 * kSide));
        const int height = entry.hasHeightForWidth() ? entry.heightForWidth(width) : entry.sizeHint().height();
        // In an 800 by 600 overlay, a toast 60 high lands at 160, 516.
        return clearOfActionAreas(overlay, QRect((overlay.width() - width) / 2, overlay.height() - bottom - height, width, height));
    };
}

} // namespace oz
