/*
 * Holds the decisions of the project form as functions that keep no state of the form. The error
 * functions hand back a message or nothing, so a caller can run them together and show what
 * failed, and addedProject turns a draft into the project to send. It checks nothing itself, so
 * the error functions come first.
 */
#include "screens/projects/add_project_rules.h"

#include "core/models/record_color.h"
#include "core/wire/random_source.h"
#include "screens/projects/project_modal_rules.h"

namespace oz {

const QStringList &projectTypes()
{
    // Built once, on the first call. The form starts with the first entry, so the list must not
    // become empty.
    static const QStringList types{QStringLiteral("Digital Advertising"), QStringLiteral("Web Development"), QStringLiteral("Mobile App"),
                                   QStringLiteral("Branding")};
    return types;
}

QString priorityLevelLabel(PriorityLevel level)
{
    return capitalizedName(level);
}

std::optional<QString> projectNameError(const QString &name)
{
    // Trimming serves the check alone: a name of three spaces fails, while a name with spaces
    // around it is sent unchanged.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Project name is required");
    return std::nullopt;
}

std::optional<QString> clientsError(const std::vector<Company> &clients)
{
    if (clients.empty())
        return QStringLiteral("Client is required");
    return std::nullopt;
}

std::optional<QString> timelineError(const std::optional<QDate> &startDate, const std::optional<QDate> &deadline)
{
    if (!startDate)
        return QStringLiteral("Start date is required.");
    if (!deadline)
        return QStringLiteral("Deadline is required.");
    // Both dates are known to be set by now. A start on the 5th passes with a deadline on the 5th
    // and fails with one on the 4th.
    if (*deadline < *startDate)
        return QStringLiteral("Deadline must be after the start date.");
    return std::nullopt;
}

std::vector<Company> clientChoices(const std::vector<Company> &companies, const std::vector<Company> &chosen)
{
    std::vector<Company> choices = customerOptions(companies, chosen);
    // The placeholder has to stay last, because the screen colours the last row as the entry for a
    // new client.
    choices.push_back(Company::sample());
    return choices;
}

QString clientChoiceHint(const std::vector<Company> &chosen)
{
    return chosen.empty() ? QStringLiteral("Select or add client") : QStringLiteral("Change client");
}

QRgb drawProjectColour()
{
    // The bounds are the first and last index, so six colours give 0 to 5.
    return kProjectPalette[std::size_t(RandomSource::between(0, qint64(kProjectPalette.size()) - 1))];
}

Project addedProject(const AddProjectDraft &draft, QRgb colour)
{
    const auto atStart = [](const std::optional<QDate> &day) -> std::optional<DateTime> {
        if (!day)
            return std::nullopt;
        return startOfLocalDay(*day);
    };
    // The priority goes out as the enumerator's number, so reordering the enum would change what
    // is sent.
    return Project::create({.clients = draft.clients,
                            .color = RecordColor(colour),
                            .description = draft.description,
                            .dueDate = atStart(draft.deadline),
                            .estimatedProductionStart = atStart(draft.startDate),
                            .name = draft.name,
                            .priority = int(draft.priority)});
}

} // namespace oz
