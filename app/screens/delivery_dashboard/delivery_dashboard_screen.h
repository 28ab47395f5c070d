#pragma once
// The delivery driver's work list ("/delivery/dashboard"): the jobs out for delivery (tab
// "Queue") and those delivered (tab "Done") of the whole organization, a strip of counts, a card
// per job that a swipe to the right or its button delivers after a confirmation, and the
// driver's sheet with sign-out. It owns no data: the lists are worked out from the task and
// project holders at every rebuild. On opening it asks both holders to load and renders their
// load phases: placeholders until the tabs are first shown, a failure in place of the tabs with
// "Try again". A pull on either tab loads again, one pull at a time while the holders' loads are
// in flight; a failed pull or delivery says why in a toast.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/task_row.h"
#include "core/models/user.h"
#include "states/load_phase.h"
#include "screens/delivery_dashboard/delivery_card_painting.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <any>
#include <optional>
#include <vector>

class QScrollArea;
class QStackedWidget;

namespace oz {

class DashCardList;
class DashErrorState;
class DeliveryCardStates;
class DeliveryDeliverSheet;
class DeliveryDoneCardDelegate;
class DeliveryEmptyState;
class DeliveryQueueCardDelegate;
class DeliveryStatsStrip;
class DeliveryTabBar;
class DeliveryTopBar;
class PullToRefresh;

class DeliveryDashboardScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit DeliveryDashboardScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~DeliveryDashboardScreen() override;

    // The placeholders show: the tabs were not shown yet and the holders' loads are pending.
    [[nodiscard]] bool isLoading() const { return !m_tabsShown && !phase().isFailed(); }
    // A load runs while the tabs show.
    [[nodiscard]] bool isRefreshing() const { return m_tabsShown && phase().isLoading(); }
    // 0 for the queue, 1 for the done list.
    [[nodiscard]] int currentTab() const;
    void showTab(int tab);
    [[nodiscard]] DeliveryTopBar *topBar() const { return m_topBar; }
    [[nodiscard]] DeliveryStatsStrip *statsStrip() const { return m_stats; }
    [[nodiscard]] DeliveryTabBar *tabBar() const { return m_tabBar; }
    [[nodiscard]] DashCardList *queueList() const { return m_queueList; }
    [[nodiscard]] DashCardList *doneList() const { return m_doneList; }
    [[nodiscard]] DeliveryEmptyState *queueEmptyState() const { return m_queueEmpty; }
    [[nodiscard]] DeliveryEmptyState *doneEmptyState() const { return m_doneEmpty; }
    [[nodiscard]] DashErrorState *errorState() const { return m_error; }
    [[nodiscard]] DeliveryCardStates &queueCards() const { return *m_queueCards; }
    [[nodiscard]] PullToRefresh *queuePull() const { return m_queuePull; }

    // The pull-to-refresh of both tabs: nothing while one runs.
    void refresh();
    void openDeliverSheet(const TaskRow &task);
    void openUserSheet();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QScrollArea *tabPage(DashCardList *list, DeliveryEmptyState *empty, PullToRefresh *&pull, int bottomGap);
    void load();
    QCoro::Task<> loadTasksAndProjects();
    QCoro::Task<> runFirstLoad();
    // Where the two holders' loads stand together.
    [[nodiscard]] LoadPhase phase() const;
    QCoro::Task<> runDeliverSheet(TaskRow task);
    QCoro::Task<> deliver(TaskRow task);
    QCoro::Task<> signOut();
    void slideToTab(int tab);
    void render();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<TaskRow> m_tasks;
    DeliveryProjects m_projects;
    std::optional<User> m_user;
    LoadPhase m_tasksPhase;
    LoadPhase m_projectsPhase;
    // Once shown, the tabs stay through later loads and their failures.
    bool m_tabsShown = false;
    DeliveryCardStates *m_queueCards;
    DeliveryCardStates *m_doneCards;
    RowListModel<TaskRow, int> *m_queueRows;
    RowListModel<TaskRow, int> *m_doneRows;
    DeliveryQueueCardDelegate *m_queueDelegate;
    DeliveryDoneCardDelegate *m_doneDelegate;
    DeliveryTopBar *m_topBar;
    DeliveryStatsStrip *m_stats;
    DeliveryTabBar *m_tabBar;
    QStackedWidget *m_body;
    QStackedWidget *m_tabs;
    DashCardList *m_queueList = nullptr;
    DashCardList *m_doneList = nullptr;
    DeliveryEmptyState *m_queueEmpty = nullptr;
    DeliveryEmptyState *m_doneEmpty = nullptr;
    PullToRefresh *m_queuePull = nullptr;
    PullToRefresh *m_donePull = nullptr;
    DashErrorState *m_error = nullptr;
    QPointer<DeliveryDeliverSheet> m_sheet;
};

} // namespace oz
