#pragma once
// The layer that floats over the whole window for the module's popovers (the range picker, a
// person's card): the overlay of the outermost page stack, or, for a control in none, the one
// the kit keeps on its window. Popovers placed there measure against the window's edges.
namespace tk {
class Overlay;
}
class QWidget;

namespace oz::accounting {

[[nodiscard]] tk::Overlay *acTopOverlayFor(QWidget *control);

} // namespace oz::accounting
