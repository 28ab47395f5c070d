// The clients table and grid: the columns by the table's own width and the edit slot by the
// window's, what the cells read for blank fields, the initials, the edit button shown while a
// row is selected, and taps and edits on rows and cards.
#include "screens/people/client_card_delegate.h"
#include "screens/people/client_format.h"
#include "screens/people/client_grid.h"
#include "screens/people/client_row_delegate.h"
#include "screens/people/client_table.h"
#include "screens/people/people_format.h"
#include "screens/people/table_heading.h"
#include "tests/app/screens/people/client_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"
#include "tests/support/wait_for.h"

#include <QMouseEvent>

namespace oz::test {
namespace {

using namespace people;

// Records sorts, taps and edits in separate lists, so a test can tell that a click set off one
// action and not another as well.
class ClientTableTest : public PeoplePartTest
{
protected:
    // Table and grid take the same pair of actions, so both report into the same lists.
    ClientViewActions actions()
    {
        return {.tap = [this](const Company &company) { taps << company.id; },
                .edit = [this](const Company &company) { edits << company.id; }};
    }

    // Renders the inputs before the table is shown, so its first layout already has the rows.
    ClientTable *showTable(int width, ClientTableInputs inputs)
    {
        auto *table = new ClientTable([this](SortField field) { sorts << field; }, actions(), ScreenTheme::current());
        table->render(std::move(inputs));
        return show(table, QSize(width, 600));
    }

    // The edit column's heading has no text and comes out as an empty string, which the tests use
    // as the sign of that column.
    static QStringList headingTexts(const ClientTable &table)
    {
        QStringList texts;
        for (const TableHeading::Heading &heading : table.heading()->headings())
            texts << heading.text;
        return texts;
    }

    // Sends the move straight to the viewport, where an item view handles its mouse events, so
    // hovering does not depend on where the real pointer is.
    static void hover(QAbstractItemView &view, QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, view.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &move);
    }

    QList<SortField> sorts;
    QStringList taps;
    QStringList edits;
};

TEST_F(ClientTableTest, TheColumnsFollowTheTablesWidthStrictlyAndTheEditSlotTheWindows)
{
    struct Case {
        int tableWidth;
        int windowWidth;
        QStringList headings;
    };
    // Cases come in pairs around each limit. A table wider than 640 gains the contact, wider than
    // 820 the industry and wider than 960 the date; at exactly 640 the contact is still missing.
    // The last two rows do the same for the window: the edit slot is there at 701 and gone at 700.
    const std::vector<Case> cases{
        {640, 1280, {"CLIENT", "STATUS", ""}},
        {641, 1280, {"CLIENT", "CONTACT", "STATUS", ""}},
        {820, 1280, {"CLIENT", "CONTACT", "STATUS", ""}},
        {821, 1280, {"CLIENT", "CONTACT", "INDUSTRY", "STATUS", ""}},
        {960, 1280, {"CLIENT", "CONTACT", "INDUSTRY", "STATUS", ""}},
        {961, 1280, {"CLIENT", "CONTACT", "INDUSTRY", "STATUS", "ADDED", ""}},
        {701, 701, {"CLIENT", "CONTACT", "STATUS", ""}},
        {700, 700, {"CLIENT", "CONTACT", "STATUS"}},
    };
    for (const Case &c : cases) {
        // The window is sized before the table is built, because the edit slot depends on the
        // window's width and not on the table's.
        resizeWindow(c.windowWidth, 720);
        ClientTable *table = showTable(c.tableWidth, {.companies = someClients()});
        EXPECT_EQ(headingTexts(*table), c.headings) << c.tableWidth << " in " << c.windowWidth;
        // The heading and the button's rectangle must agree: a slot without a heading, or the
        // reverse, fails here.
        EXPECT_EQ(table->editButtonRect(0).has_value(), c.headings.contains(QString())) << c.tableWidth << " in " << c.windowWidth;
        // Takes this case's table off the navigator before the next one is shown.
        fixture.navigator->pop();
    }
}

TEST_F(ClientTableTest, TheHeadingsSortByNameAndDateAddedOnly)
{
    ClientTable *table = showTable(1000, {.companies = someClients(), .sortField = SortField::joined, .ascending = false});
    EXPECT_EQ(table->heading()->sortField(), SortField::joined);
    // At 1000 wide the table has all six headings, and each is clicked once. Two of them report a
    // sort, the client's name and the date added, whose field is called joined.
    for (const TableHeading::Heading &heading : table->heading()->headings())
        QTest::mouseClick(table->heading()->viewport(), Qt::LeftButton, {}, heading.cell.center());
    EXPECT_EQ(sorts, (QList<SortField>{SortField::name, SortField::joined}));
}

TEST_F(ClientTableTest, ARowTapsAndItsEditButtonShowsWhileSelectedAndEdits)
{
    const std::vector<Company> clients = someClients();
    ClientTable *table = showTable(1000, {.companies = clients, .selected = clients[1]});
    // The edit button's visibility is animated, so it is exactly 1.0 or 0.0 once the animations
    // have ended.
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
    EXPECT_DOUBLE_EQ(table->lookOf(clients[1]).edit, 1.0) << "selected, with the pointer elsewhere";
    EXPECT_DOUBLE_EQ(table->lookOf(clients[0]).edit, 0.0);
    // Takes the height from the first row and an x near the left edge, well away from the edit
    // button.
    const QPoint onRow(60, table->visualRect(table->companyModel()->index(0)).center().y());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, onRow);
    const QRect edit = *table->editButtonRect(1);
    hover(*table, edit.center());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, edit.center());
    // One entry in each list: the click on the edit button did not count as a tap on its row too.
    EXPECT_EQ(taps, QStringList{"c1"});
    EXPECT_EQ(edits, QStringList{"c2"}) << "an inactive client stays editable";
}

