/*
 * phoneLook() answers from one program-wide optional and falls back to the platform's look; an
 * override saves the former value and puts it back, so nested overrides must end in reverse order.
 */
#include "components/phone_kit/phone_look.h"

#include <QtGlobal>

namespace oz {
namespace {

std::optional<PhoneLook> &overridden()
{
    static std::optional<PhoneLook> look;
    return look;
}

} // namespace

PhoneLook phoneLook()
{
    if (overridden())
        return *overridden();
#ifdef Q_OS_MACOS
    return PhoneLook::apple;
#else
    return PhoneLook::material;
#endif
}

PhoneLookOverride::PhoneLookOverride(PhoneLook look) : m_previous(overridden())
{
    overridden() = look;
}

PhoneLookOverride::~PhoneLookOverride()
{
    overridden() = m_previous;
}

} // namespace oz
