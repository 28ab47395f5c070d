/*
 * Checks the rules that refuse a stage move or a print start, where a refusal is a message and no
 * value means the action may go ahead. Each case describes a held task by stage and billing
 * status, which is built into a real task and passed on as a pointer, null when no task is held.
 * The billing rule is asked before the printer rule, and a cancelled task gets a different message
 * while it is printing.
 */
#include "states/stage_move_rules.h"
#include "tests/app/states/sample_task_row.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace oz {
namespace {

const std::string kCancelled = "This task is cancelled. Change its billing status to move it between stages.";
const std::string kCancelledWhilePrinting = "This task is cancelled. Its print job can only be stopped or finished.";
const std::string kNeedsPrinter = "Printer ID must be provided when progressing task to printing status";

// The task a holder has in hand: none, or one at `stage` with `billing`.
struct HeldTask {
    // Written as the server's status text, because the sample row is read from JSON.
    const char *stage;
    BillingStatus billing;
};

// Copies the sample task before setting its billing status, since the row itself is shared; no
// held task stays no task.
std::optional<Task> taskOf(const std::optional<HeldTask> &held)
{
    if (!held)
        return std::nullopt;
    Task task = *test::sampleTaskRow(1, held->stage);
    task.billingStatus = held->billing;
    return task;
}

// The pointer leads into the optional, so it is good only while that optional lives and keeps its
// value.
const Task *pointerTo(const std::optional<Task> &task)
{
    return task ? &*task : nullptr;
}

// In standard text, which a failing comparison prints readably.
std::optional<std::string> standard(const std::optional<QString> &refusal)
{
    return refusal ? std::optional(refusal->toStdString()) : std::nullopt;
}

// One move to try, where an empty refusal means the move must be allowed.
struct MoveCase {
    const char *name;
    std::optional<HeldTask> task;
    TaskStatus target;
    std::optional<std::string> refusal;
};

class StageMoveRefusal : public testing::TestWithParam<MoveCase> {};

// With no task in hand the billing rule has nothing to refuse, but a move to printing still needs
// a printer.
TEST_P(StageMoveRefusal, RefusesOnlyWhatTheBillingOrThePrinterRuleBlocks)
{
    const std::optional<Task> task = taskOf(GetParam().task);
    EXPECT_EQ(standard(stageMoveRefusal(pointerTo(task), GetParam().target)), GetParam().refusal);
}

// A cancelled task that is printing may go only to waitingPrinting or printingCompleted; from the
// other stages tried here it may not move at all. The names become part of the test names, so they
// must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(StageMoveRules, StageMoveRefusal, testing::Values(
    MoveCase{"no_task_moves", std::nullopt, TaskStatus::finishing, std::nullopt},
    MoveCase{"no_task_to_printing", std::nullopt, TaskStatus::printing, kNeedsPrinter},
    MoveCase{"pending_billing_forward", HeldTask{"designing", BillingStatus::pending}, TaskStatus::waitingApproval, std::nullopt},
    MoveCase{"invoiced_printing_back", HeldTask{"printing", BillingStatus::invoiced}, TaskStatus::designing, std::nullopt},
    MoveCase{"foc_to_printing", HeldTask{"waitingPrinting", BillingStatus::foc}, TaskStatus::printing, kNeedsPrinter},
    MoveCase{"cancelled_printing_stopped", HeldTask{"printing", BillingStatus::cancelled}, TaskStatus::waitingPrinting, std::nullopt},
    MoveCase{"cancelled_printing_finished", HeldTask{"printing", BillingStatus::cancelled}, TaskStatus::printingCompleted, std::nullopt},
    MoveCase{"cancelled_printing_onwards", HeldTask{"printing", BillingStatus::cancelled}, TaskStatus::finishing, kCancelledWhilePrinting},
    // The billing refusal comes first, so a cancelled task is not told to name a printer.
    MoveCase{"cancelled_printing_to_printing", HeldTask{"printing", BillingStatus::cancelled}, TaskStatus::printing, kCancelledWhilePrinting},
    MoveCase{"cancelled_waiting_to_printing", HeldTask{"waitingPrinting", BillingStatus::cancelled}, TaskStatus::printing, kCancelled},
    MoveCase{"cancelled_designing_forward", HeldTask{"designing", BillingStatus::cancelled}, TaskStatus::waitingApproval, kCancelled},
    MoveCase{"cancelled_completed_to_waiting", HeldTask{"printingCompleted", BillingStatus::cancelled}, TaskStatus::waitingPrinting, kCancelled}),
    [](const auto &info) { return std::string(info.param.name); });

struct StartCase {
    const char *name;
    std::optional<HeldTask> task;
    std::optional<std::string> refusal;
};

class PrintStartRefusal : public testing::TestWithParam<StartCase> {};

// Unlike a stage move, a print start asks for no printer: a missing task passes, and a task
// already printing may start again when its printer changes. Only cancelled billing refuses, with
// the message chosen by the current stage.
TEST_P(PrintStartRefusal, RefusesEveryCancelledTaskAndNothingElse)
{
    const std::optional<Task> task = taskOf(GetParam().task);
    EXPECT_EQ(standard(printStartRefusal(pointerTo(task))), GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(StageMoveRules, PrintStartRefusal, testing::Values(
    StartCase{"no_task", std::nullopt, std::nullopt},
    StartCase{"waiting", HeldTask{"waitingPrinting", BillingStatus::pending}, std::nullopt},
    StartCase{"printer_changed", HeldTask{"printing", BillingStatus::invoiced}, std::nullopt},
    StartCase{"cancelled_waiting", HeldTask{"waitingPrinting", BillingStatus::cancelled}, kCancelled},
    StartCase{"cancelled_printer_changed", HeldTask{"printing", BillingStatus::cancelled}, kCancelledWhilePrinting}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz
