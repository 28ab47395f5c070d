#pragma once
// Which stages the task board shows: the five stage groups the stages are gathered in, the user's
// choice (stages hidden one by one or by group, only stages that hold tasks, the groups whose
// drawer is open) with its pure transitions, and the three stored forms, global to the computer
// and shared by every board.
#include "enums/task_status.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace oz {

struct StageGroup {
    const char *name;
    quint32 color; // ARGB, drawn as it is in either look
    std::vector<TaskStatus> statuses;
};

// Design, Production, Delivery, Installation and Other: every status in exactly one. A group's
// place (0 to 4) is its number in the stored form and in every operation.
[[nodiscard]] const std::array<StageGroup, 5> &stageGroups();

namespace boardKeys {
inline const QString kHideEmpty = QStringLiteral("board_view_hide_empty");
inline const QString kHiddenStatuses = QStringLiteral("board_view_hidden_statuses");
inline const QString kExpandedGroups = QStringLiteral("board_view_expanded_groups");
} // namespace boardKeys

struct BoardStageChoice {
    bool hideEmpty = false;
    std::vector<TaskStatus> hiddenStatuses; // in the order they were hidden
    std::vector<int> expandedGroups;        // in the order they were opened; may hold numbers of no group

    [[nodiscard]] bool isHidden(TaskStatus status) const;
    [[nodiscard]] bool isExpanded(int group) const;
    // No status of the group is hidden.
    [[nodiscard]] bool groupFullyOn(int group) const;
    // At least one status of the group shown and one hidden.
    [[nodiscard]] bool groupPartial(int group) const;
    // A stage hidden or only stages with tasks.
    [[nodiscard]] bool filtersActive() const { return hideEmpty || !hiddenStatuses.empty(); }

    [[nodiscard]] BoardStageChoice withHideEmptyToggled() const;
    [[nodiscard]] BoardStageChoice withStageToggled(TaskStatus status) const;
    // A fully shown group is hidden whole; a partly or wholly hidden one is shown whole.
    [[nodiscard]] BoardStageChoice withGroupToggled(int group) const;
    [[nodiscard]] BoardStageChoice withExpandToggled(int group) const;
    // Every stage shown, stages without tasks too; the open drawers stay.
    [[nodiscard]] BoardStageChoice withAllStagesShown() const;

    friend bool operator==(const BoardStageChoice &, const BoardStageChoice &) = default;
};

// The stored forms: the hidden statuses by identifier, the open groups as decimal numbers.
[[nodiscard]] QStringList storedHiddenStatuses(const std::vector<TaskStatus> &hidden);
[[nodiscard]] QStringList storedExpandedGroups(const std::vector<int> &groups);
// An entry that names no status is dropped.
[[nodiscard]] std::vector<TaskStatus> hiddenStatusesFromStored(const std::optional<QStringList> &stored);
// An entry that is no integer is dropped; numbers outside 0 to 4 stay (they open nothing).
[[nodiscard]] std::vector<int> expandedGroupsFromStored(const std::optional<QStringList> &stored);

} // namespace oz
