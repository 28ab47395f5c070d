#pragma once
// Where an overlay entry goes inside the overlay, recomputed on every resize and whenever the
// entry's size hint changes. Sizes come from the entry's sizeHint, kept inside the area.
#include <QMargins>
#include <QRect>

#include <functional>

class QWidget;

namespace tk {

using OverlayPlacement = std::function<QRect(const QWidget &overlay, const QWidget &entry)>;

namespace placement {

// The whole overlay: modal barriers.
[[nodiscard]] OverlayPlacement fill();
// Centred at its size hint, at least `margins` from the edges: dialogs, modal progress.
[[nodiscard]] OverlayPlacement centered(QMargins margins = QMargins(24, 24, 24, 24));
// At a side or corner: toasts (Qt::AlignTop | Qt::AlignRight, ...).
[[nodiscard]] OverlayPlacement aligned(Qt::Alignment alignment, QMargins margins = QMargins(16, 16, 16, 16));
// Along the bottom edge, full width, at its hinted height: bottom sheets.
[[nodiscard]] OverlayPlacement bottomSheet();

} // namespace placement
} // namespace tk
