#pragma once
// The page of one project: its name, its basic information (clients, priority, dates, stage),
// its overall progress, which opens the progress log, and its description. It follows the
// project as the project holder changes it and names the clients as the session's client
// companies do. Opening it reloads the task list. It changes nothing itself.
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "core/models/project_row.h"
#include "states/load_phase.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QWidget>

#include <vector>

class QLabel;
class QStackedWidget;

namespace oz {

class ProjectInfoCard;
class ProjectOverallProgressCard;
class RoleButton;

class ProjectScreen final : public QWidget
{
    Q_OBJECT
public:
    ProjectScreen(tk::Ref ref, QString projectId, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &projectId() const { return m_projectId; }
    [[nodiscard]] QLabel *nameLabel() const { return m_name; }
    [[nodiscard]] ProjectInfoCard *infoCard() const { return m_info; }
    [[nodiscard]] ProjectOverallProgressCard *progressCard() const { return m_progress; }
    [[nodiscard]] QWidget *descriptionCard() const { return m_descriptionCard; }
    [[nodiscard]] QLabel *descriptionText() const { return m_description; }
    // Shown in place of the cards while the project holder holds no such project.
    [[nodiscard]] QWidget *missingNotice() const { return m_missing; }
    // The task holder's load of every task has not ended yet.
    [[nodiscard]] bool isLoadingTasks() const { return m_tasksPhase.isPending(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QCoro::Task<> reloadTasks();
    void render();

    tk::Ref m_ref;
    QString m_projectId;
    ScreenTheme m_theme;
    ProjectRow m_project;
    std::vector<Company> m_companies;
    LoadPhase m_tasksPhase; // the task holder's, as last handed over

    QLabel *m_name;
    QStackedWidget *m_body;
    ProjectInfoCard *m_info;
    ProjectOverallProgressCard *m_progress;
    QWidget *m_descriptionCard;
    QLabel *m_description;
    QWidget *m_missing;
};

} // namespace oz
