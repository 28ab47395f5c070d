/*
 * Keeps the phone pages on one navigator found through a shared key, and translates between
 * sections and route names. The key has a navigator only while a phone shell provides one, which
 * is also the test for that shell being active.
 */
#include "accounting/src/ui/kit/ac_phone_stack.h"

#include "accounting/src/ui/kit/ac_routes.h"

#include <toolkit/navigation/navigator.h>

namespace oz::accounting {
namespace {

const QString kPhoneSectionRoutePrefix = QStringLiteral("acPhoneSection/");

} // namespace

const tk::NavigatorKey &acPhoneStackKey()
{
    static const tk::NavigatorKey key;
    return key;
}

bool phoneShellActive()
{
    return acPhoneStackKey().navigator() != nullptr;
}

QString acPhoneSectionRoute(AcSection section)
{
    return kPhoneSectionRoutePrefix + QString::number(int(section));
}

std::optional<AcSection> acPhoneSectionOfRoute(const QString &name)
{
    if (!name.startsWith(kPhoneSectionRoutePrefix))
        return std::nullopt;
    bool ok = false;
    const int value = name.mid(kPhoneSectionRoutePrefix.size()).toInt(&ok);
    // The number is matched against the known sections rather than cast, so "acPhoneSection/x" or
    // an unknown number gives none.
    for (const AcSection section : kAcSections) {
        if (ok && int(section) == value)
            return section;
    }
    return std::nullopt;
}

void phoneGoToSection(AcSection section, QWidget *page)
{
    tk::Navigator *stack = acPhoneStackKey().navigator();
    if (!stack) {
        // The page is owned here, so it is deleted when no stack can take it.
        delete page;
        return;
    }
    stack->popUntilFirst();
    (void)stack->pushNamed(acPhoneSectionRoute(section));
    if (page)
        (void)stack->push(acPhoneRoute(page, sectionLabel(section)));
}

} // namespace oz::accounting
