/*
 * Checks how tasks are picked for the waiting and scheduled lists, and which texts and colours
 * their cards get. Tasks and printers are built from JSON, passed to the rule under test, and the
 * result is compared as a whole struct or an ordered id list. No state is shared between the
 * tests, so they can run in any order.
 */
#include "screens/printers/print_schedule_rules.h"

#include "core/models/printer.h"
#include "core/models/task.h"
#include "tests/app/core/testing/printer_json.h"
#include "tests/app/core/testing/task_json.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The fields are laid over a base task whose id is fixed at 12, which is why the expected cards
// read "ID: 12".
Task taskOf(const tk::Json &fields, const std::string &status = "printing")
{
    return Task::fromJson(withFields(taskJson(12, status), fields));
}

// Two printers share the id p2 under different names. Their order matters: a lookup by id has to
// stop at "Roland VG3" and not go on to "Second copy".
std::vector<Printer> somePrinters()
{
    tk::Json second = printerJson("p2");
    second["name"] = "Roland VG3";
    tk::Json twin = printerJson("p2");
    twin["name"] = "Second copy";
    return {Printer::fromJson(printerJson("p1")), Printer::fromJson(second), Printer::fromJson(twin)};
}

// The ids are deliberately unsorted: the scheduled tab must give 3, 2 as held, where a sort by id
// would give 2, 3. Approved and completed tasks land in neither list.
TEST(PrintScheduleRules, TabsKeepTheHeldOrderOfTheirStatus)
{
    std::vector<TaskRow> tasks;
    for (const auto &[id, status] : std::vector<std::pair<int, std::string>>{
             {3, "printing"}, {1, "waitingPrinting"}, {8, "clientApproved"}, {2, "printing"}, {5, "waitingPrinting"}, {6, "printingCompleted"}})
        tasks.push_back(makeTaskRow(Task::fromJson(taskJson(id, status))));
    const auto ids = [](const std::vector<TaskRow> &rows) {
        std::vector<int> out;
        for (const TaskRow &row : rows)
            out.push_back(row->id());
        return out;
    };
    EXPECT_EQ(ids(printTasks(tasks)), (std::vector<int>{1, 5}));
    EXPECT_EQ(ids(scheduledTasks(tasks)), (std::vector<int>{3, 2}));
}

TEST(PrintScheduleRules, ScheduledCardTextsAndTheirFallbacks)
{
    struct Row {
        const char *name;
        tk::Json fields;
        ScheduledCardTexts expected;
    };
    // These are the fallbacks when the task has just a name. The start is left at its default, so
    // the comparison also fails if a start text appears without a start time.
    const ScheduledCardTexts bare{.status = "Printing", .statusColour = 0xFF2563EB, .id = "ID: 12", .name = "Banner",
                                  .printer = "Unknown Printer", .duration = "0 min", .runs = "1", .quantity = "N/A"};
    const auto with = [&bare](auto change) {
        ScheduledCardTexts texts = bare;
        change(texts);
        return texts;
    };
    const std::vector<Row> rows{
        {"nothing_known", {{"name", "Banner"}}, bare},
        {"printer_no_one_has", {{"name", "Banner"}, {"printerId", "gone"}}, bare},
        {"first_printer_of_the_id",
         {{"name", "Banner"}, {"printerId", "p2"}},
         with([](ScheduledCardTexts &texts) { texts.printer = "Roland VG3"; })},
        {"every_figure",
         {{"name", "Banner"}, {"productionDuration", 45}, {"runs", 3}, {"productionQuantity", "12"},
          {"productionStartTime", "2025-03-05T14:30:00.000"}},
         with([](ScheduledCardTexts &texts) {
             texts.duration = "45 min";
             texts.runs = "3";
             // A whole quantity still gets one decimal, so "12" becomes "12.0", while "2.5" stays
             // as it is.
             texts.quantity = "12.0";
             texts.start = QStringLiteral("Mar 05, 2025 14:30");
         })},
        {"a_part_quantity", {{"name", "Banner"}, {"productionQuantity", "2.5"}},
         with([](ScheduledCardTexts &texts) { texts.quantity = "2.5"; })},
    };
    const std::vector<Printer> printers = somePrinters();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(scheduledCardTexts(taskOf(row.fields), printers), row.expected);
    }
}

TEST(PrintScheduleRules, PendingCardTexts)
{
    const Task dated = taskOf({{"name", "Window vinyl"}, {"description", "Inside the glass"}, {"dueDate", "2025-03-05T00:00:00.000"},
                               {"productionQuantity", "12"}},
                              "waitingPrinting");
    EXPECT_EQ(pendingCardTexts(dated), (PendingCardTexts{.badge = "Handed to Printing", .badgeColour = 0xFFF59E0B, .id = "ID: 12",
                                                         .name = "Window vinyl", .description = "Inside the glass",
                                                         .due = "Due Mar 05, 2025", .units = QStringLiteral("12.0 units")}));
    // A missing due date has its own wording, but a missing quantity gives no value at all, and an
    // empty description stays empty without a fallback.
    const PendingCardTexts bare = pendingCardTexts(taskOf({{"name", "Flag"}, {"description", ""}}, "waitingPrinting"));
    EXPECT_EQ(bare.due, QStringLiteral("No due date"));
    EXPECT_EQ(bare.units, std::nullopt);
    EXPECT_TRUE(bare.description.isEmpty());
}

TEST(PrintScheduleRules, StatusColours)
{
    // Waiting and revision share the same grey. The pending card's badge is amber for a waiting
    // task, so it can't be taken from this mapping.
    for (const auto &[status, colour] : std::vector<std::pair<TaskStatus, QRgb>>{
             {TaskStatus::designing, 0xFFF59E0B}, {TaskStatus::printing, 0xFF2563EB}, {TaskStatus::finishing, 0xFF8B5CF6},
             {TaskStatus::installing, 0xFF06B6D4}, {TaskStatus::completed, 0xFF10B981}, {TaskStatus::blocked, 0xFFEF4444},
             {TaskStatus::waitingPrinting, 0xFF64748B}, {TaskStatus::revision, 0xFF64748B}})
        EXPECT_EQ(scheduleStatusColour(status), colour) << int(status);
}

} // namespace
} // namespace oz::test
