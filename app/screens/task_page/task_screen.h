#pragma once
// The page of one production task ("/task"): a header with its name, stage pill and key facts,
// the track of five milestones (a blocked task's red banner in its place), the Overview,
// Production and Activity tabs over kept pages, and a bottom bar with the administrator's
// "Advance Stage" and "Schedule Print". It shows what the task, project, printer, material,
// progress-log and work-activity holders publish, and redraws in place when one of them does;
// a task the task holder lacks is asked of the server behind a skeleton. Stage moves go through
// TaskCacheProvider::setTaskState, and a move to printing through the print-job panel.
#include "components/screen_theme.h"
#include "core/models/material_model.h"
#include "core/models/printer.h"
#include "core/models/progress_log.h"
#include "core/models/task_row.h"
#include "enums/task_status.h"
#include "states/project_state.h"

#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QAbstractButton>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace oz {

class PanelCalloutView;
class RoleButton;
class TaskMilestoneDots;
class TaskStagePill;
class TaskPageTab;

class TaskScreen final : public QWidget
{
    Q_OBJECT
public:
    enum class Face { loading, missing, shown };
    enum class Tab { overview, production, activity };

    TaskScreen(tk::Ref ref, int taskId, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] int taskId() const { return m_taskId; }
    [[nodiscard]] Face face() const { return m_face; }
    [[nodiscard]] Tab tab() const { return m_tab; }
    void selectTab(Tab tab);

    [[nodiscard]] TaskStagePill *statusPill() const { return m_pill; }
    [[nodiscard]] TaskMilestoneDots *track() const { return m_track; }
    [[nodiscard]] PanelCalloutView *blockedBanner() const { return m_blocked; }
    [[nodiscard]] QWidget *bottomBar() const { return m_bar; }
    [[nodiscard]] QAbstractButton *moreActions() const { return m_more; }
    [[nodiscard]] bool isMoving() const { return m_moving; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fetchMissingTask();
    void render();
    void renderHeader(const Task &task);
    void renderTrack(const Task &task);
    void renderBar(const Task &task);
    void renderOverview(const Task &task);
    void renderProduction(const Task &task);
    void renderActivity();
    [[nodiscard]] QWidget *buildHeader();
    [[nodiscard]] QWidget *buildMissing();
    [[nodiscard]] bool isAdmin() const;

    void advance();
    void schedulePrint();
    void askStage(TaskStatus stage);
    void copyBarcode(const QString &barcode);
    void openMoreActions();
    [[nodiscard]] QCoro::Task<> runMove(TaskStatus target);
    [[nodiscard]] QCoro::Task<> runPrintJob();
    [[nodiscard]] QCoro::Task<> runStageQuestion(TaskStatus stage);
    void setMoving(bool moving);

    tk::Ref m_ref;
    int m_taskId;
    ScreenTheme m_theme;
    QString m_role;

    // What the holders last published, kept to redraw from.
    TaskRow m_task;
    // The task as fetched by id when the holder lacked it, then as the holder last had it.
    TaskRow m_fetchedTask;
    // The fetch by id as its provider hands it, asked at most once (while m_fetch is active);
    // loading until then, which the skeleton shows.
    tk::ProviderSubscription m_fetch;
    tk::AsyncValue<TaskRow> m_fetchAnswer = tk::AsyncValue<TaskRow>::loading();
    ProjectState m_projects;
    std::vector<Printer> m_printers;
    std::vector<MaterialModel> m_materials;
    std::vector<ProgressLog> m_logs;

    Face m_face = Face::loading;
    Tab m_tab = Tab::overview;
    bool m_moving = false;

    QStackedWidget *m_faces;
    QAbstractButton *m_more = nullptr;
    QLabel *m_missingText = nullptr;
    QLabel *m_name = nullptr;
    TaskStagePill *m_pill = nullptr;
    QWidget *m_chips = nullptr;
    TaskMilestoneDots *m_track = nullptr;
    PanelCalloutView *m_blocked = nullptr;
    TaskPageTab *m_tabButtons[3] = {};
    QStackedWidget *m_tabPages = nullptr;
    QVBoxLayout *m_tabColumns[3] = {};
    QWidget *m_bar = nullptr;
    RoleButton *m_advance = nullptr;
    RoleButton *m_schedule = nullptr;
};

} // namespace oz
