#pragma once
// The page of one project's progress log. "Timeline" shows the overall progress and one entry
// per stage the project went through, with the jobs filed under it; "All Jobs" lists the
// project's jobs, filtered by a stage chip. It loads the project's timeline when it opens (and
// again on "Try again" after a failure) and otherwise shows what the progress-log holder holds
// for the project, so a stage added elsewhere shows at once. It changes nothing itself: a stage
// opens its own page, a job the task page.
#include "components/screen_theme.h"
#include "core/models/progress_log.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "screens/projects/job_card_delegate.h"
#include "states/progress_logs_response.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QWidget>

#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QListView;
class QStackedWidget;
class QVBoxLayout;

namespace oz {

class ProjectOverallProgressCard;
class RoleButton;
class WorkspaceTab;

class ProjectProgressLogScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Tab { timeline, allJobs };

    ProjectProgressLogScreen(tk::Ref ref, QString projectId, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &projectId() const { return m_projectId; }
    void selectTab(Tab tab);
    [[nodiscard]] Tab tab() const { return m_tab; }
    // The chip filter of "All Jobs": "All" or a stage.
    void selectFilter(const QString &filter);
    [[nodiscard]] const QString &filter() const { return m_filter; }

    [[nodiscard]] bool isLoading() const { return m_timeline.isLoading(); }
    [[nodiscard]] QLabel *subtitleLabel() const { return m_subtitle; }
    [[nodiscard]] RoleButton *infoButton() const { return m_info; }
    [[nodiscard]] RoleButton *scheduleButton() const { return m_schedule; }
    [[nodiscard]] ProjectOverallProgressCard *overallCard() const { return m_card; }
    [[nodiscard]] QWidget *timelineBody() const { return m_timelineBody; }
    [[nodiscard]] QStringList chipLabels() const;
    [[nodiscard]] QListView *jobList() const { return m_jobList; }
    [[nodiscard]] const JobCardModel &jobModel() const { return *m_jobModel; }
    [[nodiscard]] QWidget *noJobs() const { return m_noJobs; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void render();
    void renderTimeline();
    void renderJobs();
    void openLog(const ProgressLog &log);

    tk::Ref m_ref;
    QString m_projectId;
    ScreenTheme m_theme;
    ProjectRow m_project;
    std::vector<ProgressLog> m_logs;    // the project's, as the holder holds them
    std::vector<ProgressLog> m_allLogs; // every project's
    std::vector<TaskRow> m_tasks;
    // The timeline's answer from the server, as its provider hands it.
    tk::AsyncValue<ProgressLogsResponse> m_timeline = tk::AsyncValue<ProgressLogsResponse>::loading();
    QString m_filter;
    Tab m_tab = Tab::timeline;
    tk::ProviderSubscription m_load;

    QLabel *m_subtitle;
    RoleButton *m_info;
    WorkspaceTab *m_timelineTab;
    WorkspaceTab *m_jobsTab;
    QStackedWidget *m_pages;
    ProjectOverallProgressCard *m_card;
    QWidget *m_timelineBody;
    QWidget *m_chips;
    QHBoxLayout *m_chipRow;
    QStackedWidget *m_jobsFace;
    QWidget *m_noJobs;
    QListView *m_jobList;
    JobCardModel *m_jobModel;
    RoleButton *m_schedule;
};

} // namespace oz
