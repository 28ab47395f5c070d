#pragma once
// The blocks the role dashboards are laid out from: a row of figures, a section title over its
// body, a card holding an empty state, captioned lists on one card, and the column view
// that builds its body again for each answer (these dashboards have no narrow variant).
#include "components/dashboard/dash_kpi_tile.h"
#include "components/screen_theme.h"
#include "core/models/dashboard/design_overview.h"
#include "screens/shell/overview/overview_role_view.h"

#include <functional>
#include <optional>
#include <vector>

class QVBoxLayout;

namespace oz {

// Between the blocks of a role dashboard's column, and at its end.
inline constexpr int kOverviewBlockGap = 26;
inline constexpr int kOverviewColumnFoot = 20;

// The blocks one under the other, 26 points apart, 20 points after the last, at the top.
[[nodiscard]] QWidget *overviewColumn(const std::vector<QWidget *> &blocks);
// Tiles of equal width, 14 points apart.
[[nodiscard]] QWidget *overviewKpiRow(const std::vector<DashKpiTile::Params> &tiles, const ScreenTheme &theme);
// The section's title (with its count pill when given), 10 points, then `body`.
[[nodiscard]] QWidget *overviewSection(const QString &title, std::optional<qint64> count, std::optional<QColor> colour, QWidget *body,
                                       const ScreenTheme &theme);
// A card with 18 points of inner margin around an empty state.
[[nodiscard]] QWidget *overviewEmptyCard(const QString &title, const QString &message, const char *icon, const ScreenTheme &theme);
// Two equal halves 20 points apart, aligned at the top.
[[nodiscard]] QWidget *overviewHalves(QWidget *left, QWidget *right);

// A card with 10 points of inner space at top and bottom and none at the sides, for lists whose
// rows run to the card's edges.
[[nodiscard]] QWidget *overviewListCard(QWidget *content, const ScreenTheme &theme);

// One caption of a captioned list card and the lines under it.
struct OverviewCaptionedBlock {
    int gapBefore = 0; // each caption keeps its own gap, also when it comes first
    QString caption;
    QRgb colour = 0; // light value
    const char *icon = nullptr;
    int captionGap = 4; // between the caption and its first line
    std::vector<QWidget *> lines; // none: the block is left out
};
// A list card of the blocks that have lines, each its gap, its caption and its lines; `empty`
// instead when none has.
[[nodiscard]] QWidget *overviewCaptionedCard(const std::vector<OverviewCaptionedBlock> &blocks, QWidget *empty, const ScreenTheme &theme);

// One caption of a card of task lists and the tasks under it.
struct OverviewTaskGroup {
    int gapBefore = 0; // each caption keeps its own gap, also when it comes first
    QString caption;
    QRgb colour = 0; // light value
    const char *icon = nullptr;
    std::vector<TaskSummary> tasks; // already cut to the rows shown
    bool showPrinter = false;
    std::function<QString(const TaskSummary &)> trailing; // none: no trailing text
};
// A captioned card of the groups that have tasks, each caption 4 points over its rows; `empty`
// instead when none has.
[[nodiscard]] QWidget *overviewTaskGroups(const std::vector<OverviewTaskGroup> &groups, QWidget *empty, const ScreenTheme &theme);
// The first `limit` tasks of `groups` taken in order.
[[nodiscard]] std::vector<TaskSummary> overviewFirstTasks(const std::vector<TaskStatusGroup> &groups, std::size_t limit);
[[nodiscard]] std::vector<TaskSummary> overviewFirstTasks(const std::vector<TaskSummary> &tasks, std::size_t limit);

// A role dashboard whose body is built afresh from each answer.
class OverviewColumnView : public OverviewRoleView
{
public:
    explicit OverviewColumnView(ScreenTheme theme, QWidget *parent = nullptr);

    void setNarrow(bool) override {}

protected:
    // Puts `body` in place of the last one.
    void showBody(QWidget *body);
    [[nodiscard]] const ScreenTheme &theme() const { return m_theme; }

private:
    ScreenTheme m_theme;
    QVBoxLayout *m_column;
    QWidget *m_body = nullptr;
};

} // namespace oz
