/*
 * Pure functions without shared state: the dialog filters its picker's options through them on
 * each render, and checks and converts its draft through them on submit.
 */
#include "screens/projects/project_modal_rules.h"

#include "core/models/record_color.h"

#include <algorithm>

namespace oz {

// Chosen companies are matched by id, so one whose name has since changed in the list is still
// left out.
std::vector<Company> customerOptions(const std::vector<Company> &companies, const std::vector<Company> &chosen)
{
    std::vector<Company> options;
    for (const Company &company : companies) {
        const bool isChosen = std::ranges::any_of(chosen, [&](const Company &c) { return c.id == company.id; });
        if (company.isCustomer() && !isChosen)
            options.push_back(company);
    }
    return options;
}

bool canSubmit(const ProjectDraft &draft)
{
    // Trimming serves the check alone: " Sale " passes and is sent with its spaces, "   " does not
    // pass.
    return !draft.name.trimmed().isEmpty() && !draft.customers.empty();
}

DateTime startOfLocalDay(QDate day)
{
    return DateTime::local({.year = day.year(), .month = day.month(), .day = day.day()});
}

Project newProject(const ProjectDraft &draft, const DateTime &now)
{
    // Stays empty when no day was picked.
    std::optional<DateTime> due;
    if (draft.dueDate)
        due = startOfLocalDay(*draft.dueDate);
    return Project::create({.clients = draft.customers,
                            .color = RecordColor(draft.colour),
                            .description = draft.description,
                            .dueDate = due,
                            .estimatedProductionStart = now,
                            .name = draft.name,
                            .priority = 1});
}

QString failureText(QString text)
{
    // Removes each occurrence, case-sensitively: "Exception: Exception: Offline" becomes
    // "Offline".
    return text.remove(QStringLiteral("Exception: "));
}

} // namespace oz
