/*
 * Turns short specs into test data along one path: a spec becomes JSON, and the record is parsed
 * from that JSON by the models' own fromJson. Tests that script a server reply and tests that need
 * a record therefore start from the same fields.
 */
#pragma once
// Projects and companies for the projects workspace's tests: as records and as the server's
// JSON, from a few fields.
#include "core/models/company.h"
#include "core/models/project_row.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace oz::test {

struct CompanySpec {
    std::string id;
    std::string name;
    std::optional<std::string> kind; // none: the record has no kind
};

inline tk::Json companyJson(const CompanySpec &spec)
{
    tk::Json json{{"id", spec.id}, {"name", spec.name}, {"description", ""}, {"createdAt", "2025-01-01T09:00:00Z"}};
    // Without a kind the key is left out altogether, not written as null or as an empty string.
    if (spec.kind)
        json["kind"] = *spec.kind;
    return json;
}

inline Company makeCompany(const CompanySpec &spec)
{
    return Company::fromJson(tk::JsonNode(companyJson(spec)));
}

// Tests fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks callers that name it. The two counts are independent of the tasks list: a
// spec with tasks 1, 2 and 3 still reports a tasksCount of 0 unless it is set.
struct ProjectSpec {
    std::string id;
    std::string name;
    int priority = 0;
    int tasksCount = 0;
    int tasksCompletedCount = 0;
    std::vector<CompanySpec> clients;
    std::string status;
    std::optional<std::string> dueDate;
    std::optional<std::string> description;
    std::vector<int> tasks;
    std::string color = "#2563EB";
    std::string createdAt = "2026-02-01T09:00:00Z";
};

inline tk::Json projectJson(const ProjectSpec &spec)
{
    tk::Json clients = tk::Json::array();
    for (const CompanySpec &client : spec.clients)
        clients.push_back(companyJson(client));
    tk::Json tasks = tk::Json::array();
    // Each task is written as an object holding just its id, so 1 and 2 become
    // [{"id":1},{"id":2}].
    for (int task : spec.tasks)
        tasks.push_back({{"id", task}});
    // The creation time also serves as the start date, so a spec can't set the two apart.
    tk::Json json{{"id", spec.id},
                  {"name", spec.name},
                  {"status", spec.status},
                  {"priority", spec.priority},
                  {"color", spec.color},
                  {"createdAt", spec.createdAt},
                  {"dateStarted", spec.createdAt},
                  {"tasksCount", spec.tasksCount},
                  {"tasksCompletedCount", spec.tasksCompletedCount},
                  {"clients", clients},
                  {"tasks", tasks}};
    if (spec.dueDate)
        json["dueDate"] = *spec.dueDate;
    if (spec.description)
        json["description"] = *spec.description;
    return json;
}

inline ProjectRow makeProject(const ProjectSpec &spec)
{
    return makeProjectRow(Project::fromJson(tk::JsonNode(projectJson(spec))));
}

// The rows keep the order of the specs, which the sorting tests rely on as the order before
// sorting.
inline std::vector<ProjectRow> makeProjects(const std::vector<ProjectSpec> &specs)
{
    std::vector<ProjectRow> rows;
    for (const ProjectSpec &spec : specs)
        rows.push_back(makeProject(spec));
    return rows;
}

// Reduces rows to their ids, so one comparison checks both which projects are there and their
// order.
inline QStringList idsOf(const std::vector<ProjectRow> &projects)
{
    QStringList ids;
    for (const ProjectRow &project : projects)
        ids.append(project->id());
    return ids;
}

} // namespace oz::test
