/*
 * Gives a filter its count, its readable text and its hash. The textOf() overloads render
 * optional, boolean and set fields for toString(), which also prints values derived from
 * activeCount() and the stage set. qHash() covers the same seven fields that equality compares, so
 * a field added to TaskFilter has to be considered here too.
 */
#include "states/task_filter.h"

#include <QHashFunctions>
#include <QStringList>

namespace oz {
namespace {

QString textOf(const std::optional<QString> &value)
{
    return value ? *value : QStringLiteral("null");
}

QString textOf(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

template<class T>
QString textOf(const std::set<T> &values)
{
    QStringList parts;
    for (const T &value : values) {
        // Both branches must not be compiled for the same type: QString::number() takes no
        // QString, so the unused one is discarded.
        if constexpr (std::is_same_v<T, QString>)
            parts << value;
        else
            parts << QString::number(value);
    }
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace

int TaskFilter::activeCount() const
{
    // A project, two stages and one priority give 1 + 2 + 1 = 4. The assignee, the search text and
    // both flags add nothing, so a filter with just those is not active.
    return (projectId ? 1 : 0) + int(statuses.size()) + int(priorities.size());
}

QString TaskFilter::toString() const
{
    const QStringList pairs{
        QStringLiteral("projectId: ") + textOf(projectId),
        QStringLiteral("assigneeId: ") + textOf(assigneeId),
        QStringLiteral("searchQuery: ") + textOf(searchQuery),
        QStringLiteral("statuses: ") + textOf(statuses),
        QStringLiteral("priorities: ") + textOf(priorities),
        QStringLiteral("overdueOnly: ") + textOf(overdueOnly),
        QStringLiteral("incompleteOnly: ") + textOf(incompleteOnly),
        QStringLiteral("isActive: ") + textOf(isActive()),
        QStringLiteral("activeCount: ") + QString::number(activeCount()),
        QStringLiteral("isBlocked: ") + textOf(isBlocked()),
        QStringLiteral("isRevision: ") + textOf(isRevision()),
    };
    return QStringLiteral("TaskFilter(") + pairs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

size_t qHash(const TaskFilter &filter, size_t seed)
{
    // std::set iterates in sorted order, so the set hashes do not depend on insertion order.
    size_t statuses = 0;
    for (const QString &status : filter.statuses)
        statuses = qHashMulti(statuses, status);
    size_t priorities = 0;
    for (int priority : filter.priorities)
        priorities = qHashMulti(priorities, priority);
    // Hashing has_value() as well separates a missing project from an empty one. For the assignee
    // and the search text the two share a hash, and equality tells them apart.
    return qHashMulti(seed, filter.projectId.value_or(QString()), filter.projectId.has_value(),
                      filter.assigneeId.value_or(QString()), filter.searchQuery.value_or(QString()), statuses,
                      priorities, filter.overdueOnly, filter.incompleteOnly);
}

} // namespace oz
