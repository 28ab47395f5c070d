#pragma once
// How a wide report page asks for more room: it suggests collapsing the navigation pane after
// its first frame, which raises a hint beside the pane's toggle while the pane is expanded, and
// withdraws the suggestion when it is taken out of view. "Not now" on the hint dismisses it for
// the rest of the run, in this and every later opening of the module.
//
//   QTimer::singleShot(0, this, [this] { suggestCollapsingSidebar(m_ref); });
//   // in hideEvent: withdrawCollapseSuggestion(m_ref);
#include <toolkit/state/ref.h>

namespace oz::accounting {

// Raises the hint, unless it was dismissed or the pane is collapsed.
void suggestCollapsingSidebar(const tk::Ref &ref);
// Lowers the hint on the next event-loop turn, so that it never changes state in the middle
// of a build or while a page is being taken down.
void withdrawCollapseSuggestion(const tk::Ref &ref);

// The process-wide "Not now".
void dismissCollapseHint();

} // namespace oz::accounting
