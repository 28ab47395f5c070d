/*
 * Tests the table from its plain rules up to its behaviour in a window. Sorting, the count line
 * and column widths are checked as functions on values. The fixture then places tables on a page
 * and drives them with clicks, hovers, tooltips and context menu events. Two row orders run
 * through these tests: the list given to setRows, which keeps its order, and the shown order after
 * sorting, which shownRow, rowRect and rowBackground count in.
 */
#include "accounting/src/ui/kit/ac_table.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_table_sort.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/completer.h>
#include <toolkit/navigation/navigator.h>

#include <QContextMenuEvent>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

struct Line {
    QString name;
    // Empty means that there is no total, which is not the same as zero: the cell shows a dash and
    // the row has no sort key.
    std::optional<qint64> total;
    bool inactive = false;
    friend bool operator==(const Line &, const Line &) = default;
};

// The Note column has no sort key on purpose, so that a test can click a header that must not
// sort.
std::vector<AcColumn<Line>> lineColumns()
{
    return {
        {.label = "Name", .cell = [](const Line &line) { return AcCell::text(line.name); },
         .sortKey = [](const Line &line) -> AcSortKey { return line.name; }},
        {.label = "Total", .numeric = true,
         .cell = [](const Line &line) { return line.total ? AcCell::text(QString::number(*line.total)) : AcCell::dash(); },
         .sortKey = [](const Line &line) -> AcSortKey {
             // An empty key keeps the row last in either direction, where a zero would be placed
             // among the real totals.
             return line.total ? AcSortKey(*line.total) : std::nullopt;
         }},
        {.label = "Note", .cell = [](const Line &) { return AcCell::muted("note"); }},
    };
}

// The given order differs from each sorted one, so a test can tell them apart: by name a, b, c, d;
// by total c, b, d, a; by total descending d, b, c, a.
std::vector<Line> someLines()
{
    return {{"b", 20}, {"a", std::nullopt}, {"c", 10}, {"d", 30}};
}

template <typename Row>
QStringList shownNames(const AcTable<Row> &table)
{
    QStringList names;
    // shownRow gives null past the last row, which ends the loop.
    for (int i = 0; const Row *row = table.shownRow(i); ++i)
        names.append(row->name);
    return names;
}

TEST(AcTableSort, ThreeClicksRunAscendingDescendingThenThePagesOrder)
{
    AcSort sort;
    sort = nextAcSort(sort, 1);
    EXPECT_EQ(sort, (AcSort{1, true}));
    sort = nextAcSort(sort, 1);
    EXPECT_EQ(sort, (AcSort{1, false}));
    // The result is not stored, so the next click still continues from column 1 descending.
    EXPECT_EQ(nextAcSort(sort, 2), (AcSort{2, true})) << "another column during descending sorts it ascending";
    sort = nextAcSort(sort, 1);
    EXPECT_EQ(sort, AcSort{});
    EXPECT_EQ(nextAcSort(sort, 1), (AcSort{1, true}));
}

