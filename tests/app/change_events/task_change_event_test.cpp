/*
 * Checks how TaskChangeEvent::fromJson reads a pushed change. Nearly every test takes the complete
 * payload from change(), alters one key and decodes the result. One table lists payloads that
 * still decode with a field left empty, the other those that must throw DecodeError. Together they
 * mark the border: a missing or null task id or task is accepted, while a missing type or
 * timestamp, or a value of the wrong kind, fails the whole event.
 */
#include "change_events/task_change_event.h"

#include "core/wire/decode_error.h"

#include "tests/app/change_events/banner_task_json.h"
#include <gtest/gtest.h>

#include <optional>

namespace oz {
namespace {

// The base payload has no project, so a test adds this one when it wants the field filled.
const tk::Json kProject = tk::Json::parse(R"({"id":"p1","name":"Shop front","status":"active","priority":1,
  "createdAt":"2024-03-01T09:00:00Z","color":"#2563EB","dateStarted":"2024-03-02T09:00:00Z"})");

// Starts from a payload that decodes and applies the overrides key by key. A value replaces the
// old one whole and is not merged: {{"type", "created"}} changes only the type, and {{"timestamp",
// kRemove}} yields a payload without a timestamp.
tk::Json change(tk::Json overrides)
{
    tk::Json json{{"type", "status_changed"}, {"taskId", 7}, {"task", test::kBannerTaskJson}, {"changes", {{"status", "printing"}}},
                  {"changedBy", "u1"}, {"timestamp", "2024-03-05T10:00:00.123456Z"}};
    for (auto &[key, value] : overrides.items()) {
        // Only the discarded marker erases. A null is written as null, so a missing key and a null
        // one can be tested apart.
        if (value.is_discarded())
            json.erase(key);
        else
            json[key] = value;
    }
    return json;
}

// A discarded value stands for no JSON at all and cannot occur in a real payload, so it is free to
// mean "erase this key".
const tk::Json kRemove = tk::Json(tk::Json::value_t::discarded);

TEST(TaskChangeType, WireNamesMapInOrderAndUnknownIsUpdated)
{
    // The last three rows are names that match nothing. They show that case and underscores count,
    // and that an unknown name becomes `updated` instead of failing.
    const std::vector<std::pair<const char *, TaskChangeType>> rows{
        {"created", TaskChangeType::created},           {"updated", TaskChangeType::updated},
        {"deleted", TaskChangeType::deleted},           {"status_changed", TaskChangeType::statusChanged},
        {"assignee_added", TaskChangeType::assigneeAdded}, {"assignee_removed", TaskChangeType::assigneeRemoved},
        {"name_updated", TaskChangeType::nameUpdated},  {"new_project", TaskChangeType::newProject},
        {"project_deleted", TaskChangeType::deleteProject}, {"project_updated", TaskChangeType::projectUpdated},
        {"Status_Changed", TaskChangeType::updated},    {"archived", TaskChangeType::updated},
        {"statusChanged", TaskChangeType::updated}};
    for (const auto &[wire, expected] : rows) {
        SCOPED_TRACE(wire);
        EXPECT_EQ(TaskChangeEvent::fromJson(change({{"type", wire}})).type, expected);
    }
    // Pins the numbering: ten types counted from 0 put projectUpdated at 9, so a type inserted
    // before it shows up here.
    EXPECT_EQ(int(TaskChangeType::projectUpdated), 9);
    EXPECT_EQ(textForm(TaskChangeType::deleteProject), "TaskChangeType.deleteProject");
}

TEST(TaskChangeEvent, DecodesEveryField)
{
    const TaskChangeEvent event = TaskChangeEvent::fromJson(change({{"project", kProject}}));
    EXPECT_EQ(event.type, TaskChangeType::statusChanged);
    EXPECT_EQ(event.taskId, 7);
    ASSERT_TRUE(event.task);
    EXPECT_EQ(event.task->id(), 7);
    EXPECT_EQ(event.task->status(), TaskStatus::printing);
    EXPECT_EQ(event.changes, (tk::Json{{"status", "printing"}}));
    ASSERT_TRUE(event.project);
    EXPECT_EQ(event.project->name, "Shop front");
}

// The four flags say whether each field should hold a value after decoding.
struct AbsentCase {
    const char *name;
    tk::Json overrides;
    bool taskId, task, changes, project;
};

// GoogleTest finds this by its name and prints the row's name in a failure, instead of the bytes
// of the struct.
void PrintTo(const AbsentCase &row, std::ostream *out)
{
    *out << row.name;
}

class TaskChangeEventAbsent : public testing::TestWithParam<AbsentCase> {};

TEST_P(TaskChangeEventAbsent, DecodesWithoutOptionalKeys)
{
    const TaskChangeEvent event = TaskChangeEvent::fromJson(change(GetParam().overrides));
    EXPECT_EQ(event.taskId.has_value(), GetParam().taskId);
    EXPECT_EQ(event.task.has_value(), GetParam().task);
    EXPECT_EQ(event.changes.has_value(), GetParam().changes);
    EXPECT_EQ(event.project.has_value(), GetParam().project);
}

// Null and missing give the same empty field. The project flag is false throughout because the
// base payload has none. The last two rows lose nothing: changedBy may be absent, and a date
// without a time is enough for the timestamp.
INSTANTIATE_TEST_SUITE_P(
    TaskChangeEvent, TaskChangeEventAbsent,
    testing::Values(AbsentCase{"no_task_id", {{"taskId", kRemove}}, false, true, true, false},
                    AbsentCase{"null_task_id", {{"taskId", nullptr}}, false, true, true, false},
                    AbsentCase{"no_task", {{"task", kRemove}}, true, false, true, false},
                    AbsentCase{"null_task", {{"task", nullptr}}, true, false, true, false},
                    AbsentCase{"null_changes", {{"changes", nullptr}}, true, true, false, false},
                    AbsentCase{"no_changed_by", {{"changedBy", kRemove}}, true, true, true, false},
                    AbsentCase{"date_only_timestamp", {{"timestamp", "2024-03-05"}}, true, true, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

struct RejectCase {
    const char *name;
    tk::Json overrides;
};

void PrintTo(const RejectCase &row, std::ostream *out)
{
    *out << row.name;
}

class TaskChangeEventRejects : public testing::TestWithParam<RejectCase> {};

TEST_P(TaskChangeEventRejects, FailsToDecode)
{
    EXPECT_THROW((void)TaskChangeEvent::fromJson(change(GetParam().overrides)), DecodeError);
}

// Nothing is converted to fit: the text "7" and the real 7.0 both fail as a task id. A task or
// project that is present but does not decode fails the event, although leaving it out would be
// fine.
INSTANTIATE_TEST_SUITE_P(
    TaskChangeEvent, TaskChangeEventRejects,
    testing::Values(RejectCase{"no_timestamp", {{"timestamp", kRemove}}},
                    RejectCase{"null_timestamp", {{"timestamp", nullptr}}},
                    RejectCase{"timestamp_not_a_date", {{"timestamp", "yesterday"}}},
                    RejectCase{"timestamp_a_number", {{"timestamp", 1709632800}}},
                    RejectCase{"no_type", {{"type", kRemove}}},
                    RejectCase{"type_not_text", {{"type", 3}}},
                    RejectCase{"task_id_text", {{"taskId", "7"}}},
                    RejectCase{"task_id_real", {{"taskId", 7.0}}},
                    RejectCase{"changes_a_list", {{"changes", tk::Json::array({1})}}},
                    RejectCase{"changed_by_number", {{"changedBy", 5}}},
                    RejectCase{"task_fails", {{"task", {{"id", 7}}}}},
                    RejectCase{"task_not_object", {{"task", "seven"}}},
                    RejectCase{"project_fails", {{"project", {{"id", "p1"}}}}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TaskChangeEvent, RejectsPayloadThatIsNotAnObject)
{
    EXPECT_THROW((void)TaskChangeEvent::fromJson(tk::Json::array()), DecodeError);
}

} // namespace
} // namespace oz
