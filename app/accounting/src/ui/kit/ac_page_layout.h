#pragma once
// How a list page fills the window: on a desktop its table takes the height left under the
// header and scrolls inside itself; on a phone the whole page scrolls and the table gets a
// fixed height. And how a wide line grid keeps its columns on a phone: it scrolls sideways at
// its least width rather than squeezing them.
//
//   column->addWidget(header);
//   column->addWidget(acFill(table), 1);                   // stretch 1: the rest of the height
//   page->setLayout(...); return acScrollOnPhone(page);
//   editorColumn->addWidget(acWideGrid(grid, acGridMinWidth(gridColumns)));
#include "accounting/src/ui/kit/ac_adaptive.h"

#include <QString>

#include <initializer_list>

#include <optional>
#include <vector>

class QScrollArea;

namespace oz::accounting {

// A column of a line grid, as the line editors describe theirs.
struct AcGridColumn {
    QString header;
    int flex = 1;
    std::optional<int> fixedWidth;
    bool alignEnd = false;
    bool centred = false;
    // The width a flex column keeps however narrow the grid is (acFitGridColumns); 0 for none.
    int leastWidth = 0;
};

inline constexpr int kAcGridFlexWidth = 56;

// Fixed widths as they are, flex factors at 56 each; 0 for no columns.
[[nodiscard]] int acGridMinWidth(const std::vector<AcGridColumn> &columns);

// `child` growing into the height its column gives it on a desktop (add it with stretch 1),
// exactly `phoneHeight` high on a phone. Takes ownership.
[[nodiscard]] QWidget *acFill(QWidget *child, int phoneHeight = 480);

// `column` as it is on a desktop, inside a vertical scroll view on a phone. Takes ownership.
[[nodiscard]] QWidget *acScrollOnPhone(QWidget *column);

// A section's list page laid out in `screen`: `parts` one under another, then `body` taking the
// height left (acFill), in a column padded as the window's width asks that scrolls as a whole on
// a phone. Takes ownership of the parts and the body.
void acListPage(QWidget *screen, std::initializer_list<QWidget *> parts, QWidget *body);

// `grid` as it is on a desktop and on a phone wide enough for `minWidth`; narrower, exactly
// `minWidth` wide inside a sideways scroll view. A grid never gets less than its columns' least
// widths (their cells' and titles' room): narrower than that, on a desktop too, it scrolls
// sideways at that width. Takes ownership.
class AcWideGrid final : public AcAdaptive
{
public:
    AcWideGrid(QWidget *grid, int minWidth, QWidget *parent = nullptr);

    [[nodiscard]] bool scrolls() const;
    // The width the grid scrolls at: on a phone `minWidth` or more, on a desktop what its
    // columns cannot do without.
    [[nodiscard]] int leastWidth() const;
    // A grid whose columns changed: its new least width. Its height is taken again by itself
    // whenever the grid's rows come, go or change.
    void setMinWidth(int minWidth);

protected:
    [[nodiscard]] QLayout *layoutFor(bool phone) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QWidget *m_grid;
    int m_minWidth;
    QScrollArea *m_scroll;
};

[[nodiscard]] AcWideGrid *acWideGrid(QWidget *grid, int minWidth);

} // namespace oz::accounting
