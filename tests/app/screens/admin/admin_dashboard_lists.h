/*
 * Passes JSON through the models' own parsers and row makers, so that the rules are tested on the
 * kind of objects the app works with; members alone are filled in by hand.
 */
#pragma once
// Tasks, projects, printers and members for the dashboard's tests, built from the server's JSON.
#include "core/models/member.h"
#include "core/models/printer.h"
#include "core/models/project_row.h"
#include "core/models/task.h"
#include "core/models/task_row.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"
#include "tests/app/screens/projects/project_fixtures.h"

namespace oz::test {

// The extra fields go on top of the standard task JSON, so a test names just what matters to it.
inline TaskRow adminTask(int id, const std::string &status, const tk::Json &fields = tk::Json::object())
{
    return makeTaskRow(Task::fromJson(tk::JsonNode(withFields(taskJson(id, status), fields))));
}

// A task id makes the printer busy, independently of its status.
inline Printer adminPrinter(const std::string &id, const std::string &status, std::optional<int> taskId = {}, const tk::Json &fields = tk::Json::object())
{
    return Printer::fromJson(tk::JsonNode(withFields(printerJson(id, status, taskId), fields)));
}

inline ProjectRow adminProject(const ProjectSpec &spec)
{
    return makeProjectRow(Project::fromJson(tk::JsonNode(projectJson(spec))));
}

// The name doubles as the id, so two members in one test need different names.
inline Member adminMember(const QString &name, const QString &role)
{
    Member member;
    member.id = name;
    member.name = name;
    member.role = role;
    return member;
}

} // namespace oz::test
