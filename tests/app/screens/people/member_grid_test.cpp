// The members grid: tiles at most 260 wide and 150 high in as many columns as fit, cards that
// report taps, and an edit button only on cards the signed-in user may change.
#include "screens/people/member_card_delegate.h"
#include "screens/people/member_grid.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"
#include "tests/support/wait_for.h"

#include <QMouseEvent>

namespace oz::test {
namespace {

using namespace people;

// Shows a grid of made-up members and checks where its cards lie, which of them offer an edit
// button, and how their looks survive a new order. Roles alternate by index, so a team of three is
// m0 admin, m1 design, m2 admin. The fixture's callbacks store the ids of tapped and edited
// members, and pointer input is sent to the viewport, since card rectangles are in its
// coordinates. Looks are animated, so tests wait for the animations before reading settled values.
std::vector<Member> teamOf(int count)
{
    std::vector<Member> members;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = "m" + QByteArray::number(i);
        const QByteArray email = "p" + QByteArray::number(i) + "@print.example";
        members.push_back(memberOf(id.constData(), "Printer Person", email.constData(), i % 2 ? "design" : "admin"));
    }
    return members;
}

class MemberGridTest : public PeoplePartTest
{
protected:
    MemberGrid *showGrid(int width, MemberGridInputs inputs)
    {
        auto *grid = new MemberGrid({.tap = [this](const Member &member) { taps << member.id; },
                                     .editRole = [this](const Member &member) { edits << member.id; }},
                                    ScreenTheme::current());
        // Rendered before it is shown, so the first layout already has its members; the events
        // processed below let that layout finish before a test asks for card rectangles.
        grid->render(std::move(inputs));
        show(grid, QSize(width, 700));
        QCoreApplication::processEvents();
        return grid;
    }

    QStringList taps;
    QStringList edits;
};

TEST_F(MemberGridTest, CardsAreAtMost260WideAnd150HighInAsManyColumnsAsFit)
{
    struct Case {
        int width;
        int columns;
    };
    // The expected count is the smallest that keeps tiles within 260. Taking 20 off both sides,
    // 960 leaves 920: three columns would be (920 - 28) / 3, about 297 wide, while four are (920 -
    // 42) / 4, about 219. At 300 one tile of exactly 260 fits.
    for (const Case c : {Case{1240, 5}, Case{960, 4}, Case{700, 3}, Case{420, 2}, Case{300, 1}}) {
        MemberGrid *grid = showGrid(c.width, {.members = teamOf(12), .signedIn = signedInAs("admin")});
        EXPECT_EQ(grid->columnCount(), c.columns) << c.width;
        const QRect first = grid->cardRect(0);
        EXPECT_LE(first.width(), MemberGrid::kMaxTileWidth) << c.width;
        EXPECT_EQ(first.height(), 150) << c.width;
        EXPECT_EQ(grid->viewport()->mapTo(grid, first.topLeft()), QPoint(20, 20)) << c.width;
        if (c.columns > 1) {
            // QRect::right() is the last pixel inside the card, so one more is taken off to get
            // the empty pixels between two cards.
            EXPECT_EQ(grid->cardRect(1).left() - first.right() - 1, 14) << c.width;
            EXPECT_EQ(grid->cardRect(1).top(), first.top());
        }
        // The card whose index equals the column count opens the second line; twelve members are
        // enough for that even with five columns.
        EXPECT_EQ(grid->cardRect(c.columns).top() - first.bottom() - 1, 14) << "the next line, " << c.width;
    }
}

TEST_F(MemberGridTest, OnlyCardsTheUserMayChangeHaveAnEditButton)
{
    // Signed in as a manager whose own card is the first one.
    std::vector<Member> members = teamOf(3);
    // Matches the signed-in user's address except for case, which makes m0 the user's own card.
    members[0].email = QStringLiteral("LEAD@print.example");
    MemberGrid *grid = showGrid(900, {.members = members, .signedIn = signedInAs("manager")});
    EXPECT_FALSE(grid->editButtonRect(0).has_value()) << "the user's own card";
    EXPECT_FALSE(grid->lookOf(members[0]).editable);
    EXPECT_TRUE(grid->lookOf(members[0]).own);
    ASSERT_TRUE(grid->editButtonRect(1).has_value());

    // At rest the button is transparent; hovered, it fades in and takes the tap.
    EXPECT_DOUBLE_EQ(grid->lookOf(members[1]).edit, 0.0);
    const QPoint edit = grid->editButtonRect(1)->center();
    // Sent straight to the viewport, so hovering does not depend on where the real cursor is.
    QMouseEvent move(QEvent::MouseMove, edit, grid->viewport()->mapToGlobal(edit), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(grid->viewport(), &move);
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*grid));
    EXPECT_DOUBLE_EQ(grid->lookOf(members[1]).edit, 1.0);
    EXPECT_TRUE(grid->lookOf(members[1]).editUnderPointer);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, edit);
    EXPECT_EQ(edits, QStringList{"m1"});
    // The edit button swallows the click; the card beneath must not report a tap as well.
    EXPECT_EQ(taps, QStringList{});

    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(0).center());
    // Two pixels in from the bottom left corner still belongs to the card.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cardRect(2).bottomLeft() + QPoint(2, -2));
    EXPECT_EQ(taps, (QStringList{"m0", "m2"}));
}

TEST_F(MemberGridTest, TheSelectedCardKeepsItsLookWhenTheListIsReordered)
{
    std::vector<Member> members = teamOf(4);
    MemberGrid *grid = showGrid(1100, {.members = members, .selected = members[1], .signedIn = signedInAs("admin")});
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*grid));
    // Turns m0, m1, m2, m3 into m2, m3, m0, m1, so the selected m1 moves from index 1 to index 3.
    std::rotate(members.begin(), members.begin() + 2, members.end());
    grid->render({.members = members, .selected = members[3], .signedIn = signedInAs("admin")});
    EXPECT_EQ(grid->memberModel()->rows()[3].id, "m1");
    // There is no wait after the second render. A look tied to the position, or one that faded in
    // afresh, would not read 1.0 here.
    EXPECT_DOUBLE_EQ(grid->lookOf(members[3]).selected, 1.0);
    EXPECT_DOUBLE_EQ(grid->lookOf(members[0]).selected, 0.0);
}

} // namespace
} // namespace oz::test
