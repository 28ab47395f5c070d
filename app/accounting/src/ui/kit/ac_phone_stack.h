#pragma once
// The phone layout's one page stack, under a process-wide key: the hub first, then a section's
// root page, then the pages that section opens. While it exists (phoneShellActive) goToSection
// hands every section change to phoneGoToSection. A section's root page is a named route of the
// stack (acPhoneSectionRoute), so the phone shell that owns the stack builds it.
//
//   tk::Navigator stack(acPhoneStackKey(), [](const QString &name, const std::any &) { ... });
//   phoneGoToSection(AcSection::quotes, new QuoteViewScreen(ref, id));
#include "accounting/src/providers/ac_section.h"

#include <toolkit/navigation/navigator_key.h>

#include <QString>

#include <optional>

class QWidget;

namespace oz::accounting {

[[nodiscard]] const tk::NavigatorKey &acPhoneStackKey();
[[nodiscard]] bool phoneShellActive();

// The route name of a section's root page on the phone stack, and back.
[[nodiscard]] QString acPhoneSectionRoute(AcSection section);
[[nodiscard]] std::optional<AcSection> acPhoneSectionOfRoute(const QString &name);

// Back to the hub, then the section's root page and, when given, `page` (owned) on top of it,
// both carrying the section's label. Nothing (and `page` deleted) without a phone stack.
void phoneGoToSection(AcSection section, QWidget *page = nullptr);

} // namespace oz::accounting
