#pragma once
// The card that asks before a task moves on: it opens beside the control that asked, on the
// navigator's overlay over a backdrop of black at 30 %, names the stage the task is about to
// enter in that stage's colour, lets the user add a note and answers "Confirm" or goes away
// (the backdrop, ×, "Cancel", Escape). It grows from the edge facing its control and fades in over
// 250 ms. It moves nothing itself: the opener hands it each newer copy of the task, so the
// stage shown follows the task, and hears the note and the stage shown when confirmed.
//
//   AdvanceStagePopup::show(m_advance, *m_task, [this](AdvanceStagePopup::Confirmation c) { move(c); });
#include "components/screen_theme.h"
#include "core/models/task.h"
#include "enums/task_status.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QVariantAnimation;

namespace oz {

class RoleButton;

class AdvanceStagePopup final : public QWidget
{
    Q_OBJECT
public:
    struct Confirmation {
        std::optional<QString> note; // none unless the notes were on and something was typed
        TaskStatus target;
    };
    using Confirmed = std::function<void(Confirmation)>;

    static constexpr int kShadowMargin = 16; // around the card, for its shadow
    static constexpr int kGrowMs = 250;

    // Opens the card beside `anchor`; none when the anchor is not on screen.
    static AdvanceStagePopup *show(QWidget *anchor, const Task &task, Confirmed confirmed, ScreenTheme theme = ScreenTheme::current());

    // The task as it now is: the stage shown follows its status.
    void setTask(const Task &task);
    // Takes the card and its backdrop off the overlay; once.
    void dismiss();

    [[nodiscard]] bool isOpen() const { return !m_closed; }
    [[nodiscard]] bool opensAbove() const { return m_above; }
    [[nodiscard]] std::optional<TaskStatus> shownStage() const { return m_next; }
    [[nodiscard]] tk::ModalBarrier *backdrop() const { return m_backdrop; }
    [[nodiscard]] QLabel *stageLabel() const { return m_stageLabel; }
    [[nodiscard]] QCheckBox *notesToggle() const { return m_notesToggle; }
    [[nodiscard]] QPlainTextEdit *notesField() const { return m_notes; }
    [[nodiscard]] RoleButton *confirmButton() const { return m_confirm; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] QAbstractButton *closeButton() const { return m_close; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    AdvanceStagePopup(Confirmed confirmed, ScreenTheme theme);

    void confirm();
    void setNotesShown(bool shown);

    Confirmed m_confirmed;
    ScreenTheme m_theme;
    std::optional<TaskStatus> m_next;
    bool m_above = false;
    bool m_closed = false;
    QPointer<tk::ModalBarrier> m_backdrop;

    QWidget *m_head;
    QLabel *m_stageLabel;
    QLabel *m_taskName;
    QAbstractButton *m_close;
    QCheckBox *m_notesToggle;
    QWidget *m_notesBox;
    QPlainTextEdit *m_notes;
    QVariantAnimation *m_notesGrowth;
    QWidget *m_body;
    QWidget *m_footer;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
};

} // namespace oz
