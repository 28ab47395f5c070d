/*
 * Turns a platform value into its qualified name or its display label; a value other than desktop
 * reads as mobile.
 */
#include "components/ozmira_platform.h"

namespace oz {

QString toString(OzmiraPlatform platform)
{
    return platform == OzmiraPlatform::desktop ? QStringLiteral("OzmiraPlatform.desktop")
                                               : QStringLiteral("OzmiraPlatform.mobile");
}

QString platformLabel(OzmiraPlatform platform)
{
    return platform == OzmiraPlatform::desktop ? QStringLiteral("Desktop") : QStringLiteral("Mobile");
}

} // namespace oz
