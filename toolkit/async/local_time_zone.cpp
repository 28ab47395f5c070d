/*
 * Fixes the zone file through TZ on Linux and does nothing elsewhere.
 */
#include "toolkit/async/local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

namespace tk {

void pinLocalTimeZone()
{
#ifdef Q_OS_LINUX
    const char *const systemZone = "/etc/localtime";
    // A leading colon marks a file name.
    if (!qEnvironmentVariableIsSet("TZ") && QFileInfo::exists(QString::fromLatin1(systemZone)))
        qputenv("TZ", QByteArray(":") + systemZone);
#endif
}

} // namespace tk
