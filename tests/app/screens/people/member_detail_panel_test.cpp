// The member's side panel: what it says about access and who may change the role, copying the
// e-mail, closing, and rendering another member in place.
#include "components/toast/toast_manager.h"
#include "components/toast/toast_tone.h"
#include "screens/people/detail_row.h"
#include "screens/people/icon_btn.h"
#include "screens/people/member_detail_panel.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace oz::test {
namespace {

using namespace people;

// Puts a detail panel on screen for one member and one signed-in user, then reads back its rows,
// refusal note, tag and buttons. The panel reports through two callbacks that write into the
// fixture: closing raises a counter and editing a role appends the member's id. Tests send real
// clicks and then look at those records, so a button that wrongly reacts shows up as an extra
// entry. GoogleTest builds a new fixture for each test, so the records start out empty.
class MemberDetailPanelTest : public PeoplePartTest
{
protected:
    MemberDetailPanel *showPanel(const Member &member, std::optional<User> user)
    {
        // Both callbacks capture the fixture, so the panel may call them only while the test
        // object is alive.
        auto *panel = new MemberDetailPanel(member, std::move(user),
                                            {.close = [this] { ++closes; },
                                             .editRole = [this](const Member &edited) { edits << edited.id; }},
                                            ScreenTheme::current());
        return show(panel, QSize(MemberDetailPanel::kWidth, 640));
    }

    static std::vector<std::pair<QString, QString>> rowsOf(const MemberDetailPanel &panel)
    {
        // Rows come in the order of the panel's child objects, and tests pick them by position. A
        // new row placed before the last one shifts indexes such as rows[1] and rows[3].
        std::vector<std::pair<QString, QString>> rows;
        for (const DetailRow *row : panel.findChildren<DetailRow *>())
            rows.emplace_back(row->params().caption, row->shownValue());
        return rows;
    }

    static QString refusalOf(const MemberDetailPanel &panel)
    {
        // A panel without the note yields an empty string, which is how tests state that the role
        // may be changed.
        const auto *note = panel.findChild<QWidget *>(QStringLiteral("roleRefusal"));
        return note ? note->accessibleName() : QString();
    }

