#pragma once
// A page about one project: its header (name, customers with their edit button, "Add Task"),
// its details, description and design tasks on the left, its progress and recent activity on
// the right. It saves nothing itself: the customers dialog and the create-task page write.
// It follows the held project record and the held tasks; its body fades and slides in once
// when it opens.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"

#include <toolkit/state/ref.h>

#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;
class QVariantAnimation;

namespace oz {

class RoleButton;
class StaggerPart;

class ProjectDetailsScreen final : public QWidget
{
    Q_OBJECT
public:
    ProjectDetailsScreen(tk::Ref ref, QString projectId, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &projectId() const { return m_projectId; }
    [[nodiscard]] const std::vector<TaskRow> &designTasks() const { return m_designTasks; }
    [[nodiscard]] QLabel *nameLabel() const { return m_name; }
    [[nodiscard]] QLabel *clientsLabel() const { return m_clients; }
    [[nodiscard]] RoleButton *editCustomersButton() const { return m_editCustomers; }
    [[nodiscard]] RoleButton *addTaskButton() const { return m_addTask; }
    [[nodiscard]] StaggerPart *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const ProjectRow &project);
    void openCreateTask();

    tk::Ref m_ref;
    QString m_projectId;
    ScreenTheme m_theme;
    ProjectRow m_project;
    std::vector<TaskRow> m_designTasks;
    QLabel *m_name;
    QLabel *m_clients;
    RoleButton *m_editCustomers;
    RoleButton *m_addTask;
    QWidget *m_content;
    StaggerPart *m_body;
    QVariantAnimation *m_entry;
};

} // namespace oz
