/*
 * Pins the decoding of chat messages, task activities, inbox items and employees, above all which
 * value wins when several are present and which fallback applies when one is absent. Rows edit a
 * valid base record and compare the decoded fields, or expect a DecodeError. A missing optional
 * value usually gets a default, while a value of the wrong kind mostly fails. Inbox items are
 * built from an already decoded activity, so they add no parsing of their own here.
 */
#include "core/models/message.h"

#include "core/models/employee_with_attendance.h"
#include "core/models/task_activity.h"
#include "core/wire/decode_error.h"
#include "core/models/inbox_item.h"
#include "json_edit.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

// The nested ids (u1, 7) differ from the flat ones (u9, 8), so each result shows which source was
// used.
tk::Json baseMessage()
{
    return tk::Json::parse(R"({"id": 5, "message": "Proof ready", "date": "2024-03-01T08:00:00.000Z",
        "user": {"id": "u1", "name": "ann lee", "color": "#10B981"}, "userId": "u9",
        "task": {"id": 7}, "taskId": 8})");
}

TEST(Message, PrefersTheNestedObjects)
{
    struct Row {
        const char *name;
        std::vector<test::JsonEdit> edits;
        QString userId;
        int taskId;
        QString userName;
        std::optional<QRgb> color;
    };
    // An edit replaces the whole nested object, so {"name": "Bo"} also removes the id and the
    // colour. The flat userId or taskId is used only when the nested id is absent, and an
    // unreadable colour such as "teal" gives none instead of failing.
    const std::vector<Row> rows{
        {"nested", {}, "u1", 7, "ann lee", 0xFF10B981},
        {"user_without_id", {{"user", {{"name", "Bo"}}}}, "u9", 7, "Bo", std::nullopt},
        {"user_without_name", {{"user", {{"id", "u1"}}}}, "u1", 7, "Unknown User", std::nullopt},
        {"task_null", {{"task", nullptr}}, "u1", 8, "ann lee", 0xFF10B981},
        {"task_without_id", {{"task", tk::Json::object()}}, "u1", 8, "ann lee", 0xFF10B981},
        {"colour_unreadable", {{"user", {{"id", "u1"}, {"name", "ann lee"}, {"color", "teal"}}}}, "u1", 7, "ann lee",
         std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const Message message = Message::fromJson(edited(baseMessage(), row.edits));
        EXPECT_EQ(message.userId, row.userId);
        EXPECT_EQ(message.taskId, row.taskId);
        EXPECT_EQ(message.userName, row.userName);
        // Both sides are reduced to an optional QRgb, so a missing colour stays distinct from
        // every real one.
        EXPECT_EQ(message.userColor ? std::optional<QRgb>(message.userColor->rgba()) : std::nullopt, row.color);
    }
    // The initials come from the fallback name "Unknown User", hence "UU".
    EXPECT_EQ(Message::fromJson(edited(baseMessage(), {{"user", {{"id", "u1"}}}})).authorInitials(), "UU");
    EXPECT_EQ(Message::fromJson(baseMessage()).authorInitials(), "AL");
    // The flat ids do not rescue every record. A missing user object fails although userId is
    // there, and a nested task id of "7" as text fails although taskId 8 could have served.
    for (const auto &[name, edits] : std::vector<std::pair<const char *, std::vector<test::JsonEdit>>>{
             {"user_missing", {{"user", kRemove}}},
             {"task_id_text", {{"task", {{"id", "7"}}}}},
             {"no_task_id_anywhere", {{"task", nullptr}, {"taskId", kRemove}}},
             {"date_missing", {{"date", kRemove}}}}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)Message::fromJson(edited(baseMessage(), edits)), DecodeError);
    }
}

TEST(Message, WritesTheSendingBody)
{
    // Only these three keys are sent, in this order, and the task id is the nested 7 instead of
    // the flat 8.
    EXPECT_EQ(Message::fromJson(baseMessage()).toJson().dump(),
              R"({"message":"Proof ready","taskId":7,"date":"2024-03-01T08:00:00.000Z"})");
}

tk::Json baseActivity()
{
    return tk::Json::parse(R"({"id": 1, "type": "priority_changed", "taskId": 7, "taskName": "Banner",
        "taskPriority": 2, "taskDueDate": null, "taskStatus": "printing", "actorId": "u1", "actorName": "Ann",
        "actorInitials": "A", "actorColor": "#10B981", "metadata": {"toStage": "printing", "toPriority": 3},
        "updatedAt": "2024-03-01T08:00:00.000Z"})");
}

