#pragma once
// The question asked before a task is deleted: which task (its name, project, reference and
// priority), that deleting cannot be undone, and "Cancel" or "Delete Task". While the delete
// runs every button is disabled and "Delete Task" reads "Deleting…"; a refusal brings the
// buttons back with a toast, a success closes the question and calls the caller's onDeleted
// once, also when the user clicked beside the card while the delete ran.
//
//   DetailPanel: showDeleteTaskDialog(m_ref, this, m_task, [panel = QPointer(this)] { ... close ... });
#include "components/screen_theme.h"
#include "core/models/task_row.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class RoleButton;

class DeleteTaskDialog final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 440;

    DeleteTaskDialog(tk::Ref ref, TaskRow task, std::function<void()> onDeleted, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    [[nodiscard]] bool isDeleting() const { return m_deleting; }
    // Sends the delete, unless one is running.
    void confirmDelete();
    // Back to the question after a refused delete.
    void showIdle();
    // Closes the question with `result`, if it is still shown.
    void closeWith(bool result);

    [[nodiscard]] RoleButton *closeButton() const { return m_close; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] RoleButton *deleteButton() const { return m_confirm; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void setDeleting(bool deleting);

    tk::Ref m_ref;
    TaskRow m_task;
    std::function<void()> m_onDeleted;
    ScreenTheme m_theme;
    RoleButton *m_close;
    RoleButton *m_cancel;
    RoleButton *m_confirm;
    QVariantAnimation m_spin;
    bool m_deleting = false;
};

// Asks over the navigator `context` is shown in. Completes with true once the task was deleted,
// false for "Cancel" and the close button, none when the user clicked beside the card. Throws
// std::logic_error when `context` is in no navigator.
[[nodiscard]] tk::Future<std::optional<bool>> showDeleteTaskDialog(tk::Ref ref, const QWidget *context, TaskRow task,
                                                                   std::function<void()> onDeleted);

} // namespace oz