    int closes = 0;
    QStringList edits;
};

TEST_F(MemberDetailPanelTest, ItListsContactAndAccessAndLetsAManagerEditTheRole)
{
    // The task list holds a single id, 7. The panel shows how many ids there are, hence "1 open"
    // below.
    const Member designer = memberOf("m2", "bo Brand", "bo@print.example", "design", "2024-12-25T10:00:00Z", {7});
    // The role is capitalised on purpose: permission must not depend on its case.
    MemberDetailPanel *panel = showPanel(designer, signedInAs("Manager"));
    EXPECT_EQ(rowsOf(*panel), (std::vector<std::pair<QString, QString>>{{"Email", "bo@print.example"},
                                                                        {"Design department", "Design"},
                                                                        {"Joined", "December 25, 2024"},
                                                                        {"Assigned tasks", "1 open"}}));
    EXPECT_FALSE(panel->showsYouTag());
    EXPECT_EQ(refusalOf(*panel), QString());
    // Asserted first, because a click on a disabled button would only surface later as a missing
    // edit.
    ASSERT_TRUE(panel->editRoleButton()->isEnabled());
    QTest::mouseClick(panel->editRoleButton(), Qt::LeftButton);
    EXPECT_EQ(edits, QStringList{"m2"});
    auto *close = panel->findChild<RoleButton *>(QStringLiteral("closePanel"));
    ASSERT_TRUE(close);
    EXPECT_EQ(close->toolTip(), "Close panel");
    close->click();
    EXPECT_EQ(closes, 1);
}

TEST_F(MemberDetailPanelTest, ItSaysWhyTheRoleCannotBeChangedAndKeepsEditRoleInert)
{
    struct Case {
        Member member;
        User user;
        bool you;
        const char *refusal;
    };
    // The first user lacks the right role. The second has it but is looking at their own entry, so
    // the reason differs although the button is inert in both cases.
    const std::vector<Case> cases{
        {memberOf("m2", "Bo", "bo@print.example", "design"), signedInAs("design"), false,
         "Only admins and managers can change roles."},
        // The user's own entry, its e-mail stored in another case.
        {memberOf("m4", "Lee Lead", "Lead@Print.Example", "admin"), signedInAs("admin", "lead@print.example"), true,
         "You can\u2019t change your own role."},
    };
    for (const Case &c : cases) {
        MemberDetailPanel *panel = showPanel(c.member, c.user);
        EXPECT_EQ(panel->showsYouTag(), c.you) << c.refusal;
        EXPECT_EQ(refusalOf(*panel), c.refusal);
        EXPECT_FALSE(panel->editRoleButton()->isEnabled());
        QTest::mouseClick(panel->editRoleButton(), Qt::LeftButton);
        // The list is shared by both rounds of the loop and must still be empty after each.
        EXPECT_EQ(edits, QStringList{}) << c.refusal;
    }
}

TEST_F(MemberDetailPanelTest, AnUnknownRoleAndNoTasksReadTheirFallBacks)
{
    // "manager" is not in the role table, so the row gets the general caption "Role" and the label
    // is the stored role with a capital. No task ids are passed, which reads "None".
    MemberDetailPanel *panel = showPanel(memberOf("m3", "", "cy@print.example", "manager", "2025-03-07T11:00:00Z"),
                                         signedInAs("admin"));
    const auto rows = rowsOf(*panel);
    // Stops the test before the fixed indexes below could run past the end.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1], (std::pair<QString, QString>{"Role", "Manager"}));
    EXPECT_EQ(rows[3], (std::pair<QString, QString>{"Assigned tasks", "None"}));
    const auto detailRows = panel->findChildren<DetailRow *>();
    EXPECT_EQ(detailRows[1]->params().icon, AppIcon::Badge);
    EXPECT_EQ(detailRows[1]->params().iconColour, 0xFF64748Bu);
}

TEST_F(MemberDetailPanelTest, CopyingTheEmailPutsExactlyItOnTheClipboardAndSaysSo)
{
    MemberDetailPanel *panel = showPanel(memberOf("m9", "Al", "a@b.co", "viewer"), signedInAs("admin"));
    // Seeded with other text, so a click that copies nothing cannot pass on what the clipboard
    // already held.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const auto copies = panel->findChildren<RoleButton *>(QStringLiteral("copyValue"));
    ASSERT_EQ(copies.size(), 1) << "only the e-mail copies";
    EXPECT_EQ(copies.front()->toolTip(), "Copy");
    QTest::mouseClick(copies.front(), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a@b.co");
    // The next two checks dereference the current toast, so its absence has to end the test here.
    ASSERT_TRUE(ToastManager::instance().current());
    EXPECT_EQ(ToastManager::instance().current()->message, "Copied: a@b.co");
    EXPECT_EQ(ToastManager::instance().current()->color, toastColor(ToastTone::success));
}

TEST_F(MemberDetailPanelTest, RenderingAnotherMemberReplacesWhatItShows)
{
    MemberDetailPanel *panel = showPanel(memberOf("m2", "Bo", "bo@print.example", "design"), signedInAs("admin"));
    // The id stays the same while both roles swap: the member becomes an admin and the user drops
    // to design. The access row, the refusal and the button must all follow from this one call.
    panel->render(memberOf("m2", "Bo", "bo@print.example", "admin"), signedInAs("design"));
    // Read straight after render, with no events processed in between. A row left among the
    // children from the first render would be counted too and could take index 1.
    EXPECT_EQ(rowsOf(*panel)[1], (std::pair<QString, QString>{"Full access", "Admin"}));
    EXPECT_EQ(refusalOf(*panel), "Only admins and managers can change roles.");
    EXPECT_FALSE(panel->editRoleButton()->isEnabled());
    QTest::mouseClick(panel->editRoleButton(), Qt::LeftButton);
    EXPECT_EQ(edits, QStringList{});
}

} // namespace
} // namespace oz::test