TEST(TaskActivity, DecodesWithFallbacks)
{
    const TaskActivity activity = TaskActivity::fromJson(baseActivity());
    EXPECT_EQ(activity.type, ActivityType::priorityChanged);
    EXPECT_EQ(activity.actorColor->rgba(), 0xFF10B981u);
    // The base record has no isSeen key, so an absent flag reads as unseen.
    EXPECT_FALSE(activity.isSeen);
    EXPECT_EQ(activity.toStage(), "printing");
    EXPECT_EQ(activity.toPriority(), 3);
    EXPECT_EQ(activity.fromStage(), "");
    EXPECT_EQ(activity.message(), std::nullopt);

    // Activity types are accepted in both spellings, the enum's own name and the form with
    // underscores.
    EXPECT_EQ(TaskActivity::fromJson(edited(baseActivity(), {{"type", "stageForward"}})).type, ActivityType::stageForward);
    EXPECT_EQ(TaskActivity::fromJson(edited(baseActivity(), {{"type", "stage_backward"}})).type,
              ActivityType::stageBackward);
    // The colour may also be a decimal ARGB number in text form: 4278190335 is 0xFF0000FF, opaque
    // blue.
    EXPECT_EQ(TaskActivity::fromJson(edited(baseActivity(), {{"actorColor", "4278190335"}})).actorColor->rgba(),
              0xFF0000FFu);
    EXPECT_EQ(TaskActivity::fromJson(edited(baseActivity(), {{"actorColor", nullptr}})).actorColor, std::nullopt);
    // Without metadata the text accessors return an empty string and the priority returns no
    // value, so callers need no check for the missing object.
    const TaskActivity bare = TaskActivity::fromJson(edited(baseActivity(), {{"metadata", kRemove}}));
    EXPECT_EQ(bare.toStage(), "");
    EXPECT_EQ(bare.addedUserName(), "");
    EXPECT_EQ(bare.toPriority(), std::nullopt);

    // A colour that is present but unreadable fails here, unlike in Message, where it is dropped.
    // Null remains allowed, as checked above.
    for (const auto &[name, edits] : std::vector<std::pair<const char *, std::vector<test::JsonEdit>>>{
             {"colour_unreadable", {{"actorColor", "#zz"}}},
             {"colour_number", {{"actorColor", 5}}},
             {"task_priority_missing", {{"taskPriority", kRemove}}},
             {"metadata_list", {{"metadata", tk::Json::array()}}},
             // Metadata is read while rows paint, so a wrong kind must fail here and not there.
             {"metadata_stage_number", {{"metadata", {{"toStage", 1}}}}},
             {"metadata_priority_text", {{"metadata", {{"fromPriority", "2"}}}}},
             {"seen_text", {{"isSeen", "no"}}}}) {
        SCOPED_TRACE(name);
        EXPECT_THROW((void)TaskActivity::fromJson(edited(baseActivity(), edits)), DecodeError);
    }
}

TEST(InboxItem, FollowsItsActivity)
{
    const TaskActivity activity = TaskActivity::fromJson(baseActivity());
    const InboxItem unseen = InboxItem::fromActivity(activity);
    EXPECT_EQ(unseen.type, InboxItemType::activity);
    EXPECT_FALSE(unseen.isSeen);
    EXPECT_EQ(unseen.id(), 1);
    // seen() leaves its source untouched and returns a changed activity. The item's own flag and
    // the one in its embedded activity must agree.
    const InboxItem seen = InboxItem::fromActivity(activity.seen());
    EXPECT_TRUE(seen.isSeen);
    EXPECT_TRUE(seen.activity.isSeen);
}

TEST(EmployeeWithAttendance, TakesTheDeskDefaults)
{
    // Holds the time still: a missing createdAt defaults to now, and the expected value below
    // reads the clock separately, so a running clock could make the two differ.
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    const tk::Json bare = tk::Json::parse(R"({"id": "e1", "name": "Ann", "email": "a@b.test"})");
    EmployeeWithAttendance expected;
    expected.id = "e1";
    expected.name = "Ann";
    expected.email = "a@b.test";
    expected.role = "General Staff";
    expected.department = "Operations";
    expected.salaryType = "hourly";
    expected.createdAt = DateTime::now();
    // Whole records are compared, so fields not set above must equal those of a
    // default-constructed employee.
    EXPECT_EQ(EmployeeWithAttendance::fromJson(bare), expected);
    for (const tk::Json &rate : {tk::Json("12.75"), tk::Json(12.75)}) {
        SCOPED_TRACE(rate.dump());
        EXPECT_EQ(EmployeeWithAttendance::fromJson(edited(bare, {{"hourlyRate", rate}})).hourlyRate, 12.75);
    }
    // The rate accepts text or a number and falls back to 0 when unreadable. createdAt is
    // stricter: it may be missing, but "later" fails.
    EXPECT_EQ(EmployeeWithAttendance::fromJson(edited(bare, {{"hourlyRate", "n/a"}})).hourlyRate, 0.0);
    EXPECT_THROW((void)EmployeeWithAttendance::fromJson(edited(bare, {{"createdAt", "later"}})), DecodeError);
    EXPECT_THROW((void)EmployeeWithAttendance::fromJson(edited(bare, {{"weeklyHoursThreshold", 40.5}})), DecodeError);
    EXPECT_THROW((void)EmployeeWithAttendance::fromJson(edited(bare, {{"email", kRemove}})), DecodeError);
}

} // namespace
} // namespace oz
