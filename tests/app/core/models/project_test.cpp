/*
 * Pins what a project and a progress log accept from JSON, what they refuse, and what they write
 * back. Each base builder returns a document that decodes, and a test changes just the keys it is
 * about through edited(), so a failure points at those keys. Reading and writing are not mirror
 * images: clients and logs shrink to id references, and numeric log ids turn into text. Tests that
 * compare a field with DateTime::now() keep a FakeClock alive for the whole body, since real time
 * would move between the two readings.
 */
#include "core/models/project.h"

#include "core/models/progress_log.h"
#include "core/wire/decode_error.h"
#include "json_edit.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

// A client entry complete enough to decode. An id alone is refused, as the bad_client row shows.
tk::Json company(const char *id, const char *name)
{
    return {{"id", id}, {"name", name}, {"description", ""}, {"createdAt", "2024-01-01T00:00:00.000Z"}};
}

tk::Json baseProject()
{
    // One progress log id is a number and the other is text, because both forms are accepted
    // there, while task ids must be integers. Clients, managers and material logs are absent, so
    // the plain document also shows that these may be missing.
    return tk::Json::parse(R"({
        "id": "p1", "name": "Shop front", "description": null, "status": "Active",
        "dueDate": "2024-04-01", "tasks": [{"id": 1}, {"id": 2}], "priority": 1,
        "createdAt": "2024-03-01T08:00:00.000Z", "dateStarted": "2024-03-02T08:00:00.000Z",
        "color": "#3B82F6", "progressLogs": [{"id": 10}, {"id": "l2"}]
    })");
}

TEST(Project, DecodesStrictly)
{
    // The last value of a row says whether the edited document must decode. The JSON type counts,
    // not just the value: priority 1.0 is refused although it equals 1, and a task id "1" is
    // refused although it reads as a number.
    test::expectDecoding(baseProject(), &Project::fromJson, {
        {"base", {}, true},
        {"date_started_missing", {{"dateStarted", kRemove}}, false},
        {"date_started_unparsable", {{"dateStarted", "soon"}}, false},
        {"priority_real", {{"priority", 1.0}}, false},
        {"color_word", {{"color", "blue"}}, false},
        {"color_without_hash", {{"color", "3B82F6"}}, true},
        {"task_id_text", {{"tasks", {{{"id", "1"}}}}}, false},
        {"material_log_id_text", {{"materialLogs", {{{"id", "1"}}}}}, false},
        {"material_logs_null", {{"materialLogs", nullptr}}, true},
        {"bad_manager", {{"assignedManagers", {{{"name", "x"}}}}}, false},
        {"bad_client", {{"clients", {{{"id", "c1"}}}}}, false},
        {"status_missing", {{"status", kRemove}}, false},
    });
}

TEST(Project, ReadsClientsFromTheListOrTheSingleObject)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        QString names;
    };
    // A list that is present wins even when empty, so the first row yields no names although the
    // single object holds Acme. The object is used just when the list is absent.
    const std::vector<Row> rows{
        {"list_wins_even_empty", {{"clients", tk::Json::array()}, {"client", company("c1", "Acme")}}, ""},
        {"single_object", {{"client", company("c1", "Acme")}}, "Acme"},
        {"both_missing", {}, ""},
        {"list_of_two", {{"clients", {company("c1", "Acme"), company("c2", "Beta")}}}, "Acme, Beta"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Project::fromJson(edited(baseProject(), row.edits)).clientNames(), row.names);
    }
}

TEST(Project, ColoursAndFallbacks)
{
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    const Project project = Project::fromJson(edited(baseProject(), {{"color", "#3B82F680"}}));
    // Eight digits are taken as they stand, so 3B lands in the top byte, which is alpha in a QRgb.
    // Six digits get FF there instead, which makes the colour opaque.
    EXPECT_EQ(project.color.rgba(), 0x3B82F680u);
    EXPECT_EQ(Project::fromJson(baseProject()).color.rgba(), 0xFF3B82F6u);
    // The document carries no such date, so the current time fills in.
    EXPECT_EQ(project.progressLogLastModifiedAt, DateTime::now());
    EXPECT_EQ(project.tasks, (std::vector<int>{1, 2}));
    EXPECT_EQ(project.progressLogs, (std::vector<QString>{"10", "l2"}));
    // The count is not derived from the list: two task ids were read above and it still is 0.
    EXPECT_EQ(project.tasksCount, 0);
    // A date without a time means midnight in the local zone, not in UTC.
    EXPECT_EQ(project.dueDate, DateTime::local({2024, 4, 1}));
}

TEST(Project, CreatedProjectWritesTheCreationBody)
{
    const Project project = Project::create({.color = RecordColor::fromRgb(0x10, 0xB9, 0x81), .name = "New", .priority = 2});
    const tk::Json json = project.toJson();
    // Order matters in this comparison. The id, createdAt and dateStarted are left out of the
    // body.
    EXPECT_EQ(test::keysOf(json),
              (std::vector<std::string>{"name", "description", "status", "dueDate", "estimatedProductionStart",
                                        "estimatedSiteFixing", "tasks", "assignedManagers", "clients", "priority",
                                        "progressLogs", "color"}));
    EXPECT_EQ(json["status"], "Pending");
    EXPECT_EQ(json["tasks"], tk::Json::array());
    EXPECT_EQ(json["progressLogs"], tk::Json::array());
    EXPECT_EQ(json["color"], "#10B981");
    // Reading a value that was never assigned throws instead of returning an empty one, so code
    // handling a new project must not ask for its id.
    EXPECT_THROW((void)project.id(), AssignOnceError);
    EXPECT_THROW((void)project.createdAt(), AssignOnceError);
}