TEST_F(ClientTableTest, TheGridTapsCardsAndEditsThroughTheirButtons)
{
    const std::vector<Company> clients = someClients();
    auto *grid = show(new ClientGrid(actions(), ScreenTheme::current()), QSize(1000, 600));
    grid->render({.companies = clients, .selected = clients[2]});
    // Here the inputs are rendered after the grid is shown, so its events are handled before the
    // layout is measured.
    QCoreApplication::processEvents();
    // 1000 / 280 is about 3.6, so it takes four columns to keep the cards within the limit.
    EXPECT_EQ(grid->columnCount(), 4) << "cards at most 280 wide";
    EXPECT_LE(grid->cardRect(0).width(), ClientGrid::kMaxTileWidth);
    EXPECT_EQ(grid->cardRect(0).height(), ClientGrid::kTileHeight);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(3).center());
    const QRect edit = *grid->editButtonRect(0);
    hover(*grid, edit.center());
    // The selected client is the third, so the first card's button can reach 1.0 through hovering
    // alone.
    ASSERT_TRUE(oz::test::waitUntil([&] { return grid->lookOf(clients[0]).edit == 1.0; }, 2000));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, edit.center());
    EXPECT_EQ(taps, QStringList{"c4"});
    EXPECT_EQ(edits, QStringList{"c1"});
}

TEST(ClientCellTexts, BlankFieldsCountAsAbsent)
{
    // A fixed id and name, so that the contact fields under test are the one difference between
    // companies.
    const auto with = [](tk::Json fields) { return companyOf("c", "Name", std::move(fields)); };
    EXPECT_EQ(contactLines(with({{"contactName", "  "}, {"phone", " "}})), QStringList{}) << "the cell reads a dash";
    EXPECT_EQ(contactLines(with({{"phone", " 555 0100 "}})), QStringList{"555 0100"});
    EXPECT_EQ(contactLines(with({{"contactName", "Ana"}, {"phone", "555"}})), (QStringList{"Ana", "555"}));
    EXPECT_EQ(cardContactLine(with({{"email", "   "}})), "No contact");
    EXPECT_EQ(cardContactLine(with({{"email", "a@b.example"}})), "a@b.example");
    // The contact's name comes before the email when both are there.
    EXPECT_EQ(cardContactLine(with({{"email", "a@b.example"}, {"contactName", "Ana"}})), "Ana");
    // White space of any kind counts as no value; otherwise the text is returned without its outer
    // blanks.
    EXPECT_EQ(val(std::optional<QString>(QStringLiteral(" \t "))), std::nullopt);
    EXPECT_EQ(val(std::optional<QString>(QStringLiteral(" Retail "))), "Retail");
}

TEST(ClientCellTexts, InitialsTakeTheFirstTwoWordsUpperCased)
{
    // The double space does not count as an empty word and the third word is ignored, which gives
    // "NS". A single word gives one letter, and a name of blanks falls back to a question mark.
    EXPECT_EQ(initials(QStringLiteral("north  star signs")), "NS");
    EXPECT_EQ(initials(QStringLiteral("acme")), "A");
    EXPECT_EQ(initials(QStringLiteral("   ")), "?");
}

} // namespace
} // namespace oz::test
