/*
 * Checks the parts that frame a page: the header with its trail, back button and actions, and the
 * layouts that hold grids, side columns and splits. Header tests push pages on a real navigator,
 * since what a header offers depends on the section, the pages beneath it and the width. Layout
 * tests resize a plain window or the widget itself, often to exactly the limit and one pixel below
 * it, and compare geometry. Layout changes arrive through events, so a test processes them or
 * waits before it measures.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_columns.h"
#include "accounting/src/ui/kit/ac_grid_row.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_section_scope.h"
#include "accounting/src/ui/kit/ac_side_column_row.h"
#include "accounting/src/ui/kit/ac_stack_watch.h"
#include "accounting/src/ui/kit/ac_split.h"
#include "components/wrap_row.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/navigator.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The header's trail entry at `index` as it stands; the first reacts to a tap while the page can
// go back.
QWidget *trailEntry(const AcPageHeader *header, int index)
{
    // The search goes through all descendants by object name, and entries hidden within the header
    // are then dropped, so `index` counts the visible ones. Past the last one the result is null,
    // which the tests also use to show that there is no trail.
    QList<QWidget *> entries = header->findChildren<QWidget *>(QStringLiteral("acTrailEntry"));
    entries.removeIf([header](const QWidget *entry) { return !entry->isVisibleTo(header); });
    return index < entries.size() ? entries[index] : nullptr;
}

// A page of `header` on a section's stack; the stack is in a window of `width`.
class SectionStack
{
public:
    // Without a section argument the stack belongs to "Sales"; std::nullopt leaves it outside a
    // section. The scope is set before a page is pushed, so each header finds it from the start.
    explicit SectionStack(int width, std::optional<QString> section = QStringLiteral("Sales"))
    {
        if (section)
            setAcSectionScope(&stack, *section);
        stack.resize(width, 600);
        stack.show();
    }

    AcPageHeader *push(AcPageHeaderParts parts)
    {
        auto *page = new QWidget;
        // Copied first, because the parts are moved into the header on the next line and the title
        // is needed again for the push.
        const QString title = parts.title;
        auto *header = new AcPageHeader(std::move(parts));
        auto *column = new QVBoxLayout(page);
        column->addWidget(header);
        column->addStretch();
        stack.push(page, title);
        // Lets the events of the push run, so that the returned header can be read and clicked
        // right away.
        QCoreApplication::processEvents();
        return header;
    }

    tk::NavigatorKey key;
    tk::Navigator stack{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
};

TEST(AcPageHeader, TheTrailNamesTheSectionFirstOnlyAbovePushedPagesOrCrumbs)
{
    // The second argument tells whether the page stands above another one. Either that or a crumb
    // brings the section in; with neither the trail stays empty.
    EXPECT_EQ(acHeaderTrail(QStringLiteral("Sales"), false, {}), QStringList());
    EXPECT_EQ(acHeaderTrail(QStringLiteral("Sales"), false, {"Invoices"}), (QStringList{"Sales", "Invoices"}));
    EXPECT_EQ(acHeaderTrail(QStringLiteral("Sales"), true, {}), QStringList{"Sales"});
    EXPECT_EQ(acHeaderTrail(std::nullopt, true, {"Reports"}), QStringList{"Reports"}) << "outside a section: its own crumbs";
}

TEST(AcPageHeader, ARootWithoutCrumbsHasNoTrailAndNoBackButton)
{
    SectionStack sales(1280);
    AcPageHeader *root = sales.push({.title = "Sales"});
    EXPECT_TRUE(root->trail().isEmpty());
    EXPECT_FALSE(root->showsBack());
    EXPECT_EQ(trailEntry(root, 0), nullptr);
}

TEST(AcPageHeader, ARootsCrumbsStartWithTheSectionThatDoesNotReact)
{
    SectionStack sales(1280);
    AcPageHeader *root = sales.push({.title = "Sales", .crumbs = {"Invoices"}});
    EXPECT_EQ(root->trail(), (QStringList{"Sales", "Invoices"}));
    // The entry is there but the root has nothing to go back to, so the click must leave the depth
    // at 1.
    QTest::mouseClick(trailEntry(root, 0), Qt::LeftButton);
    EXPECT_EQ(sales.stack.depth(), 1);
}

TEST(AcPageHeader, OneTapOnTheSectionReturnsToItsRootFromThreeDeep)
{
    SectionStack sales(1280);
    sales.push({.title = "Sales"});
    sales.push({.title = "INV-0001"});
    AcPageHeader *third = sales.push({.title = "Payment"});
    EXPECT_TRUE(third->showsBack());
    // The page in between, INV-0001, is not named: the trail gives the section and the page's own
    // crumbs, not the stack.
    EXPECT_EQ(third->trail(), QStringList{"Sales"});
    EXPECT_EQ(trailEntry(third, 0)->cursor().shape(), Qt::PointingHandCursor);
    // Goes from depth 3 to 1 in one click, where the back button would take one page off.
    QTest::mouseClick(trailEntry(third, 0), Qt::LeftButton);
    EXPECT_EQ(sales.stack.depth(), 1);
}

TEST(AcPageHeader, TheBackButtonPopsThePage)
{
    SectionStack sales(1280);
    sales.push({.title = "Sales"});
    AcPageHeader *page = sales.push({.title = "INV-0001"});
    QTest::mouseClick(page->findChild<QWidget *>(QStringLiteral("acHeaderBack")), Qt::LeftButton);
    EXPECT_EQ(sales.stack.depth(), 1);
}

TEST(AcPageHeader, ManyActionsWrapWithinTheirShareOfANarrowDesktop)
{
    SectionStack narrow(760);
    std::vector<QWidget *> actions;
    for (const char *label : {"Export", "Scan invoice", "Payment on account", "New credit note", "New invoice"})
        actions.push_back(acButton(QString::fromLatin1(label), ButtonRole::secondary, [] {}));
    AcPageHeader *header = narrow.push({.title = "Sales", .actions = actions});
    // On a desktop the actions stand in a WrapRow; on a phone the box is a scroll area, for which
    // this cast would give null.
    auto *row = dynamic_cast<WrapRow *>(header->actionsBox());
    ASSERT_TRUE(row);
    // The share is cut to whole pixels and one pixel is allowed on top: a header 710 wide gives
    // 440.2, so the row may take up to 441.
    EXPECT_LE(row->width(), int(header->width() * 0.62) + 1);
    EXPECT_GT(row->lineCount(), 1);
}

TEST(AcPageHeader, APhoneHasNoTrailAndScrollsItsActionsSideways)
{
    SectionStack phone(390);
    phone.push({.title = "Sales"});
    AcPageHeader *page = phone.push({.title = "INV-0001", .actions = {acButton("Record payment", ButtonRole::primary, [] {})}});
    EXPECT_TRUE(page->trail().isEmpty());
    EXPECT_TRUE(page->showsBack());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("acPhoneBack")));
    // Matches by class name, so a subclass of QScrollArea passes too.
    EXPECT_TRUE(page->actionsBox()->inherits("QScrollArea"));
}

TEST(AcLayout, TheGridsLeastWidthCountsFlexAt56AndFixedAsTheyAre)
{
    // Flex adds up to 5 over the first three columns, 5 * 56 = 280. The fourth has a fixed width,
    // so its 96 counts in place of its flex: 280 + 96 = 376.
    EXPECT_EQ(acGridMinWidth({{.flex = 3}, {.flex = 1}, {.flex = 1}, {.flex = 1, .fixedWidth = 96}}), 376);
    EXPECT_EQ(acGridMinWidth({}), 0);
}

TEST(AcLayout, AWideGridScrollsOnlyWhenNarrowerThanItsLeastWidth)
{
    QWidget window;
    window.resize(390, 600);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    AcWideGrid *grid = acWideGrid(new QWidget, 376);
    column->addWidget(grid);
    window.show();
    QCoreApplication::processEvents();
    // Resized directly, past the window's layout, to hit the limit exactly: 376 still fits and 375
    // is the first width that scrolls.
    grid->resize(376, grid->height());
    EXPECT_FALSE(grid->scrolls());
    grid->resize(375, grid->height());
    EXPECT_TRUE(grid->scrolls());
}

TEST(AcLayout, AWideGridGrowsWithTheRowsAddedToItWithNoResize)
{
    QWidget window;
    window.resize(1280, 720);
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *rows = new QWidget;
    auto *rowsColumn = new QVBoxLayout(rows);
    rowsColumn->setContentsMargins(0, 0, 0, 0);
    rowsColumn->setSpacing(0);
    const auto addRow = [rowsColumn] {
        auto *row = new QWidget;
        row->setFixedHeight(48);
        rowsColumn->addWidget(row);
    };
    addRow();
    AcWideGrid *grid = acWideGrid(rows, 376);
    column->addWidget(grid);
    // The stretch takes the spare height of the window, so the grid's height comes from its rows
    // and not from the room around it.
    column->addStretch(1);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid->minimumHeight(), 48);
    for (int count = 2; count <= 6; ++count)
        addRow();
    // The growth comes through layout events after the rows are added, hence a wait of up to two
    // seconds instead of a direct check. Six rows make 288.
    EXPECT_TRUE(oz::test::waitUntil([grid] { return grid->height() >= 6 * 48; }, 2000)) << grid->height();
    EXPECT_EQ(grid->minimumHeight(), 6 * 48);
    // Deleting a widget also takes it out of its layout, so the least height has to fall from 288
    // to 240 and not just grow.
    delete rowsColumn->itemAt(0)->widget();
    EXPECT_TRUE(oz::test::waitUntil([grid] { return grid->minimumHeight() == 5 * 48; }, 2000)) << grid->minimumHeight();
}

// A grid of a wide text column and a figure column, each cell a label, under a heading.
QWidget *figureGrid(std::vector<AcGridColumn> &columns, const QString &figure)
{
    std::vector<std::vector<QWidget *>> rows{{new QLabel(QStringLiteral("Lobby Poster")), new QLabel(figure)}};
    rows[0][0]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Fitted before the heading and the row are built, so that both use the same columns. The
    // vector is the caller's own, which reads the least widths from it afterwards.
    acFitGridColumns(columns, rows);
    auto *grid = new QWidget;
    auto *gridColumn = new QVBoxLayout(grid);
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->addWidget(acGridHeading(columns, QStringLiteral("heading")).row);
    gridColumn->addWidget(new AcGridRow(columns, rows[0]));
    return grid;
}

TEST(AcLayout, AGridColumnKeepsTheRoomOfItsTitleAndItsWidestFigure)
{
    std::vector<AcGridColumn> columns{{.header = QStringLiteral("Description"), .flex = 7},
                                      {.header = QStringLiteral("Amount"), .flex = 1, .alignEnd = true}};
    QWidget *grid = figureGrid(columns, QStringLiteral("2,592,576,000.00"));
    // Read after figureGrid has fitted the columns; before that call no least width has been
    // worked out from the texts.
    const int least = columns[0].leastWidth + columns[1].leastWidth;
    // A desktop window whose other view leaves the grid the room asked for.
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto *other = new QWidget;
    row->addWidget(other);
    AcWideGrid *wide = acWideGrid(grid, acGridMinWidth(columns));
    row->addWidget(wide, 1);
    window.resize(1200, 300);
    window.show();
    // Gives the grid exactly `width` by fixing the neighbour to the rest of 1200: room(1000) makes
    // the neighbour 200 wide. The window keeps its size.
    const auto room = [&](int width) {
        other->setFixedWidth(1200 - width);
        QCoreApplication::processEvents();
        window.layout()->activate();
    };
    room(1000);
    // The row is added after the heading and the figure is its last cell, so the last label found
    // is the amount; the assertion below guards that order.
    const auto *amount = grid->findChildren<QLabel *>().last();
    ASSERT_EQ(amount->text(), QStringLiteral("2,592,576,000.00"));
    // Shared by flex alone the amount would get an eighth of 1,000, less than its text.
    EXPECT_GE(amount->width(), amount->sizeHint().width());
    EXPECT_FALSE(wide->scrolls());
    // Narrower than both columns' least widths, the grid keeps them and scrolls sideways.
    room(least - 20);
    EXPECT_TRUE(wide->scrolls());
    EXPECT_EQ(grid->width(), least);
    EXPECT_GE(amount->width(), amount->sizeHint().width());
    EXPECT_GE(wide->minimumHeight(), grid->sizeHint().height() + 1) << "the sideways bar takes room under the rows";
    room(least);
    EXPECT_FALSE(wide->scrolls());
}

TEST(AcLayout, TheFactsColumnStandsUnderTheMainAreaWhenTheRowLeavesItTooLittle)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *main = new QWidget;
    auto *side = new QWidget;
    column->addWidget(new AcSideColumnRow(main, side, 320));
    window.resize(1000, 600);
    window.show();
    QCoreApplication::processEvents();
    window.layout()->activate();
    EXPECT_EQ(side->width(), 320);
    EXPECT_GT(side->x(), main->x());
    // One pixel less than 320 for the side, 16 and kAcDetailLeast together, which is the widest
    // window that still stacks the two.
    window.resize(320 + 16 + kAcDetailLeast - 1, 600);
    QCoreApplication::processEvents();
    window.layout()->activate();
    EXPECT_GT(side->y(), main->y());
    EXPECT_EQ(side->width(), main->width());
    // Widening again must undo the stacking, including the full width the side had been given.
    window.resize(1000, 600);
    QCoreApplication::processEvents();
    window.layout()->activate();
    EXPECT_EQ(side->width(), 320);
    EXPECT_EQ(side->y(), main->y());
}

TEST(AcLayout, ASplitPutsTheSideAboveTheMainPanelOnAPhone)
{
    QWidget window;
    window.resize(1280, 600);
    auto *column = new QVBoxLayout(&window);
    auto *main = new AcPanel({.title = "Lines", .child = new QWidget});
    auto *side = new QWidget;
    column->addWidget(new AcSplit(main, side));
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(side->width(), 360);
    EXPECT_GT(side->x(), main->x());
    window.resize(390, 600);
    QCoreApplication::processEvents();
    window.layout()->activate();
    // The opposite order to AcSideColumnRow, which puts its side under the main area when it
    // stacks.
    EXPECT_LT(side->y(), main->y());
}

TEST(AcLayout, AColumnAloneHasNoGaps)
{
    QWidget window;
    window.resize(1000, 400);
    auto *only = new QWidget;
    auto *columns = new AcColumns({{.flex = 1, .view = only}});
    auto *column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(columns);
    window.show();
    QCoreApplication::processEvents();
    // With no second column there is nothing to separate, so the one column gets the whole width
    // to the pixel.
    EXPECT_EQ(only->width(), columns->width());
}

} // namespace
} // namespace oz::accounting
