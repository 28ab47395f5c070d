#pragma once
// One stock-out taken from a batch, in the batch's history: a red outgoing mark, the quantity
// and when it was taken ("Today · 14:05"), and under them the task and project that consumed it
// or, without a task, the stock-out's note. A row asks for its task (and then the task's
// project) once, when it is made, and shows loading bars until the answer comes; a task or
// project that cannot be found leaves them. A row that goes ignores a late answer.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/stock_transaction.h"
#include "core/models/task_row.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class TaskProjectLine;

// How the history finds who consumed a batch.
struct ConsumptionLookups {
    std::function<QCoro::Task<TaskRow>(int taskId)> task;
    // Hands `found` the project once it is known, for as long as `context` lives.
    std::function<void(const QString &projectId, QObject *context, std::function<void(const ProjectRow &)> found)> project;
};

class ConsumptionRow final : public QWidget
{
    Q_OBJECT
public:
    ConsumptionRow(const StockTransaction &consumption, ConsumptionLookups lookups, ScreenTheme theme, QWidget *parent = nullptr);

    // The quantity in `unit`, the time against now, and the line under the last row left out.
    void render(const StockTransaction &consumption, const QString &unit, bool last);

    // The task's line once the task is known.
    [[nodiscard]] TaskProjectLine *taskLine() const { return m_taskLine; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> lookUpTask(int taskId);
    void showSecondLine(QWidget *line);

    ConsumptionLookups m_lookups;
    ScreenTheme m_theme;
    bool m_last = false;
    QLabel *m_quantity;
    QLabel *m_time;
    QWidget *m_secondLine = nullptr;
    QLabel *m_note = nullptr;
    QRgb m_noteInk = 0;
    TaskProjectLine *m_taskLine = nullptr;
};

} // namespace oz
