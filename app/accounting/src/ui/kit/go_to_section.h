#pragma once
// The one way any accounting view moves the module to a section, optionally with a page on top
// of the section's root: the section becomes current at once, and the page is pushed on the
// next event-loop turn, once the shell has built the section's page stack (found by the
// section's process-wide key). A page whose stack is not there by then is dropped. While the
// phone layout is shown, the phone stack takes the section and the page at once.
//
//   goToSection(m_ref, AcSection::sales, new DocumentViewScreen(m_ref, id));
//   goToSectionThen(m_ref, AcSection::contacts, [id](QWidget *root) { (void)openAcLink(root, AcLink::contact, id); });
#include "accounting/src/providers/ac_section.h"

#include <toolkit/navigation/navigator_key.h>
#include <toolkit/state/ref.h>

#include <functional>

class QWidget;

namespace oz::accounting {

// The key of a section's page stack, made once for the process.
[[nodiscard]] const tk::NavigatorKey &acSectionKey(AcSection section);

// Takes ownership of `page`.
void goToSection(const tk::Ref &ref, AcSection section, QWidget *page = nullptr);
// The same for a page that opens itself over the section's root, as the links to pages of other
// sections do: on the next turn `open` gets the page on top of the section's stack.
void goToSectionThen(const tk::Ref &ref, AcSection section, std::function<void(QWidget *sectionTop)> open);

} // namespace oz::accounting
