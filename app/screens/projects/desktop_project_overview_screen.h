#pragma once
// The project overview that the task browser shows in its overview mode: a sidebar with the
// project's name, objective and share of tasks done, and a 30-day planning chart with a row per
// task of the project. The chart's stage blocks and the links between them are a sketch kept in
// the view alone: nothing is sent, and another project starts it afresh.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "screens/projects/timeline_board.h"

#include <toolkit/state/ref.h>

#include <QDate>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QStackedLayout;

namespace oz {

class CompletionRing;
class TimelineCanvas;
class TimelineDayHeader;

class DesktopProjectOverviewScreen final : public QWidget
{
    Q_OBJECT
public:
    // Without a project record the view asks for one; without a project id it shows every
    // held task.
    DesktopProjectOverviewScreen(tk::Ref ref, std::optional<QString> projectId, ProjectRow project,
                                 ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // The browser's filter moved to another project (or none).
    void setProject(std::optional<QString> projectId, ProjectRow project);

    [[nodiscard]] const timeline::TimelineBoard &board() const { return m_board; }
    [[nodiscard]] TimelineCanvas *canvas() const { return m_canvas; }
    [[nodiscard]] TimelineDayHeader *dayHeader() const { return m_header; }
    [[nodiscard]] CompletionRing *completionRing() const { return m_ring; }
    [[nodiscard]] QScrollArea *chartScroll() const { return m_horizontal; }
    // The texts the view shows now, in order: how a reader finds what it says.
    [[nodiscard]] QStringList shownTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildSidebar();
    QWidget *buildTitleBar();
    QWidget *buildChart();
    void render();

    tk::Ref m_ref;
    std::optional<QString> m_projectId;
    ProjectRow m_project;
    ScreenTheme m_theme;
    QDate m_timelineStartDate;
    std::vector<TaskRow> m_tasks;
    timeline::TimelineBoard m_board;
    QStackedLayout *m_faces;
    QStackedLayout *m_body;
    QLabel *m_projectName;
    QLabel *m_objective;
    CompletionRing *m_ring;
    QLabel *m_doneLine;
    QLabel *m_openLine;
    TimelineDayHeader *m_header;
    TimelineCanvas *m_canvas;
    QScrollArea *m_horizontal;
    QScrollArea *m_vertical;
    QWidget *m_chartContent;
};

} // namespace oz
