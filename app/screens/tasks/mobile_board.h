#pragma once
// The task board at 700 points or less: one stage at a time. A bar holds a strip of stage
// pills (the shown one highlighted and kept in view) and the stages button; below it a row of
// pages, one lane a page, or the board's empty state. Swiping pages and tapping pills move
// between stages; landing on a page gives a selection click and tells the board its stage. The
// board hands the stages, counts and empty state; this view owns only the paging, whose rules
// are `openingPaging` and `pagingAfter`.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "screens/tasks/mobile_board_paging.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QScrollArea;
class QStackedLayout;
class QVariantAnimation;

namespace oz {

class StagePager;
class BoardStagePill;
class StagesButton;

struct MobileBoardInputs {
    std::vector<DesignStageInfo> stages;
    std::map<TaskStatus, int> counts;
    bool loading = false;
    // The stage the board showed last; the board opens on it.
    std::optional<TaskStatus> startingStage;
    std::function<void(TaskStatus)> onStageChanged;
    bool filtersActive = false;
    std::function<void()> onOpenStages;
    // Shown in place of the pages when given; the board keeps it until it is taken back.
    QWidget *emptyState = nullptr;
    // Makes the view of a page as it first comes into view; the board makes a page row afresh
    // whenever the stages change.
    std::function<QWidget *(const DesignStageInfo &stage)> laneBuilder;
};

class MobileBoard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 52;
    static constexpr int kPillTapMs = 300;
    static constexpr int kRevealMs = 250;

    MobileBoard(MobileBoardInputs inputs, ScreenTheme theme, QWidget *parent = nullptr);
    ~MobileBoard() override;

    void render(MobileBoardInputs inputs);
    // Gives back the empty state it shows, if any, for its owner to place elsewhere.
    QWidget *takeEmptyState();

    [[nodiscard]] const MobilePaging &paging() const { return m_paging; }
    [[nodiscard]] int currentPage() const { return m_paging.current; }
    [[nodiscard]] StagePager *pager() const { return m_pager; }
    // The view of the stage's page in the current row, or none (not in the row, or not yet in view).
    [[nodiscard]] QWidget *page(TaskStatus status) const;
    [[nodiscard]] StagesButton *stagesButton() const { return m_stagesButton; }
    [[nodiscard]] QScrollArea *strip() const { return m_strip; }
    // How many page rows were made, the first included.
    [[nodiscard]] int pageRows() const { return m_pageRows; }

    // The user landed on a page.
    void onPage(int page);
    // The strip centres that page's pill, when it is on screen.
    void revealChip(int page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderStrip();
    void renderEmptyState();
    void buildPageRow();

    MobileBoardInputs m_inputs;
    ScreenTheme m_theme;
    MobilePaging m_paging;
    std::map<TaskStatus, BoardStagePill *> m_pills;
    std::map<TaskStatus, QWidget *> m_pages;
    int m_pageRows = 0;
    QScrollArea *m_strip;
    QWidget *m_pillRow;
    QVariantAnimation *m_reveal;
    StagesButton *m_stagesButton;
    QStackedLayout *m_body;
    StagePager *m_pager = nullptr;
    QWidget *m_emptyState = nullptr;
};

} // namespace oz
