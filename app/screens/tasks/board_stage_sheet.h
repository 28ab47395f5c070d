#pragma once
// The sheet in which the task board's stages are chosen on a narrow window: "Stages on the
// board" with "Show all" while a stage is hidden or only stages with tasks show, the switch of
// "Only stages with tasks", then per stage group a row with a three-state mark that shows or
// hides the whole group, and under it a row with a switch per stage of the group that the user's
// stages list (with its count as it was when the sheet opened). A group without such stages keeps
// its row, which still hides and shows them. It rises on the navigator's bottom sheet, at most
// 82 % of the window high, and is drawn again with each new choice.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "screens/tasks/task_mode_body.h"

#include <QWidget>

#include <map>

class QScrollArea;

namespace oz {

class RoleButton;

struct StageSheetRow {
    enum class Kind { hideEmpty, group, stage };
    enum class Mark { off, on, mixed };
    Kind kind = Kind::stage;
    int group = -1;
    TaskStatus status = TaskStatus::pending;
    QString label;
    std::optional<int> count; // a stage's
    Mark mark = Mark::off;

    friend bool operator==(const StageSheetRow &, const StageSheetRow &) = default;
};

// The sheet's rows, top to bottom, for the choice, the user's stages and their counts.
[[nodiscard]] std::vector<StageSheetRow> stageSheetRows(const BoardStageChoice &choice, const std::vector<DesignStageInfo> &stages,
                                                        const std::map<TaskStatus, int> &counts);

class BoardStageSheet final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kMaxShare = 0.82;
    static constexpr int kRowHeight = 48;

    BoardStageSheet(std::vector<DesignStageInfo> stages, std::map<TaskStatus, int> counts, BoardStageActions actions, int windowHeight,
                    ScreenTheme theme, QWidget *parent = nullptr);

    void render(const BoardStageChoice &choice);
    [[nodiscard]] const std::vector<StageSheetRow> &rows() const { return m_rows; }
    [[nodiscard]] RoleButton *showAllButton() const { return m_showAll; }
    // What a tap on the row does.
    void activate(const StageSheetRow &row);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Rows;

    std::vector<DesignStageInfo> m_stages;
    std::map<TaskStatus, int> m_counts;
    BoardStageActions m_actions;
    ScreenTheme m_theme;
    std::vector<StageSheetRow> m_rows;
    RoleButton *m_showAll;
    Rows *m_list;
    QScrollArea *m_scroll;
    int m_windowHeight;
};

} // namespace oz
