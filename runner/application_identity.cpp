/*
 * Sets Qt's static identity values from Latin-1 constants, with kApplicationName serving as both
 * organisation and application name.
 */
#include "runner/application_identity.h"

#include <QCoreApplication>

void applyApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
}
