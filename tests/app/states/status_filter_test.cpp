/*
 * Runs a status filter over a small fixed staff list and compares the ids that pass, in list
 * order. Status, department and search text narrow the list together, and a field left unset lets
 * everyone through.
 */
#include "states/status_filter.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Name and email are derived from the id, so a search for an id can match either.
EmployeeStatusInfo employee(const char *id, const char *department, bool checkedIn, bool active = true, bool flags = false)
{
    EmployeeStatusInfo info;
    info.id = QString::fromLatin1(id);
    info.name = QStringLiteral("Name ") + info.id;
    info.email = info.id + QStringLiteral("@print.example");
    info.department = QString::fromLatin1(department);
    info.isCheckedIn = checkedIn;
    info.isActive = active;
    info.hasFlags = flags;
    return info;
}

// The mixed case of "Design" and "design" is deliberate, as the department case expects both; e3
// alone is inactive.
const std::vector<EmployeeStatusInfo> kStaff{
    employee("e1", "Design", true),
    employee("e2", "design", false, true, true),
    employee("e3", "Print", false, false),
};

std::vector<QString> idsPassing(const StatusFilter &filter)
{
    std::vector<QString> ids;
    for (const EmployeeStatusInfo &info : filter.apply(kStaff))
        ids.push_back(info.id);
    return ids;
}

struct FilterCase {
    const char *name;
    StatusFilter filter;
    std::vector<QString> expected;
};

class StatusFilterApply : public testing::TestWithParam<FilterCase> {};

TEST_P(StatusFilterApply, KeepsTheListOrder)
{
    EXPECT_EQ(idsPassing(GetParam().filter), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(States, StatusFilterApply, testing::Values(
    FilterCase{"nothing_set_passes_all", {}, {"e1", "e2", "e3"}},
    FilterCase{"status_in_capitals", {.status = "CHECKED_IN"}, {"e1"}},
    FilterCase{"checked_out", {.status = "checked_out"}, {"e2", "e3"}},
    FilterCase{"has_alerts", {.status = "has_alerts"}, {"e2"}},
    FilterCase{"inactive", {.status = "inactive"}, {"e3"}},
    FilterCase{"unknown_status_passes_nobody", {.status = "away"}, {}},
    FilterCase{"department_blank_and_capital", {.department = " Design", .status = "all"}, {"e1", "e2"}},
    FilterCase{"search_trimmed_and_case_blind", {.search = "  E3@PRINT "}, {"e3"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
