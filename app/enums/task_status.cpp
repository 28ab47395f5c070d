/*
 * Derives a stage's label from its enum name by pattern, so only pending needs a wording of its
 * own.
 */
#include "enums/task_status.h"

#include <QtCore/QRegularExpression>

namespace oz {

QString TaskStatusExt::displayName(TaskStatus status)
{
    QString name = nameText(status);
    // An empty name has no first character for the capitalising below.
    if (name.isEmpty())
        return name;
    if (name == QLatin1String("pending"))
        return QStringLiteral("Initialized");
    static const QRegularExpression hump(QStringLiteral("([a-z])([A-Z])"));
    static const QRegularExpression capitals(QStringLiteral("([A-Z]+)([A-Z][a-z])"));
    name.replace(hump, QStringLiteral("\\1 \\2"));
    name.replace(capitals, QStringLiteral("\\1 \\2"));
    name[0] = name[0].toUpper();
    return name;
}

} // namespace oz
