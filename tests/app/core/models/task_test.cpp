/*
 * Follows a task from decoding or creation through status changes, copying and merging to the JSON
 * it writes. Most tests start from baseTask() and edit a few keys, so a change to that document
 * reaches nearly all of them. Two rules run through the tests: the id can be assigned once and
 * reading it earlier throws, and setStatus() stamps production times while decoding and copyWith()
 * do not. Where a stamp is compared with DateTime::now(), a FakeClock holds time still.
 */
#include "core/models/task.h"

#include "core/wire/decode_error.h"
#include "core/models/task_component_helper.h"
#include "json_edit.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::edited;
using test::JsonEdit;
using test::kRemove;

tk::Json baseTask()
{
    // The unknown key is there so that each decode also shows that extra keys are ignored. The
    // second assignee has just an id, which is enough. No stock transaction, counters or reprint
    // flag are given, so the fallbacks apply to them.
    return tk::Json::parse(R"({
        "id": 7, "name": "Banner", "description": "Front banner",
        "dueDate": "2024-03-10T17:00:00.000Z", "productionDuration": 90, "printerId": null,
        "materialId": "m1", "workActivityLogs": [{"id": 3}], "runs": 2, "priority": 2,
        "status": "designing", "assignees": [{"id": "u1", "name": "Ann"}, {"id": "u2"}],
        "project": {"id": "p1", "name": "Shop"}, "createdAt": "2024-03-01T09:00:00.000Z",
        "billingStatus": "quoteGiven", "printSpecs": [{"id": 11, "ref": "A", "size": "120×80 cm",
        "quantity": 2, "attachmentId": null, "taskId": 7}], "unknownKey": {"deep": true}
    })");
}

// The name becomes the suffix of the test name, so it must be unique within the suite and hold
// only letters, digits and underscores.
struct DecodeCase {
    const char *name;
    std::vector<JsonEdit> edits;
    bool decodes;
};

class TaskDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(TaskDecode, IsStrictWhereRequiredAndFallsBackElsewhere)
{
    // The edits are applied outside the checks, so only an error from fromJson() itself can
    // satisfy them. An exception of another type than DecodeError fails the case.
    const tk::Json json = edited(baseTask(), GetParam().edits);
    if (GetParam().decodes)
        EXPECT_NO_THROW((void)Task::fromJson(json));
    else
        EXPECT_THROW((void)Task::fromJson(json), DecodeError);
}

