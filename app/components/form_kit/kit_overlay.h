#pragma once
// The overlay a form control floats its popups in: its navigator's, or, for a control in no
// navigator (a bare window), one the kit keeps on that window.
namespace tk {
class Overlay;
}
class QWidget;

namespace oz {

[[nodiscard]] tk::Overlay *kitOverlayFor(QWidget *control);

} // namespace oz