TEST(Project, WritesReferencesForClientsAndLogs)
{
    const Project project = Project::fromJson(edited(baseProject(), {{"clients", tk::Json::array({company("c1", "Acme")})}}));
    const tk::Json json = project.toJson();
    EXPECT_EQ(json["clients"].dump(), R"([{"id":"c1"}])");
    // The log id read as the number 10 goes out as the text "10".
    EXPECT_EQ(json["progressLogs"].dump(), R"([{"id":"10"},{"id":"l2"}])");
    // Written as local time, hence without a zone suffix.
    EXPECT_EQ(json["dueDate"], "2024-04-01T00:00:00.000");
}

TEST(Project, WritesEachManagerWithADepartmentReference)
{
    const tk::Json managers = tk::Json::parse(R"([
        {"id": "u1", "name": "Ann", "role": "manager", "email": "ann@acme.test", "departmentId": "d1"},
        {"id": "u2", "name": "Bo", "role": "manager", "email": "bo@acme.test"}])");
    const tk::Json json = Project::fromJson(edited(baseProject(), {{"assignedManagers", managers}})).toJson();
    // Stops the test here on a wrong size, since the next lines index into the array.
    ASSERT_EQ(json["assignedManagers"].size(), 2u);
    EXPECT_EQ(json["assignedManagers"][0]["department"].dump(), R"({"id":"d1"})");
    // The flat departmentId is written as a nested object. A manager without one still gets the
    // object, with a null id.
    EXPECT_EQ(json["assignedManagers"][1]["department"].dump(), R"({"id":null})");
}

tk::Json baseLog()
{
    return tk::Json::parse(R"({
        "id": "l1", "project": {"id": "p1"}, "status": "design", "description": "Drafts",
        "startDate": "2024-03-01T08:00:00.000Z", "issue": "delay", "isCompleted": false, "tasks": [{"id": 4}]
    })");
}

TEST(ProgressLog, DecodesWithALenientIssue)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        std::optional<ProgressIssue> issue; // none: must fail
    };
    // Just the issue is lenient: an unknown word, a missing key or a number becomes
    // ProgressIssue::none, which is a successful decode, while std::nullopt stands for an error.
    // The status is case-sensitive, so "Design" fails where "design" passes.
    const std::vector<Row> rows{
        {"base", {}, ProgressIssue::delay},
        {"unknown_issue", {{"issue", "flood"}}, ProgressIssue::none},
        {"issue_missing", {{"issue", kRemove}}, ProgressIssue::none},
        {"issue_number", {{"issue", 3}}, ProgressIssue::none},
        {"status_capitalised", {{"status", "Design"}}, std::nullopt},
        {"tasks_missing", {{"tasks", kRemove}}, std::nullopt},
        {"task_id_text", {{"tasks", {{{"id", "4"}}}}}, std::nullopt},
        {"completed_missing", {{"isCompleted", kRemove}}, std::nullopt},
        {"project_missing", {{"project", kRemove}}, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const tk::Json json = edited(baseLog(), row.edits);
        if (!row.issue) {
            EXPECT_THROW((void)ProgressLog::fromJson(json), DecodeError);
            continue;
        }
        const ProgressLog log = ProgressLog::fromJson(json);
        EXPECT_EQ(log.issue, *row.issue);
        EXPECT_EQ(log.hasIssues(), *row.issue != ProgressIssue::none);
    }
}

TEST(ProgressLog, StatusShownPrefersCompletion)
{
    ProgressLog log = ProgressLog::fromJson(baseLog());
    EXPECT_EQ(log.progressStatus(), ProgressStatus::issues);
    // The delay stays set while the flag changes, so this proves that completion is checked before
    // issues.
    log.isCompleted = true;
    EXPECT_EQ(log.progressStatus(), ProgressStatus::completed);
    log.isCompleted = false;
    log.issue = ProgressIssue::none;
    EXPECT_EQ(log.progressStatus(), ProgressStatus::inProgress);
}

TEST(ProgressLog, CreatedLogWritesTheCreationBody)
{
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    const ProgressLog log = ProgressLog::create({.projectId = "p1", .status = Status::production});
    EXPECT_EQ(log.id.size(), 36);
    // Text of 36 characters with a 4 at index 14 (8 + 1 + 4 + 1) is a version 4 UUID without
    // braces, so the log gets its id on creation and not from a server.
    EXPECT_EQ(log.id[14], QLatin1Char('4'));
    EXPECT_EQ(log.startDate, DateTime::now());
    const tk::Json json = log.toJson();
    // startDate is set on the log but not written, and neither are the tasks. Having no issue is
    // written as the word "none", not as null.
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "project", "status", "description", "issue", "dueDate",
                                                            "isCompleted", "completedAt"}));
    EXPECT_EQ(json["project"].dump(), R"({"id":"p1"})");
    EXPECT_EQ(json["status"], "production");
    EXPECT_EQ(json["issue"], "none");
    EXPECT_EQ(json["isCompleted"], false);
}

} // namespace
} // namespace oz
