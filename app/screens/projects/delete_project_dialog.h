#pragma once
// Confirms and performs the deletion of one project: the warning, the project's name and the
// buttons "Cancel" and "Delete Project". Deleting asks the project holder, which marks the
// project as being deleted while it asks the server; the dialog's buttons follow that mark, and
// a press while it stands starts nothing. The project leaves the list with the server's
// realtime event. A failure says so and the dialog stays, to be tried again. Shown as a dialog
// a click beside does not close.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "screens/projects/dialog_card.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <any>

class QLabel;

namespace oz {

class ProgressRing;
class RoleButton;

class DeleteProjectDialog final : public DialogCard
{
    Q_OBJECT
public:
    static constexpr int kWidth = 420;

    DeleteProjectDialog(tk::Ref ref, ProjectRow project, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Over the navigator `context` is shown in; completes when the dialog has closed.
    static tk::Future<std::any> show(const QWidget *context, tk::Ref ref, ProjectRow project);

    // The holder's mark: this project's deletion is on its way.
    [[nodiscard]] bool isDeleting() const;
    [[nodiscard]] RoleButton *deleteButton() const { return m_delete; }
    [[nodiscard]] RoleButton *cancelButton() const { return m_cancel; }

protected:
    [[nodiscard]] bool isBusy() const override { return isDeleting(); }

private:
    [[nodiscard]] QCoro::Task<> handleDelete();
    void renderDeleting(bool deleting);

    tk::Ref m_ref;
    ProjectRow m_project;
    RoleButton *m_cancel;
    RoleButton *m_delete;
    ProgressRing *m_spinner;
};

} // namespace oz
