/*
 * Turns the facts about a task into one form of the bar by testing them in a fixed order, the
 * first match returning at once. Cancelled billing is tested before the task's own progress, so it
 * overrides a completed status or a known next stage. Content starts from its defaults, so
 * whatever a branch leaves alone stays absent: both cancelled forms, for instance, offer no move
 * back.
 */
#include "screens/task_panel/action_bar_content.h"

#include "components/stage_table.h"
#include "core/theme/theme_tokens.h"

namespace oz {
namespace {

constexpr const char *kUpdating = "Updating stage…";

MoveBackButton moveBackWhen(bool hasEarlierStages, MoveBackButton form)
{
    return hasEarlierStages ? form : MoveBackButton::none;
}

// A pause or block outranks the next stage: a paused task with clientApproved next still gets
// "Re-initialize task". Busy then replaces the label alone, so icon and colour stay those of the
// chosen action, and it disables the button even when mayAdvance is true.
PrimaryActionContent advanceButton(const ActionBarFacts &facts)
{
    PrimaryActionContent button;
    if (facts.pausedOrBlocked)
        button = {QStringLiteral("Re-initialize task"), PanelIcon::Restart, colours::kInkMuted};
    else if (facts.next == TaskStatus::clientApproved)
        button = {QStringLiteral("Confirm client approval"), PanelIcon::Verified, kStageDoneGreen};
    else
        button = {QStringLiteral("Move to ") + (facts.next ? stageInfo(*facts.next, ScreenTheme{}).label : QString()),
                  PanelIcon::ArrowForward, colours::kPrimary};
    if (facts.busy)
        button.label = QString::fromUtf8(kUpdating);
    button.busy = facts.busy;
    button.enabled = facts.mayAdvance && !facts.busy;
    return button;
}

} // namespace

ActionBarContent actionBarContent(const ActionBarFacts &facts)
{
    ActionBarContent content;
    content.busy = facts.busy;
    const bool cancelled = facts.billing == BillingStatus::cancelled;
    // This case has to come before the general cancelled one, which would otherwise lock a running
    // print with no button to finish it. The primary button here does not consult mayAdvance; busy
    // alone disables it.
    if (cancelled && facts.status == TaskStatus::printing) {
        content.form = ActionBarForm::wrapUp;
        content.stopPrinting = true;
        content.primary = PrimaryActionContent{facts.busy ? QString::fromUtf8(kUpdating) : QStringLiteral("Printing complete"),
                                               PanelIcon::Check, kStageDoneGreen, !facts.busy, facts.busy};
        return content;
    }
    if (cancelled) {
        content.form = ActionBarForm::locked;
        content.note = StatusNoteContent{PanelIcon::Blocked, colours::kDangerInk, colours::kDangerTint, QStringLiteral("Stages locked"),
                                         QStringLiteral("Billing is cancelled")};
        return content;
    }
    if (facts.status == TaskStatus::completed) {
        content.form = ActionBarForm::completed;
        content.note = StatusNoteContent{PanelIcon::Check, kStageDoneGreen, colours::kSuccessSoft, QStringLiteral("Task completed"),
                                         QStringLiteral("Every phase is done")};
        content.moveBack = moveBackWhen(facts.hasEarlierStages, MoveBackButton::labelled);
        return content;
    }
    // Tested before the advance form, so a paused task whose next stage is printing gets this note
    // and no re-initialize button.
    if (facts.next == TaskStatus::printing) {
        content.form = ActionBarForm::handedOff;
        content.note = StatusNoteContent{PanelIcon::Lock, colours::kInkMuted, colours::kSurfaceMuted, QStringLiteral("Handed off to production"),
                                         facts.isAdmin ? QStringLiteral("Moves on when a print job starts") : QStringLiteral("Design is locked")};
        content.moveBack = moveBackWhen(facts.hasEarlierStages, MoveBackButton::labelled);
        return content;
    }
    content.form = ActionBarForm::advance;
    content.moveBack = moveBackWhen(facts.hasEarlierStages, MoveBackButton::iconOnly);
    content.primary = advanceButton(facts);
    return content;
}

} // namespace oz
