#include "runner/application_identity.h"

#include <QCoreApplication>

void applyApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Ozmira"));
    QCoreApplication::setApplicationName(QStringLiteral("Ozmira"));
    QCoreApplication::setApplicationVersion(QStringLiteral(OZ_VERSION));
}