TEST(AcTableSort, RowsWithoutAKeyStayLastBothWays)
{
    // Ascending gives 10, 20, 30 at indexes 2, 0, 4, then the two empty keys in their given order,
    // 1 before 3. Descending turns round only the rows with keys; reversing the whole list would
    // bring the empty ones to the front.
    const std::vector<AcSortKey> keys{qint64(20), std::nullopt, qint64(10), std::nullopt, qint64(30)};
    EXPECT_EQ(acSortedOrder(keys, true), (std::vector<int>{2, 0, 4, 1, 3}));
    EXPECT_EQ(acSortedOrder(keys, false), (std::vector<int>{4, 0, 2, 1, 3}));
    // Text is compared by character code: B is 66, a is 97 and b is 98.
    const std::vector<AcSortKey> names{QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")};
    EXPECT_EQ(acSortedOrder(names, true), (std::vector<int>{1, 2, 0})) << "capitals sort before small letters";
}

TEST(AcTableSort, TheCountLineNamesRowsAndTheSortColumn)
{
    struct Case {
        int count;
        const char *noun;
        std::optional<QString> sortLabel;
        const char *expected;
    };
    // Only a count of exactly 1 is singular, so 0 takes the plural. A y after a consonant becomes
    // "ies" as in "entries", while "day" just gains an s. The sort label is put in small letters.
    const Case cases[] = {
        {12, "document", QStringLiteral("Total"), "12 documents · sorted by total"},
        {1, "record", std::nullopt, "1 record"},
        {0, "document", std::nullopt, "0 documents"},
        {3, "entry", std::nullopt, "3 entries"},
        {2, "stock item", std::nullopt, "2 stock items"},
        {2, "day", std::nullopt, "2 days"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(acCountLine(c.count, QString::fromUtf8(c.noun), c.sortLabel), QString::fromUtf8(c.expected));
    }
}

TEST(AcTableLayout, FixedColumnsKeepTheirWidthAndFlexSharesTheRest)
{
    const std::vector<AcColumnLook> columns{{.flex = 1}, {.width = 100}, {.flex = 3}};
    // The fixed column takes 100 of the 500, and the other 400 is shared 1 to 3, giving 100 and
    // 300. The least width counts 56 for each unit of flex: 56 + 100 + 3 × 56 = 324.
    const std::vector<AcColumnSpan> spans = acColumnSpans(columns, 500);
    EXPECT_DOUBLE_EQ(spans[0].width, 100);
    EXPECT_DOUBLE_EQ(spans[1].left, 100);
    EXPECT_DOUBLE_EQ(spans[1].width, 100);
    EXPECT_DOUBLE_EQ(spans[2].width, 300);
    EXPECT_EQ(acTableMinimumWidth(columns), 56 + 100 + 168);
}

// A table on an accounting page of the application's stack.
class AcTableTest : public testing::Test
{
protected:
    AcTableTest()
    {
        navigator.resize(1280, 720);
        navigator.push(page, QStringLiteral("page"));
        // The layout installs itself on the page, which is how place() reaches it through
        // page->layout().
        new QVBoxLayout(page);
        navigator.show();
    }

    // Adding the table to the layout makes the page its parent. Events are processed so that
    // header and row rectangles are real before a test aims at them.
    template <typename Row>
    AcTable<Row> *place(AcTable<Row> *table)
    {
        page->layout()->addWidget(table);
        QCoreApplication::processEvents();
        return table;
    }

    static void clickHeader(AcTableView &table, int column)
    {
        QTest::mouseClick(table.header(), Qt::LeftButton, {}, table.headerCell(column).center());
    }

    // Counts rows as shown, so after a sort the same number can mean another row.
    static void hover(AcTableView &table, int shownRow)
    {
        QTest::mouseMove(table.body()->viewport(), table.rowRect(shownRow).center());
        QCoreApplication::processEvents();
    }

    tk::NavigatorKey key;
    tk::Navigator navigator{key, [](const QString &, const std::any &) -> QWidget * { return nullptr; }};
    QWidget *page = new QWidget;
};

TEST_F(AcTableTest, HeaderClicksSortAndTheSortOutlivesNewRows)
{
    auto *table = place(new AcTable<Line>(lineColumns(), {.noun = QStringLiteral("line")}));
    table->setRows(someLines());
    EXPECT_EQ(shownNames(*table), (QStringList{"b", "a", "c", "d"}));
    EXPECT_EQ(table->countLine(), "4 lines");

    clickHeader(*table, 1);
    EXPECT_EQ(shownNames(*table), (QStringList{"c", "b", "d", "a"}));
    EXPECT_EQ(table->countLine(), "4 lines · sorted by total");
    clickHeader(*table, 1);
    EXPECT_EQ(shownNames(*table), (QStringList{"d", "b", "c", "a"})) << "no total stays last";
    // The third click clears the sort, which brings back the given order and drops the sort column
    // from the count line.
    clickHeader(*table, 1);
    EXPECT_EQ(shownNames(*table), (QStringList{"b", "a", "c", "d"}));
    EXPECT_EQ(table->countLine(), "4 lines");
    clickHeader(*table, 1);
    EXPECT_EQ(table->sort(), (AcSort{1, true}));

    clickHeader(*table, 2);
    EXPECT_EQ(table->sort(), (AcSort{1, true})) << "a column without a sort key ignores clicks";

    // The ascending sort on Total is still in force, so y with 1 comes before x with 5.
    table->setRows({{"x", 5}, {"y", 1}});
    EXPECT_EQ(shownNames(*table), (QStringList{"y", "x"}));
    EXPECT_EQ(table->rows().front().name, "x") << "the page's list keeps its order";
}

// The tooltip the pointer brings up at `point` of `surface`; empty when none shows.
QString toolTipAt(QWidget *surface, QPoint point)
{
    // QToolTip may hide with a delay, and a tooltip left from the previous probe would be read as
    // the answer to this one.
    QToolTip::hideText();
    EXPECT_TRUE(oz::test::waitUntil([] { return !QToolTip::isVisible(); }, 2000)) << "the tooltip before goes";
    QHelpEvent help(QEvent::ToolTip, point, surface->mapToGlobal(point));
    QCoreApplication::sendEvent(surface, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(AcTableTest, ACellOrFooterCutWithAnEllipsisShowsItsWholeTextOnHover)
{
    // Narrow enough that the long name and the long footer text are cut, while "Gulf Print Co"
    // still fits.
    navigator.resize(420, 720);
    const QString longName = QStringLiteral("Al Noor Signage & Exhibition Contracting LLC");
    auto *table = place(new AcTable<Line>(lineColumns(), {.noun = QStringLiteral("line")}));
    table->setRows({{longName, 1}, {"Gulf Print Co", 2}});
    // The footer has one entry for each column, and nullopt leaves the Total column empty.
    table->setFooter(AcTableFooter{{AcCell::muted(QStringLiteral("Opening balance 12,450,000.00 brought forward from the year before")), std::nullopt, AcCell::text("x")}});
    QCoreApplication::processEvents();
    QWidget *viewport = table->body()->viewport();
    // Header, rows and footer share their column positions, so one x from the header serves all
    // three.
    const int nameX = table->headerCell(0).center().x();
    EXPECT_EQ(toolTipAt(viewport, {nameX, table->rowRect(0).center().y()}), longName);
    EXPECT_EQ(toolTipAt(viewport, {nameX, table->rowRect(1).center().y()}), "") << "a name that shows whole needs none";
    auto *footer = table->findChild<QWidget *>(QStringLiteral("acTableFooter"));
    ASSERT_TRUE(footer);
    EXPECT_EQ(toolTipAt(footer, {nameX, footer->height() / 2}), "Opening balance 12,450,000.00 brought forward from the year before");
    EXPECT_EQ(toolTipAt(footer, {table->headerCell(2).center().x(), footer->height() / 2}), "");
}

TEST_F(AcTableTest, ZebraCountsShownRowsAndHoverLightsOnlyARowThatOpens)
{
    std::vector<QString> opened;
    auto *tappable = place(new AcTable<Line>(lineColumns(), {.onTap = [&](const Line &line) { opened.push_back(line.name); }}));
    tappable->setRows(someLines());
    clickHeader(*tappable, 0);
    // Sorting by name moved "a" to the top, yet the stripes still begin plain and go to every
    // second shown row, since they follow the position and not the row's data.
    EXPECT_EQ(tappable->rowBackground(0), AcColors::surface());
    EXPECT_EQ(tappable->rowBackground(1), AcColors::zebra());
    hover(*tappable, 2);
    EXPECT_TRUE(tappable->isHighlighted(2));
    EXPECT_EQ(tappable->rowBackground(2), AcColors::blue50());
    QTest::mouseClick(tappable->body()->viewport(), Qt::LeftButton, {}, tappable->rowRect(2).center());
    EXPECT_EQ(opened, std::vector<QString>{"c"}) << "the row shown third after sorting by name";

    // Without onTap a row opens nothing, so the pointer must neither light it nor replace its
    // stripe.
    auto *still = place(new AcTable<Line>(lineColumns()));
    still->setRows(someLines());
    hover(*still, 1);
    EXPECT_FALSE(still->isHighlighted(1));
    EXPECT_EQ(still->rowBackground(1), AcColors::zebra());
}

TEST_F(AcTableTest, ARowStaysLitWhileItsMenuIsOpen)
{
    int voided = 0;
    auto *table = place(new AcTable<Line>(
        lineColumns(), {.actions = [&](const Line &) {
                            return std::vector<AcRowAction>{{.label = "Open"}, {.label = "Void", .onTap = [&] { ++voided; }, .destructive = true}};
                        }}));
    table->setRows(someLines());
    const QPoint at = table->rowRect(1).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->body()->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(table->body()->viewport(), &event);
    EXPECT_TRUE(table->isHighlighted(1)) << "lit without onTap while its menu is open";
    auto *menu = navigator.findChild<QWidget *>(QStringLiteral("acMenu"));
    ASSERT_NE(menu, nullptr);
    QList<QWidget *> entries;
    for (QWidget *entry : menu->findChildren<QWidget *>(QStringLiteral("acMenuEntry")))
        entries.append(entry);
    // The entries come in the order the actions were given, so index 1 is "Void", the one that has
    // a callback.
    ASSERT_EQ(entries.size(), 2);
    QTest::mouseClick(entries[1], Qt::LeftButton);
    EXPECT_EQ(voided, 1);
    // Choosing an entry ends the menu, and the row's light goes with it.
    EXPECT_FALSE(table->isHighlighted(1));
}

// A row menu fetched first: the list each right click waits for, answered by the test.
QCoro::Task<std::vector<AcRowAction>> awaitedRowMenu(tk::Future<std::vector<AcRowAction>> answer)
{
    // The future is taken by value, so the suspended coroutine holds its own copy; a reference
    // could outlive what it points to.
    co_return co_await answer;
}

TEST_F(AcTableTest, AMenuFetchedFirstOpensWhenItComesAndOnlyForTheNewestRightClick)
{
    // One completer for each right click, in click order, so asked[0] answers the first and
    // asked[1] the second, whichever is completed first.
    std::vector<tk::Completer<std::vector<AcRowAction>>> asked;
    std::vector<QString> askedFor;
    auto *table = place(new AcTable<Line>(lineColumns(), {.laterActions = [&](Line line) {
                                                               askedFor.push_back(line.name);
                                                               asked.emplace_back();
                                                               return awaitedRowMenu(asked.back().future());
                                                           }}));
    table->setRows(someLines());
    const auto rightClick = [table](int shownRow) {
        const QPoint at = table->rowRect(shownRow).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->body()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(table->body()->viewport(), &event);
    };
    const auto menu = [this] { return navigator.findChild<QWidget *>(QStringLiteral("acMenu")); };
    // Both requests are open at once before either is answered. The table is unsorted, so rows 0
    // and 2 are "b" and "c".
    rightClick(0);
    rightClick(2);
    ASSERT_EQ(askedFor, (std::vector<QString>{"b", "c"}));
    oz::test::runUntilIdle();
    EXPECT_EQ(menu(), nullptr) << "nothing opens before the list comes";
    // The older request is answered first, to show that its list is dropped even though no newer
    // list has come yet.
    asked[0].complete({{.label = "Stale"}});
    oz::test::runUntilIdle();
    EXPECT_EQ(menu(), nullptr) << "an older right click's list is dropped";
    asked[1].complete({{.label = "Open"}, {.label = "Receive goods"}});
    ASSERT_TRUE(oz::test::waitUntil([&] { return menu() != nullptr; }, 2000));
    EXPECT_EQ(menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).size(), 2);
    // The light is on the row of the newest click, the one whose menu has opened.
    EXPECT_TRUE(table->isHighlighted(2));
}

TEST_F(AcTableTest, ADimmedRowKeepsItsBackground)
{
    auto *table = place(new AcTable<Line>(lineColumns(), {.dimmed = [](const Line &line) { return line.inactive; }}));
    table->setRows({{"a", 1}, {"b", 2, true}});
    const QImage picture = table->body()->viewport()->grab().toImage();
    const QRect dimmed = table->rowRect(1);
    // The empty end of the last column, away from any text.
    const QPoint blank(dimmed.right() - 4, dimmed.top() + 4);
    // The grabbed picture is in device pixels, so the point is scaled by the pixel ratio. Row 1 is
    // a zebra row; fading the whole row, and not just its contents, would change this colour.
    EXPECT_EQ(picture.pixelColor(blank * picture.devicePixelRatio()).rgb(), AcColors::zebra().rgb());
}

TEST_F(AcTableTest, AShrinkWrappedTableIsAsTallAsItsRowsAndShowsNoCount)
{
    auto *table = place(new AcTable<Line>(lineColumns(), {.shrinkWrap = true}));
    table->setRows(someLines());
    EXPECT_FALSE(table->showsCountLine());
    // The height follows the rows exactly, with none added for a count line, and an empty list
    // takes it to zero.
    EXPECT_EQ(table->body()->height(), 4 * kAcTableRowHeight);
    table->setRows({});
    EXPECT_EQ(table->body()->height(), 0);
}

struct WidthCase {
    const char *name;
    int window;
    bool sideways;
    int frame; // when sideways
};

TEST_F(AcTableTest, OnAPhoneANarrowTableScrollsSidewaysAtItsLeastWidth)
{
    std::vector<AcColumn<Line>> six;
    for (int i = 0; i < 6; ++i)
        six.push_back({.label = QString::number(i), .cell = [](const Line &line) { return AcCell::text(line.name); }});
    auto *table = place(new AcTable<Line>(six));
    table->setRows(someLines());
    // 672 over six equal columns is 112 for each.
    EXPECT_EQ(table->minimumTableWidth(), 672);
    // At 600 the 672 do not fit, so the frame keeps its least width and scrolls inside the table.
    // At 800 they do, and the frame is stretched to the table's width instead.
    for (const WidthCase &c : {WidthCase{"phone_600", 600, true, 672}, WidthCase{"desktop_800", 800, false, 0}}) {
        SCOPED_TRACE(c.name);
        navigator.resize(c.window, 720);
        QCoreApplication::processEvents();
        EXPECT_EQ(table->scrollsSideways(), c.sideways);
        EXPECT_EQ(table->findChild<QWidget *>(QStringLiteral("acTableFrame"))->width(), c.sideways ? c.frame : table->width()) << "stretched to the table's width";
    }
}

TEST_F(AcTableTest, AScrollStepPaintsOnlyTheRowsInView)
{
    auto *table = place(new AcTable<Line>(lineColumns()));
    std::vector<Line> many;
    for (int i = 0; i < 10000; ++i)
        many.push_back({QString::number(i), i});
    table->setRows(std::move(many));
    // The first full paint happens before the counter is reset, so only the paint caused by the
    // scroll step is counted.
    table->body()->viewport()->repaint();
    // The 2 extra rows allow for one partly visible at the top and one at the bottom.
    const int inView = table->body()->viewport()->height() / kAcTableRowHeight + 2;
    table->resetPaintedRows();
    table->body()->verticalScrollBar()->setValue(kAcTableRowHeight * 3);
    table->body()->viewport()->repaint();
    // Without this lower bound a table that painted nothing would pass the check below.
    EXPECT_GT(table->paintedRows(), 0);
    EXPECT_LE(table->paintedRows(), inView);
}

} // namespace
} // namespace oz::accounting
