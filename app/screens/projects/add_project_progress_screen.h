#pragma once
// The form that moves a project to a new stage: the stage (any but the project's own), a
// description of at most 500 characters, a deadline and an issue. "Save" adds the stage to the
// project's timeline on the server; once the server has answered the page closes, and the
// project takes the new stage when the server created it. A failed save says so and keeps
// everything typed.
#include "components/screen_theme.h"
#include "enums/progress_issue.h"
#include "enums/status.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace oz {

class BusyOverlay;
class ModalTextarea;
class PickedDateField;
class RoleButton;
template<typename T>
class ModalDropdown;

class AddProjectProgressScreen final : public QWidget
{
    Q_OBJECT
public:
    AddProjectProgressScreen(tk::Ref ref, QString projectId, bool isReadMode = false, ScreenTheme theme = ScreenTheme::current(),
                             QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<Status> &statuses() const { return m_statuses; }
    [[nodiscard]] bool isSaving() const { return m_saving; }
    [[nodiscard]] ModalDropdown<Status> *statusField() const { return m_statusField; }
    [[nodiscard]] ModalTextarea *descriptionField() const { return m_description; }
    [[nodiscard]] QLabel *descriptionError() const { return m_descriptionError; }
    [[nodiscard]] PickedDateField *deadlineField() const { return m_deadlineField; }
    [[nodiscard]] ModalDropdown<ProgressIssue> *issueField() const { return m_issueField; }
    [[nodiscard]] RoleButton *saveButton() const { return m_save; }

    // The chosen values, as the fields report them.
    void chooseStatus(Status status);
    void chooseIssue(ProgressIssue issue);
    void chooseDeadline(QDate day);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QCoro::Task<> validateAndSave();
    void setSaving(bool saving);

    tk::Ref m_ref;
    QString m_projectId;
    ScreenTheme m_theme;
    std::vector<Status> m_statuses;
    std::optional<Status> m_status;
    ProgressIssue m_issue = ProgressIssue::none;
    std::optional<QDate> m_deadline;
    bool m_saving = false;
    QPointer<BusyOverlay> m_busy;

    ModalDropdown<Status> *m_statusField;
    ModalTextarea *m_description;
    QLabel *m_descriptionError;
    PickedDateField *m_deadlineField;
    ModalDropdown<ProgressIssue> *m_issueField;
    RoleButton *m_save;
};

} // namespace oz
