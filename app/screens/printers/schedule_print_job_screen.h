#pragma once
// The page on which production staff start print jobs ("/print-schedule" and
// "/print-schedule/stages"): the Pending tab lists the tasks handed to printing, and a tap opens
// the start-print panel for one; the Scheduled tab lists the tasks being printed with their
// printer, duration, runs, quantity and start. It holds no tasks or printers of its own: it
// follows the un-paged task holder and the printer holder, and a pull on Pending reloads the
// tasks. The panel comes from its opener, so that the page only picks the task, hands the
// panel the start and moves to Scheduled when a job started.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/task_row.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <functional>
#include <optional>

class QStackedWidget;

namespace oz {

class PendingTaskCardDelegate;
class PullToRefresh;
class ScheduleListView;
class ScheduleTabBar;
class ScheduledTaskCardDelegate;

// Starts the task's print job on the printer of that id; fails with the reason shown.
using StartPrintAction = std::function<QCoro::Task<>(QString printerId)>;
// Opens the start-print panel for `task` over `context`; completes with true only after
// `start` succeeded, false when the panel closed otherwise.
using StartPrintJobOpener = std::function<tk::Future<bool>(QWidget *context, StartPrintAction start, TaskRow task)>;

class SchedulePrintJobScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPendingTab = 0;
    static constexpr int kScheduledTab = 1;

    SchedulePrintJobScreen(tk::Ref ref, StartPrintJobOpener openPanel, ScreenTheme theme = ScreenTheme::current(),
                           QWidget *parent = nullptr);

    [[nodiscard]] ScheduleTabBar *tabs() const { return m_tabs; }
    [[nodiscard]] ScheduleListView *pendingList() const { return m_pendingList; }
    [[nodiscard]] ScheduleListView *scheduledList() const { return m_scheduledList; }
    [[nodiscard]] PullToRefresh *pull() const { return m_pull; }
    // The task whose start-print panel is open.
    [[nodiscard]] std::optional<int> selectedTaskId() const { return m_selectedTaskId; }

protected:
    // A sideways swipe (a horizontal wheel) over a tab moves to the tab beside it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void chooseTab(int tab, bool animated = true);
    void onPendingTapped(const QModelIndex &index);
    void onScheduledTapped(const QModelIndex &index);
    void setSelectedTask(std::optional<int> taskId);
    [[nodiscard]] qreal selectionOf(int taskId) const;
    [[nodiscard]] QCoro::Task<> startJob(TaskRow task);
    [[nodiscard]] QCoro::Task<> reload();

    tk::Ref m_ref;
    StartPrintJobOpener m_openPanel;
    ScreenTheme m_theme;
    ScheduleTabBar *m_tabs;
    QStackedWidget *m_pages;
    RowListModel<TaskRow, int> m_pendingRows;
    RowListModel<TaskRow, int> m_scheduledRows;
    ScheduleListView *m_pendingList;
    ScheduleListView *m_scheduledList;
    PendingTaskCardDelegate *m_pendingCards;
    ScheduledTaskCardDelegate *m_scheduledCards;
    PullToRefresh *m_pull;
    std::optional<int> m_selectedTaskId;
    // The sideways wheel movement gathered towards the next swipe.
    int m_swipe = 0;
    // The card easing into or out of the selected look, and how far it is (0 to 1).
    std::optional<int> m_lookTaskId;
    qreal m_lookLevel = 0;
    QVariantAnimation m_selectionLook;
};

} // namespace oz
