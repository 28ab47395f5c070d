/*
 * Checks the fixed tables behind the task enums: display texts, exact names, qualified text forms
 * and wire names, and the label, icon and colour that the component helper returns for a status.
 * The loops run over enumValues, so a newly added status fails here until its display name is
 * listed. The last test drives the helper's time text from a fake clock instead of real time.
 */
#include "enums/project_stage.h"
#include "enums/task_status.h"
#include "enums/transaction_type.h"
#include "core/models/task_component_helper.h"

#include "core/models/task.h"
#include "toolkit/async/fake_clock.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

namespace oz {
namespace {

TEST(TaskStatus, DisplayNamesOfEveryStage)
{
    // Paired with enumValues by position, so the order here must follow the order of the enum
    // values.
    const std::vector<const char *> expected{
        "Initialized", "Designing", "Waiting Approval", "Client Approved", "Waiting Printing", "Printing",
        "Printing Completed", "Finishing", "Production Completed", "Waiting Delivery", "Delivery", "Delivered",
        "Waiting Installation", "Installing", "Completed", "Blocked", "Paused", "Revision"};
    const auto statuses = enumValues<TaskStatus>();
    // A fatal check, because the loop below uses positions in statuses to index expected.
    ASSERT_EQ(statuses.size(), expected.size());
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        SCOPED_TRACE(nameOf(statuses[i]));
        EXPECT_EQ(TaskStatusExt::displayName(statuses[i]), expected[i]);
    }
}

TEST(TaskStatus, NamesAreExactAndTextFormsQualified)
{
    EXPECT_EQ(enumFromName<TaskStatus>("printing"), TaskStatus::printing);
    EXPECT_EQ(enumFromName<TaskStatus>("Printing"), std::nullopt);
    EXPECT_EQ(textForm(TaskStatus::waitingApproval), "TaskStatus.waitingApproval");
    EXPECT_EQ(textForm(TransactionType::stockIn), "TransactionType.stockIn");
    EXPECT_EQ(wireNameOf(TransactionType::stockIn), "stock_in");
    EXPECT_EQ(projectStageOf(Status::application), ProjectStage::application);
}

TEST(TaskComponentHelper, EveryStatusHasItsOwnRow)
{
    QSet<QString> labels;
    for (const TaskStatus status : enumValues<TaskStatus>()) {
        const TaskComponentHelper helper = TaskComponentHelper::get(status);
        EXPECT_EQ(helper.status, status);
        EXPECT_EQ(helper.color.alpha(), 255);
        EXPECT_FALSE(helper.icon.isEmpty());
        labels.insert(helper.label);
        EXPECT_EQ(helper.timeDisplay(), "Not Started");
    }
    // The set folds equal labels together, so two statuses sharing a label would leave fewer than
    // 18.
    EXPECT_EQ(labels.size(), 18);
    const TaskComponentHelper revision = TaskComponentHelper::get(TaskStatus::revision);
    EXPECT_EQ(revision.label, "Needs Revision");
    EXPECT_EQ(revision.icon, "edit_note");
    EXPECT_EQ(revision.color.rgba(), 0xFFF59E0Bu);
    EXPECT_EQ(TaskComponentHelper::get(TaskStatus::printingCompleted).color.rgba(), 0xFF22C55Eu);
}

TEST(TaskComponentHelper, TimesShowDurationOrAge)
{
    tk::FakeClock clock(DateTime::utc({2024, 3, 5, 12}).toQDateTime());
    TaskComponentHelper helper = TaskComponentHelper::get(TaskStatus::printing);
    helper.startTime = DateTime::now() - std::chrono::minutes(80);
    // An age of 80 minutes shows as 1hr 15mins, the quarter hour below, while the finished span
    // further down keeps its exact 1h 20m.
    EXPECT_EQ(helper.timeDisplay(), "1hr 15mins ago");
    clock.advance(std::chrono::minutes(40));
    EXPECT_EQ(helper.timeDisplay(), "2hrs ago");
    helper.endTime = *helper.startTime + std::chrono::minutes(80);
    EXPECT_EQ(helper.timeDisplay(), "1h 20m ");
    // endTime is still set here, so the missing start alone decides the text.
    helper.startTime.reset();
    EXPECT_EQ(helper.timeDisplay(), "Not Started");
}

} // namespace
} // namespace oz
