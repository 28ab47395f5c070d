#pragma once
// The short "New Task" dialog of the empty board: a name, a description, a project of the ones
// the caller passes (the caller's selected one chosen at the start) and an assignee among the
// organization's members, whose choice waits behind a spinner until the member list is held.
// "Create Task" checks the name and the project (their errors stand under them once pressed),
// creates the task in the Initialized stage with normal priority through the project holder,
// says so and closes; a failure says so and keeps every value. A second press while the request
// runs does nothing.
#include "components/form_kit/modal_dropdown.h"
#include "components/screen_theme.h"
#include "core/models/project_row.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <any>
#include <optional>
#include <vector>

class QStackedWidget;

namespace oz {

class ErrorText;
struct MemberState;
class ModalInput;
class ModalShell;
class ModalTextarea;
class ProgressRing;
class Task;

class TaskModal final : public QWidget
{
    Q_OBJECT
public:
    TaskModal(tk::Ref ref, std::vector<ProjectRow> projects, std::optional<QString> projectId,
              ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // As a dialog over the navigator `context` is shown in; completes when it closes.
    static tk::Future<std::any> show(const QWidget *context, tk::Ref ref, std::vector<ProjectRow> projects,
                                     std::optional<QString> projectId);

    void submit();

    [[nodiscard]] ModalShell *shell() const { return m_shell; }
    [[nodiscard]] ModalInput *nameInput() const { return m_name; }
    [[nodiscard]] ModalTextarea *descriptionInput() const { return m_description; }
    [[nodiscard]] ModalDropdown<QString> *projectChoice() const { return m_project; }
    // The assignee's choice, null while the member list is empty and the spinner stands there.
    [[nodiscard]] ModalDropdown<QString> *assigneeChoice() const { return m_assignee; }
    [[nodiscard]] ProgressRing *assigneeSpinner() const { return m_spinner; }
    [[nodiscard]] const std::optional<QString> &projectId() const { return m_projectId; }
    [[nodiscard]] const std::optional<QString> &assigneeId() const { return m_assigneeId; }
    [[nodiscard]] bool isSaving() const { return m_saving; }

private:
    void renderMembers(const MemberState &state);
    void renderErrors();
    [[nodiscard]] bool nameOk() const;
    QCoro::Task<> create(Task task);
    void close();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<ProjectRow> m_projects;
    std::optional<QString> m_projectId;
    std::optional<QString> m_assigneeId;
    bool m_attempted = false;
    bool m_saving = false;
    ModalShell *m_shell = nullptr;
    ModalInput *m_name = nullptr;
    ModalTextarea *m_description = nullptr;
    ModalDropdown<QString> *m_project = nullptr;
    ModalDropdown<QString> *m_assignee = nullptr;
    ProgressRing *m_spinner = nullptr;
    QStackedWidget *m_assigneeArea = nullptr;
    ErrorText *m_nameError = nullptr;
    ErrorText *m_projectError = nullptr;
};

} // namespace oz
