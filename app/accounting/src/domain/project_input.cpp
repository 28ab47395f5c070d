/*
 * Writes a project as the JSON its editor sends, with the status as its name and the budgets as
 * whole minor units.
 */
#include "accounting/src/domain/project_input.h"

#include "accounting/src/data/wire_args.h"

namespace oz::accounting {

tk::Json ProjectInput::toJson() const
{
    // Code and name go out as held, blanks included, while description and reference are trimmed.
    return {
        {"id", optTextArg(id)},
        {"code", code.toStdString()},
        {"name", name.toStdString()},
        {"contactIds", textListArg(contactIds)},
        {"status", std::string(nameOf(status))},
        {"startDate", optDayArg(startDate)},
        {"endDate", optDayArg(endDate)},
        {"budgetRevenueMinor", budgetRevenueMinor},
        {"budgetCostMinor", budgetCostMinor},
        {"description", trimmedTextArg(description)},
        {"reference", trimmedTextArg(reference)},
    };
}

} // namespace oz::accounting
