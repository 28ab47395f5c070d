#pragma once
// One accounting project: a cost and revenue centre with an optional client, a period and a
// budget. Not the production side's project.
// The row of projects as the books server returns it; Projects describes the table.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/books_row.h"
#include "accounting/src/data/schema/books_table.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace oz::accounting {

class Projects;

struct Project : BooksRow<Project, Projects> {
    QString id;
    QString code;
    QString name;
    std::optional<QString> contactId;
    ProjectStatus status{};
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    qint64 budgetRevenueMinor{};
    qint64 budgetCostMinor{};
    std::optional<QString> description;
    std::optional<QString> reference;
    QDateTime createdAt;
};

class Projects final : public BooksTable<Projects>
{
public:
    static constexpr auto kDescription = describeTable<Project>(
        "projects", "Project",
        column("id", &Project::id, primaryKey),
        column("code", &Project::code, unique),
        column("name", &Project::name),
        column("contact_id", &Project::contactId),
        column("status", &Project::status),
        column("start_date", &Project::startDate, asDay),
        column("end_date", &Project::endDate, asDay),
        column("budget_revenue_minor", &Project::budgetRevenueMinor, defaultsTo(0)),
        column("budget_cost_minor", &Project::budgetCostMinor, defaultsTo(0)),
        column("description", &Project::description),
        column("reference", &Project::reference),
        column("created_at", &Project::createdAt, defaultsToNow));
};

} // namespace oz::accounting
