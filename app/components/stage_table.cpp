#include "components/stage_table.h"

#include "core/theme/theme_tokens.h"

#include <algorithm>
#include <array>

namespace oz {
namespace {

struct StageRow {
    TaskStatus status;
    const char *label;
    QRgb color;
    QRgb background;
};

using S = TaskStatus;
namespace c = colours;

// In the order the desktop screens list stages, which is not the enum's (revision sits fifth).
constexpr std::array<StageRow, 18> kTable{{
    {S::pending, "Initialized", c::kInkMuted, c::kSurfaceMuted},
    {S::designing, "Designing", c::kViolet, c::kVioletSoft},
    {S::waitingApproval, "Awaiting Approval", c::kWarning, c::kWarningSoft},
    {S::clientApproved, "Client Approved", c::kSuccess, c::kSuccessSoft},
    {S::revision, "Revision", c::kWarning, c::kWarningSoft},
    {S::waitingPrinting, "Hand to Printing", c::kWarning, c::kWarningSoft},
    {S::printing, "Printing", c::kPrimary, c::kPrimaryTint},
    {S::printingCompleted, "Printing Complete", c::kSuccess, c::kSuccessSoft},
    {S::finishing, "Finishing", c::kPrimary, c::kPrimaryTint},
    {S::productionCompleted, "Production Complete", c::kSuccess, c::kSuccessSoft},
    {S::waitingDelivery, "Awaiting Delivery", c::kWarning, c::kWarningSoft},
    {S::delivery, "Out for Delivery", c::kPrimary, c::kPrimaryTint},
    {S::delivered, "Delivered", c::kSuccess, c::kSuccessSoft},
    {S::waitingInstallation, "Awaiting Installation", c::kWarning, c::kWarningSoft},
    {S::installing, "Installing", c::kPrimary, c::kPrimaryTint},
    {S::completed, "Completed", c::kSuccess, c::kSuccessSoft},
    {S::blocked, "Blocked", c::kDanger, c::kDangerTint},
    {S::paused, "Paused", c::kInkMuted, c::kSurfaceMuted},
}};

// Non-administrators see the stages up to printing complete in the enum's order.
bool isDesignStage(TaskStatus status)
{
    return static_cast<int>(status) <= static_cast<int>(TaskStatus::printingCompleted);
}

DesignStageInfo infoOf(const StageRow &row, const ScreenTheme &theme)
{
    return {.status = row.status,
            .label = QString::fromLatin1(row.label),
            .color = theme(row.color),
            .backgroundColor = theme(row.background)};
}

} // namespace

std::vector<DesignStageInfo> stagesFor(bool isAdmin, const ScreenTheme &theme)
{
    std::vector<DesignStageInfo> rows;
    for (const StageRow &row : kTable)
        if (isAdmin || isDesignStage(row.status))
            rows.push_back(infoOf(row, theme));
    return rows;
}

DesignStageInfo stageInfo(TaskStatus status, const ScreenTheme &theme)
{
    // The user's rows are rows of the whole table, and a status outside them takes its row of
    // the whole table: either way the answer is the whole table's row, whoever is signed in.
    const auto *row = std::ranges::find_if(kTable, [status](const StageRow &each) { return each.status == status; });
    if (row == kTable.end()) // every status has a row; a neutral one should the enum grow
        return {.status = status,
                .label = TaskStatusExt::displayName(status),
                .color = theme(colours::kInkMuted),
                .backgroundColor = theme(colours::kSurfaceMuted)};
    return infoOf(*row, theme);
}

} // namespace oz
