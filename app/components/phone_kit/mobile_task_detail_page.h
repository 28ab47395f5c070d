#pragma once
// The page the phone layout pushes to show one task. It shows the locally held copy at once,
// loads the task when first shown and shows what the load answers; while there is no task to
// show (none held, the load answered nothing or failed) it shows the compact placeholder of
// the detail panel. The opener makes the panel for the first task shown and hands it each later
// copy (ShowTask). A reload, asked for after the task was changed from the page, keeps the
// task shown until the new load completes and then tells the opener. The panel brings its own
// way back, so the opener can drop its bar while the panel shows.
#include "components/screen_theme.h"
#include "core/models/task_row.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QStackedLayout;

namespace oz {

class MobileTaskDetailPage final : public QWidget
{
    Q_OBJECT
public:
    using LocalTask = std::function<TaskRow()>;
    using LoadTask = std::function<QCoro::Task<TaskRow>()>;
    // Given the panel shown (null at first) and a task to show: the panel that shows it now.
    using ShowTask = std::function<QWidget *(MobileTaskDetailPage &page, QWidget *shown, const TaskRow &task)>;

    MobileTaskDetailPage(LocalTask localTask, LoadTask loadTask, ShowTask showTask, std::function<void()> changed,
                         ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The task shown, a null row while the placeholder is.
    [[nodiscard]] const TaskRow &task() const { return m_task; }
    [[nodiscard]] bool showsPlaceholder() const;
    [[nodiscard]] int loads() const { return m_loads; }
    [[nodiscard]] QWidget *panel() const { return m_panel; }
    // Loads the task again and then tells the opener that it may have changed.
    void reload();

signals:
    // The panel took the placeholder's place, or the other way round.
    void placeholderShownChanged(bool shown);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load(bool thenTellOpener);
    void show(TaskRow task);

    LocalTask m_localTask;
    LoadTask m_loadTask;
    ShowTask m_showTask;
    std::function<void()> m_changed;
    ScreenTheme m_theme;
    TaskRow m_task;
    int m_loads = 0;
    int m_generation = 0; // a newer load wins over one still out
    QStackedLayout *m_stack;
    QWidget *m_placeholder;
    QWidget *m_panel = nullptr;
};

} // namespace oz
