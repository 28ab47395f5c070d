#pragma once
// The one way any accounting view moves the module to a section, optionally with a page on top
// of the section's root: the section becomes current at once, and the page is pushed on the
// next event-loop turn, once the shell has built the section's page stack (found by the
// section's process-wide key). A page whose stack is not there by then is dropped.
//
//   goToSection(m_ref, AcSection::sales, new DocumentViewScreen(m_ref, id));
#include "accounting/src/providers/ac_section.h"

#include <toolkit/navigation/navigator_key.h>
#include <toolkit/state/ref.h>

class QWidget;

namespace oz::accounting {

// The key of a section's page stack, made once for the process.
[[nodiscard]] const tk::NavigatorKey &acSectionKey(AcSection section);

// Takes ownership of `page`.
void goToSection(const tk::Ref &ref, AcSection section, QWidget *page = nullptr);

} // namespace oz::accounting
