#pragma once
// What the panel's action bar shows for a task, as a pure rule of the facts the panel hands
// it: the wrap-up of a print whose billing was cancelled, the locked note, the completed or
// handed-off note beside a labelled move back, or the button that moves the task on with an
// icon-only move back before it. The bar only renders the answer.
#include "enums/billing_status.h"
#include "enums/task_status.h"
#include "screens/task_panel/panel_icons.h"

#include <QColor>
#include <QString>

#include <optional>

namespace oz {

struct ActionBarFacts {
    TaskStatus status = TaskStatus::pending;
    BillingStatus billing = BillingStatus::pending;
    std::optional<TaskStatus> next;
    bool mayAdvance = false;
    bool pausedOrBlocked = false;
    bool hasEarlierStages = false;
    bool busy = false;
    bool isAdmin = false;

    friend bool operator==(const ActionBarFacts &, const ActionBarFacts &) = default;
};

enum class ActionBarForm { wrapUp, locked, completed, handedOff, advance };
enum class MoveBackButton { none, iconOnly, labelled };

// The note that stands in place of buttons: icon and title on a tile, a one-line subtitle.
struct StatusNoteContent {
    PanelIcon icon;
    QRgb accent;
    QRgb tile;
    QString title;
    QString subtitle;

    friend bool operator==(const StatusNoteContent &, const StatusNoteContent &) = default;
};

// The button that moves the task on (or finishes its cancelled print).
struct PrimaryActionContent {
    QString label;
    PanelIcon icon;
    QRgb colour;
    bool enabled = false;
    bool busy = false;

    friend bool operator==(const PrimaryActionContent &, const PrimaryActionContent &) = default;
};

struct ActionBarContent {
    ActionBarForm form = ActionBarForm::advance;
    std::optional<StatusNoteContent> note;
    MoveBackButton moveBack = MoveBackButton::none;
    std::optional<PrimaryActionContent> primary;
    // The wrap-up form's "Stop printing" beside "Printing complete".
    bool stopPrinting = false;
    // Every button is disabled while a stage change is in flight.
    bool busy = false;

    friend bool operator==(const ActionBarContent &, const ActionBarContent &) = default;
};

// The green of what finishes a stage (client approval, a finished print, a completed task).
inline constexpr QRgb kStageDoneGreen = 0xFF059669;

[[nodiscard]] ActionBarContent actionBarContent(const ActionBarFacts &facts);

} // namespace oz
