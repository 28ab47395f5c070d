#pragma once
// The rules of moving a task back: which earlier stages it may go to (nearest first, never
// printing, which only a print job enters), where each stands on the production path, the
// menu's own labels, and where the menu opens above its button.
#include "enums/task_status.h"

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

// The path statuses before `status`, nearest first, without printing; none for pending and for
// blocked, paused and revision, which stand beside the path.
[[nodiscard]] std::vector<TaskStatus> previousStatuses(TaskStatus status);
// The place on the path counted from 1 (pending 1 … completed 15); none beside the path.
[[nodiscard]] std::optional<int> pathPosition(TaskStatus status);
// The menu's name for a stage ("Initialized", "Waiting Printing", "Print Complete" …).
[[nodiscard]] QString stageBackLabel(TaskStatus status);

struct StageBackMenuPlace {
    static constexpr int kWidth = 240;
    static constexpr int kEdge = 8;        // kept from the overlay's left and right edges
    static constexpr int kLift = 6;        // between the menu's bottom and the button's top
    static constexpr int kTopRoom = 24;    // kept above the menu while it fits under the top
    static constexpr int kMinHeight = 160; // the menu may reach above the overlay instead
};

// The menu's rectangle in the overlay's coordinates, for a button whose top-left corner is at
// `buttonTopLeft` in an overlay of `overlay`'s size and a menu that would be `contentHeight`
// high: left-aligned with the button but kept `kEdge` inside (the left edge wins on a narrow
// overlay), its bottom `kLift` above the button, at most as high as the room above less
// `kTopRoom`, yet never under `kMinHeight`.
[[nodiscard]] QRect stageBackMenuGeometry(QPoint buttonTopLeft, QSize overlay, int contentHeight);

} // namespace oz
