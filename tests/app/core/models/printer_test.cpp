/*
 * Pins how a printer is decoded, how it looks in each status and how taking and releasing a job
 * changes it. An assigned job outranks the stored status: such a printer shows as busy whatever
 * the record says. Decoding is strict about kinds and status names, and writing leaves out the
 * current job, the work minutes and the task list.
 */
#include "core/models/printer.h"

#include "core/wire/decode_error.h"
#include "json_edit.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

using test::edited;
using test::kRemove;

// maxWidth is an integer here although the model holds a real number, and the tasks are empty
// objects because only their count matters to these tests.
tk::Json basePrinter()
{
    return tk::Json::parse(R"({"id": "pr1", "name": "Roland", "nickname": "R1", "location": null, "status": "active",
        "maxWidth": 160, "printSpeed": 12.5, "createdAt": "2024-01-01T00:00:00.000Z", "currentTaskId": null,
        "workMinutes": 600, "tasks": [{}, {}, {}], "floorX": 1, "floorY": 2.5})");
}

TEST(Printer, DecodesStrictly)
{
    // Status names are matched exactly, so "Active" fails. A null floor position is accepted, but
    // the nickname and the work minutes must be present, and the minutes must be an integer: 600.0
    // is refused.
    test::expectDecoding(basePrinter(), &Printer::fromJson, {
        {"base", {}, true},
        {"status_capitalised", {{"status", "Active"}}, false},
        {"status_unknown", {{"status", "idle"}}, false},
        {"tasks_not_list", {{"tasks", 3}}, false},
        {"max_width_text", {{"maxWidth", "160"}}, false},
        {"floor_null", {{"floorX", nullptr}}, true},
        {"work_minutes_missing", {{"workMinutes", kRemove}}, false},
        {"work_minutes_real", {{"workMinutes", 600.0}}, false},
        {"current_task_text", {{"currentTaskId", "5"}}, false},
        {"nickname_missing", {{"nickname", kRemove}}, false},
    });
}

TEST(Printer, CountsJobsAndWritesWithoutRuntimeState)
{
    const Printer printer = Printer::fromJson(edited(basePrinter(), {{"currentTaskId", 9}}));
    // The count is the length of the tasks list, and a missing list counts as 0.
    EXPECT_EQ(printer.completedJobs, 3);
    EXPECT_EQ(printer.maxWidth, 160.0);
    EXPECT_EQ(printer.currentJobId(), 9);
    EXPECT_EQ(Printer::fromJson(edited(basePrinter(), {{"tasks", kRemove}})).completedJobs, 0);
    const tk::Json json = printer.toJson();
    EXPECT_EQ(test::keysOf(json), (std::vector<std::string>{"id", "name", "nickname", "location", "status", "maxWidth",
                                                            "printSpeed", "createdAt", "floorX", "floorY"}));
    // Compared as text, since 160 and 160.0 are equal as numbers and only the text shows that a
    // real number is written.
    EXPECT_EQ(json["maxWidth"].dump(), "160.0");
}

TEST(Printer, StatusLooks)
{
    struct Row {
        const char *name;
        PrinterStatus status;
        std::optional<int> job;
        const char *label;
        QRgb color;
        QRgb background;
        const char *icon;
    };
    // The second row has both maintenance and a job, and it must look busy, which proves that the
    // job is considered before the status.
    const std::vector<Row> rows{
        {"available", PrinterStatus::active, std::nullopt, "Available", 0xFF10B981, 0xFFD1FAE5, "check_circle"},
        {"busy_in_maintenance", PrinterStatus::maintenance, 4, "Busy", 0xFF2563EB, 0xFFEFF6FF, "play_circle_filled"},
        {"maintenance", PrinterStatus::maintenance, std::nullopt, "Maintenance", 0xFFF59E0B, 0xFFFEF3C7, "build_circle"},
        // Pale grey ground so the grey label stays readable.
        {"offline", PrinterStatus::offline, std::nullopt, "Offline", 0xFF6B7280, 0xFFF3F4F6, "power_off"},
        {"error", PrinterStatus::error, std::nullopt, "Error", 0xFFEF4444, 0xFFFEE2E2, "error_outline"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A row without a job writes an explicit null, the same as in the base record.
        Printer printer = Printer::fromJson(edited(basePrinter(), {{"status", std::string(nameOf(row.status))},
                                                                   {"currentTaskId", row.job ? tk::Json(*row.job) : tk::Json()}}));
        EXPECT_EQ(printer.statusLabel(), row.label);
        EXPECT_EQ(printer.statusColor().rgba(), row.color);
        EXPECT_EQ(printer.statusBackgroundColor().rgba(), row.background);
        EXPECT_EQ(printer.statusIcon(), row.icon);
    }
}

TEST(Printer, JobAssignmentKeepsTheFirstJob)
{
    Printer printer = Printer::fromJson(edited(basePrinter(), {{"status", "maintenance"}}));
    EXPECT_EQ(printer.statusName(), "Maintenance");
    // A printer in maintenance accepts a job and then counts as active.
    printer.assignJob(5);
    EXPECT_TRUE(printer.isBusy());
    EXPECT_TRUE(printer.isActive());
    EXPECT_FALSE(printer.isAvailable());
    try {
        printer.assignJob(6);
        ADD_FAILURE() << "a second job was accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Printer is already assigned to a job.");
    }
    // The refused second job must leave the first one in place.
    EXPECT_EQ(printer.currentJobId(), 5);
    // Set by hand so that the next checks prove that unassignJob makes the printer active again:
    // clearing the job alone would leave the label at "Maintenance".
    printer.status = PrinterStatus::maintenance;
    printer.unassignJob();
    EXPECT_EQ(printer.statusLabel(), "Available");
    EXPECT_TRUE(printer.isAvailable());
    printer.setFloorPosition(3, 4);
    EXPECT_EQ(printer.floorX, 3.0);
    EXPECT_EQ(printer.floorY, 4.0);
}

} // namespace
} // namespace oz
