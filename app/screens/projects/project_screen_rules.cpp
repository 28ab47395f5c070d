/*
 * Turns a project and a list of companies into the label, value and colour rows of the card.
 * projectInfoRows sets the order and leaves client names, priority and stage to the helpers above
 * it. Nothing here holds state or touches a widget, so the rows depend on the arguments alone.
 */
#include "screens/projects/project_screen_rules.h"

#include "core/wire/date_time_format.h"
#include "enums/priority_level.h"

#include <QStringList>

#include <algorithm>

namespace oz {
namespace {

ProjectInfoRow priorityRow(int priority)
{
    // Anything below low reads as low and anything above high as high.
    const auto level = PriorityLevel(std::clamp(priority, 0, 2));
    // Indexed by the clamped level, so the order has to follow the values 0, 1, 2: a priority of 7
    // becomes 2 and takes the red ink.
    const QRgb inks[] = {kProjectLowPriorityInk, kProjectBlueInk, kProjectRedInk};
    return {QStringLiteral("Priority"), capitalizedName(level), inks[int(level)]};
}

ProjectInfoRow stageRow(const QString &status)
{
    // Returning here also protects shown[0] below, which needs at least one character.
    if (status.isEmpty())
        return {QStringLiteral("Stage"), QStringLiteral("–"), kProjectOtherStageInk};
    QString shown = status;
    shown[0] = shown[0].toUpper();
    // Only the comparison ignores case: "FINISHED" gets the finished ink but is shown as written,
    // while "on hold" shows as "On hold" in the ink for other stages.
    const QString name = status.toLower();
    const QRgb ink = name == QLatin1String("application") ? kProjectBlueInk
                     : name == QLatin1String("finished")  ? kProjectFinishedInk
                     : name == QLatin1String("cancelled") ? kProjectRedInk
                                                          : kProjectOtherStageInk;
    return {QStringLiteral("Stage"), shown, ink};
}

} // namespace

QString projectClientNames(const Project &project, const std::vector<Company> &companies)
{
    QStringList names;
    for (const Company &client : project.clients) {
        const auto known = std::ranges::find(companies, client.id, &Company::id);
        names.append(known != companies.end() ? known->name : client.name);
    }
    return names.join(QStringLiteral(", "));
}

std::vector<ProjectInfoRow> projectInfoRows(const Project &project, const std::vector<Company> &companies)
{
    std::vector<ProjectInfoRow> rows;
    // Without clients the joined names would be an empty string, so a dash stands in.
    rows.push_back({project.clients.size() > 1 ? QStringLiteral("Clients") : QStringLiteral("Client"),
                    project.clients.empty() ? QStringLiteral("–") : projectClientNames(project, companies)});
    rows.push_back(priorityRow(project.priority));
    if (project.estimatedProductionStart)
        rows.push_back({QStringLiteral("Start Date"), *CustomDateTimeFormatting::formatDisplay(project.estimatedProductionStart)});
    if (project.dueDate)
        rows.push_back({QStringLiteral("End Date"), *CustomDateTimeFormatting::formatDisplay(project.dueDate)});
    rows.push_back(stageRow(project.status));
    return rows;
}

} // namespace oz