// Null and absent are judged key by key: a null billingStatus, dueDate or materialsEstimated
// decodes, a null name does not. Fields also differ in how they treat numbers: the id refuses 7.0,
// while areaM2Override accepts the integer 4. productionQuantity must be text that holds a decimal
// number, so both the number 3 and the text "three" fail. Enum words must match exactly, including
// case.
INSTANTIATE_TEST_SUITE_P(
    Task, TaskDecode,
    testing::Values(DecodeCase{"base", {}, true},
                    DecodeCase{"id_real", {{"id", 7.0}}, false},
                    DecodeCase{"id_missing", {{"id", kRemove}}, false},
                    DecodeCase{"name_null", {{"name", nullptr}}, false},
                    DecodeCase{"project_missing", {{"project", kRemove}}, false},
                    DecodeCase{"project_id_number", {{"project", {{"id", 1}}}}, false},
                    DecodeCase{"assignee_bare_text", {{"assignees", {"u1"}}}, false},
                    DecodeCase{"assignee_without_id", {{"assignees", tk::Json::array({tk::Json::object()})}}, false},
                    DecodeCase{"status_capitalised", {{"status", "Printing"}}, false},
                    DecodeCase{"status_unknown", {{"status", "shipped"}}, false},
                    DecodeCase{"billing_unknown", {{"billingStatus", "paid"}}, false},
                    DecodeCase{"billing_null_is_pending", {{"billingStatus", nullptr}}, true},
                    DecodeCase{"due_date_unparsable", {{"dueDate", "next week"}}, false},
                    DecodeCase{"due_date_null", {{"dueDate", nullptr}}, true},
                    DecodeCase{"created_at_missing", {{"createdAt", kRemove}}, false},
                    DecodeCase{"work_logs_missing", {{"workActivityLogs", kRemove}}, false},
                    DecodeCase{"work_log_id_text", {{"workActivityLogs", {{{"id", "3"}}}}}, false},
                    DecodeCase{"print_specs_missing", {{"printSpecs", kRemove}}, false},
                    DecodeCase{"print_spec_without_task_id", {{"printSpecs", {{{"id", 1}}}}}, false},
                    DecodeCase{"runs_text", {{"runs", "2"}}, false},
                    DecodeCase{"product_options_number_value", {{"productOptions", {{"finish", 1}}}}, false},
                    DecodeCase{"product_params_null_value", {{"productParams", {{"width", nullptr}}}}, false},
                    DecodeCase{"product_params_any_value", {{"productParams", {{"w", 1.5}, {"tags", {"a"}}}}}, true},
                    DecodeCase{"production_quantity_number", {{"productionQuantity", 3}}, false},
                    DecodeCase{"production_quantity_not_decimal", {{"productionQuantity", "three"}}, false},
                    DecodeCase{"material_log_bad_entry", {{"materialsUsed", {{{"id", 1}}}}}, false},
                    DecodeCase{"material_logs_null", {{"materialsEstimated", nullptr}}, true},
                    DecodeCase{"stock_transaction_entry_without_id", {{"stockTransactions", tk::Json::array({tk::Json::object()})}}, false},
                    DecodeCase{"is_reprint_text", {{"isReprint", "yes"}}, false},
                    DecodeCase{"area_override_integer", {{"areaM2Override", 4}}, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct PriorityCase {
    const char *name;
    tk::Json priority;
    TaskPriority expected;
};

class TaskPriorityDecode : public testing::TestWithParam<PriorityCase> {};

TEST_P(TaskPriorityDecode, ReadsTheOneBasedNumberAndRoundTrips)
{
    // In the "missing" case the priority field holds kRemove, which makes edited() drop the key
    // instead of storing a value.
    const Task task = Task::fromJson(edited(baseTask(), {{"priority", GetParam().priority}}));
    EXPECT_EQ(task.priority, GetParam().expected);
    // The enum counts from 0 and the wire from 1, so high is 1 in memory and 2 in JSON. Input that
    // fell back is not preserved: 0 or 4 is read as normal and written as 1.
    EXPECT_EQ(task.toJson()["priority"], int(GetParam().expected) + 1);
}

// Unlike the strict keys above, a bad priority never fails here. Values outside 1 to 3 become
// normal, and so do the text "2" and the real 2.0, which are not taken for high.
INSTANTIATE_TEST_SUITE_P(Task, TaskPriorityDecode,
                         testing::Values(PriorityCase{"one", 1, TaskPriority::normal},
                                         PriorityCase{"two", 2, TaskPriority::high},
                                         PriorityCase{"three", 3, TaskPriority::urgent},
                                         PriorityCase{"zero", 0, TaskPriority::normal},
                                         PriorityCase{"four", 4, TaskPriority::normal},
                                         PriorityCase{"text", "2", TaskPriority::normal},
                                         PriorityCase{"real", 2.0, TaskPriority::normal},
                                         PriorityCase{"missing", kRemove, TaskPriority::normal}),
                         [](const auto &info) { return std::string(info.param.name); });

struct QuantityCase {
    const char *name;
    std::vector<JsonEdit> edits;
    std::optional<double> quantity;
    std::optional<QString> barcode;
};

class TaskProductionQuantity : public testing::TestWithParam<QuantityCase> {};

TEST_P(TaskProductionQuantity, PrefersTheStockTransaction)
{
    const Task task = Task::fromJson(edited(baseTask(), GetParam().edits));
    EXPECT_EQ(task.productionQuantity, GetParam().quantity);
    EXPECT_EQ(task.barcode, GetParam().barcode);
}

// The quantity in the stock transaction comes first, 12.5 over 3. If it is null, the task's own
// productionQuantity is used, 4.25 in the third case. With neither source the result is empty and
// not 0, so callers can tell an unknown quantity from none produced.
INSTANTIATE_TEST_SUITE_P(
    Task, TaskProductionQuantity,
    testing::Values(
        QuantityCase{"stock_transaction_wins",
                     {{"stockTransaction", {{"quantity", "12.5"}, {"barcode", "B-1"}}}, {"productionQuantity", "3"}},
                     12.5, QString("B-1")},
        QuantityCase{"no_stock_transaction", {{"productionQuantity", "3"}}, 3.0, std::nullopt},
        QuantityCase{"stock_transaction_without_quantity",
                     {{"stockTransaction", {{"quantity", nullptr}}}, {"productionQuantity", "4.25"}}, 4.25, std::nullopt},
        QuantityCase{"neither", {}, std::nullopt, std::nullopt},
        QuantityCase{"null_source", {{"productionQuantity", nullptr}}, std::nullopt, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Task, FallbacksOfOptionalKeys)
{
    const Task task = Task::fromJson(edited(baseTask(), {{"materialId", kRemove},
                                                         {"runs", nullptr},
                                                         {"billingStatus", kRemove},
                                                         {"progressLogs", {{{"id", 5}}, {{"id", "x"}}, tk::Json::object()}}}));
    // A missing material id becomes empty text and is written as such. A task made by create()
    // writes null for the same key.
    EXPECT_EQ(task.materialId, QString(""));
    EXPECT_EQ(task.toJson()["materialId"], "");
    EXPECT_EQ(task.runs, 1);
    EXPECT_EQ(task.billingStatus, BillingStatus::pending);
    EXPECT_EQ(task.messageCount, 0);
    EXPECT_EQ(task.unreadCount, 0);
    EXPECT_FALSE(task.isReprint);
    EXPECT_TRUE(task.stockTransactions.empty());
    // These ids are turned into text without a type check: the number 5 becomes "5", and an entry
    // without an id stays in the list as the text "null".
    EXPECT_EQ(task.progressLogs, (Task::RecordIds{"5", "x", "null"}));
    // Assignees are read as objects but held as bare ids, so the name Ann is gone after decoding.
    EXPECT_EQ(task.assignees, (Task::Assignees{"u1", "u2"}));
    EXPECT_EQ(task.workActivityLogs, Task::LogIds{3});
    EXPECT_EQ(task.projectId, "p1");
}

TEST(Task, WritesKeysInTheWireOrder)
{
    // These six keys are written just when they have something to say, so all of them are set here
    // to get the longest possible list.
    Task task = Task::fromJson(edited(baseTask(), {{"saleProductId", "sp"},
                                                   {"productOptions", {{"finish", "matte"}}},
                                                   {"productParams", {{"w", 2}}},
                                                   {"areaM2Override", 1.5},
                                                   {"quoteGroup", "g"},
                                                   {"isReprint", true}}));
    const std::vector<std::string> expected{
        "id",          "name",         "description", "dueDate",        "status",        "assignees",
        "project",     "dateCompleted", "estimatedDuration", "printerId", "materialId",  "productionStartTime",
        "runs",        "productionQuantity", "priority", "barcode",     "ref",           "size",
        "quantity",    "billingStatus", "created",    "printSpecs",     "saleProductId", "productOptions",
        "productParams", "areaM2Override", "quoteGroup", "isReprint"};
    const tk::Json json = task.toJson();
    // Compares the order as well as the names, so moving a key in the writer fails this test.
    EXPECT_EQ(test::keysOf(json), expected);
    EXPECT_EQ(json["project"].dump(), R"({"id":"p1"})");
    EXPECT_EQ(json["assignees"].dump(), R"(["u1","u2"])");
    // Read as productionDuration but written as estimatedDuration. In the same way createdAt goes
    // out as "created".
    EXPECT_EQ(json["estimatedDuration"], 90);
    EXPECT_EQ(json["dueDate"], "2024-03-10T17:00:00.000Z");
    EXPECT_EQ(json["status"], "designing");
    EXPECT_EQ(json["billingStatus"], "quoteGiven");
    EXPECT_TRUE(json["printerId"].is_null());
}

TEST(Task, LeavesOutConditionalKeysAndWritesNoneAsNull)
{
    // A false isReprint is treated like an absent one and leaves no key behind.
    const tk::Json json = Task::fromJson(edited(baseTask(), {{"isReprint", false}})).toJson();
    for (const char *key : {"saleProductId", "productOptions", "productParams", "areaM2Override", "quoteGroup", "isReprint"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(json.contains(key));
    }
    // Keys outside that list stay in the body even without a value, as an explicit null.
    EXPECT_TRUE(json.contains("printerId") && json["printerId"].is_null());
}

TEST(Task, DecodedTaskRoundTripsThroughItsOwnJson)
{
    // The writer leaves out the server's bookkeeping and writes assignees as bare ids; with those
    // put back, decoding what was written gives the same task again.
    const tk::Json written = Task::fromJson(edited(baseTask(), {{"productionQuantity", "2.5"}})).toJson();
    // The edits go into a copy, because the untouched output is the expected value at the end.
    tk::Json reread = written;
    reread["workActivityLogs"] = tk::Json::array();
    reread["createdAt"] = "2024-03-01T09:00:00.000Z";
    // The reader refuses bare text as an assignee, so the ids are wrapped in objects again.
    reread["assignees"] = {{{"id", "u1"}}, {{"id", "u2"}}};
    // The reader takes this quantity as text and refuses a number.
    reread["productionQuantity"] = "2.5";
    // Moves the 90 back to the key it was first read from.
    reread["productionDuration"] = reread["estimatedDuration"];
    EXPECT_EQ(Task::fromJson(reread).toJson(), written);
}

TEST(Task, CreatedTaskHasNoIdUntilAssignedOnce)
{
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    Task task = Task::create({.assignees = {"u1"}, .name = "Poster", .projectId = "p1"});
    EXPECT_FALSE(task.hasId());
    EXPECT_THROW((void)task.id(), AssignOnceError);
    // Equality reads the id on both sides and has no shortcut for comparing an object with itself,
    // so even this throws.
    EXPECT_THROW((void)(task == task), AssignOnceError);
    // The creation body can be built before an id exists.
    const tk::Json body = task.toCreateJson();
    EXPECT_FALSE(body.contains("id"));
    EXPECT_EQ(body["progressStage"], "design");
    EXPECT_EQ(body["status"], "pending");
    // 12:00 UTC is 07:00 there on 5 March, before daylight saving time begins, so the expectation
    // holds only if the process runs in that time zone.
    EXPECT_EQ(body["created"], "2024-03-05T07:00:00.000"); // local time in New York
    // Null for a new task, whereas a null that is decoded becomes 1.
    EXPECT_TRUE(body["runs"].is_null());
    EXPECT_TRUE(body["materialId"].is_null());
    EXPECT_EQ(task.createdAt, DateTime::now());
    task.setId(42);
    EXPECT_EQ(test::keysOf(task.toJson()).front(), "id");
    // A second assignment throws and leaves the first id in place, which the next line confirms.
    EXPECT_THROW(task.setId(43), AssignOnceError);
    EXPECT_EQ(task.id(), 42);
}

TEST(Task, StatusSetterStampsEveryTime)
{
    tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    Task task = Task::fromJson(baseTask());
    task.setStatus(TaskStatus::printing);
    const DateTime first = DateTime::now();
    EXPECT_EQ(task.actualProductionStartTime, first);
    clock.advance(std::chrono::minutes(5));
    // Setting the status it already has still moves the start time, here from 12:00 to 12:05.
    // Callers that want to keep the first start must not repeat the call.
    task.setStatus(TaskStatus::printing);
    EXPECT_EQ(task.actualProductionStartTime, DateTime::now());
    EXPECT_EQ(task.actualProductionEndTime, std::nullopt);
    clock.advance(std::chrono::minutes(5));
    task.setStatus(TaskStatus::completed);
    EXPECT_EQ(task.actualProductionEndTime, DateTime::now());
    // Completing at 12:10 sets the end time and leaves the start at 12:05.
    EXPECT_EQ(task.actualProductionStartTime, first + std::chrono::minutes(5));
}

TEST(Task, CanStageToOnlyFromPrintingWhenCancelled)
{
    // Walks through each pair of statuses, including a status to itself, so a newly added status
    // is covered without a change here.
    for (const TaskStatus from : enumValues<TaskStatus>()) {
        for (const TaskStatus to : enumValues<TaskStatus>()) {
            SCOPED_TRACE(std::string(nameOf(from)) + " -> " + std::string(nameOf(to)));
            // Decoding puts the task straight into the starting status, without the stamps of
            // setStatus().
            Task task = Task::fromJson(edited(baseTask(), {{"status", std::string(nameOf(from))}}));
            // As long as the task is not cancelled, no move is blocked.
            EXPECT_TRUE(task.canStageTo(to));
            task.billingStatus = BillingStatus::cancelled;
            // Once billing is cancelled, the two ways out of printing remain: back to waiting for
            // the printer, or on to printing completed. From other statuses nothing is allowed.
            const bool allowed = from == TaskStatus::printing
                                 && (to == TaskStatus::waitingPrinting || to == TaskStatus::printingCompleted);
            EXPECT_EQ(task.canStageTo(to), allowed);
        }
    }
}

TEST(Task, DerivedTexts)
{
    Task task = Task::fromJson(edited(baseTask(), {{"status", "waitingApproval"}, {"printerId", "pr1"}}));
    EXPECT_EQ(task.statusName(), "WaitingApproval");
    EXPECT_TRUE(task.isDeprecated());
    EXPECT_FALSE(task.isInProgress());
    task.billingStatus = BillingStatus::cancelled;
    EXPECT_EQ(task.stagingBlockedMessage(), "This task is cancelled. Change its billing status to move it between stages.");
    // The copy keeps the cancelled billing status, and together with printing that selects the
    // other message below.
    task = task.copyWith({.status = TaskStatus::printing});
    EXPECT_TRUE(task.isCancelledWhilePrinting());
    EXPECT_FALSE(task.isDeprecated());
    EXPECT_TRUE(task.isInProgress());
    EXPECT_EQ(task.stagingBlockedMessage(), "This task is cancelled. Its print job can only be stopped or finished.");
}

TEST(Task, CopyWithReplacesOnlyWhatIsGivenAndStampsNothing)
{
    const Task task = Task::fromJson(edited(baseTask(), {{"runs", nullptr}}));
    const Task copy = task.copyWith({.name = "Renamed", .status = TaskStatus::printing});
    EXPECT_EQ(copy.id(), 7);
    EXPECT_EQ(copy.name, "Renamed");
    EXPECT_EQ(copy.description, task.description);
    EXPECT_EQ(copy.status(), TaskStatus::printing);
    // copyWith() sets the status directly, so no start time is stamped. A real change of stage has
    // to go through setStatus().
    EXPECT_EQ(copy.actualProductionStartTime, std::nullopt);
    EXPECT_EQ(copy.priority, TaskPriority::high);
    // This is the fallback for the null in the source, carried over to the copy as an ordinary
    // value.
    EXPECT_EQ(copy.runs, 1);
    EXPECT_EQ(copy.printSpecs, task.printSpecs);
}

TEST(Task, ReplaceWithTakesTheFreshFieldsAndKeepsTheRest)
{
    Task held = Task::fromJson(edited(baseTask(), {{"messageCount", 4}, {"ref", "R1"}}));
    const Task fresh = Task::fromJson(edited(baseTask(), {{"id", 8},
                                                          {"name", "New"},
                                                          {"messageCount", 9},
                                                          {"unreadCount", 2},
                                                          {"ref", "R2"},
                                                          {"printSpecs", tk::Json::array()}}));
    // Takes over the id, name and unread count, but keeps the held message count, ref and print
    // specs. As the id changes from 7 to 8, so do equality and hash, so a task stored as a key in
    // a hash container must not be replaced in place.
    held.replaceWith(fresh);
    EXPECT_EQ(held.id(), 8);
    EXPECT_EQ(held.name, "New");
    EXPECT_EQ(held.unreadCount, 2);
    EXPECT_EQ(held.messageCount, 4);
    EXPECT_EQ(held.ref, QString("R1"));
    // The empty list in the fresh task does not clear the held one.
    EXPECT_EQ(held.printSpecs.size(), 1u);
}

TEST(Task, ComponentHelperStampsOnlyTheCopy)
{
    const tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    const Task task = Task::fromJson(baseTask());
    // The helper shows the task as if it had just entered the given status. The stamp is made on a
    // copy, so the original still has no start time afterwards.
    const TaskComponentHelper helper = task.componentHelper(TaskStatus::printing);
    EXPECT_EQ(helper.label, "Printing");
    EXPECT_EQ(helper.startTime, DateTime::now());
    // Depends on the frozen clock: the start time equals the present moment.
    EXPECT_EQ(helper.timeDisplay(), "Just now");
    EXPECT_EQ(task.actualProductionStartTime, std::nullopt);
    // Without an argument the helper uses the task's own status.
    EXPECT_EQ(task.componentHelper().status, TaskStatus::designing);
}

TEST(Task, EqualityAndHashFollowTheIdAlone)
{
    const Task a = Task::fromJson(baseTask());
    const Task b = Task::fromJson(edited(baseTask(), {{"name", "Other"}}));
    const Task c = Task::fromJson(edited(baseTask(), {{"id", 8}}));
    EXPECT_EQ(a, b);
    // Equal tasks must have equal hashes, or lookups in QHash and QSet would miss them. Hashes of
    // unequal tasks are not compared, since a collision is allowed.
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_NE(a, c);
}

} // namespace
} // namespace oz
