/*
 * Checks what the admin screen offers at phone width, first through plain functions over project
 * rows and then in a running shell. The rule tests call the picker, title and More page functions
 * directly and need no window. The shell test is one continuous session: each step starts from the
 * tab, project and sheet the step before left, so its steps can't be reordered freely. Its
 * pictures are only checked for a non-empty result.
 */
#include "screens/admin_desktop/admin_phone_layout.h"

#include "components/phone_kit/mobile_tab_page.h"
#include "components/phone_kit/mobile_tab_shell.h"
#include "tests/app/screens/flows/admin_shell_fixture.h"
#include "tests/support/snapshot.h"

#include <QPushButton>
#include <QToolButton>

namespace oz::test {
namespace {

// findChildren walks the object tree, so the labels come in the order of the buttons among their
// siblings, and a moved tab changes the list.
QStringList phoneTabLabels(const MobileTabShell &shell)
{
    QStringList labels;
    for (const QToolButton *tab : shell.findChildren<QToolButton *>(QStringLiteral("mobileTab")))
        labels << tab->text();
    return labels;
}

std::vector<ProjectRow> phoneLayoutProjects()
{
    std::vector<ProjectRow> rows;
    for (const auto &[id, name] : {std::pair{"p1", "Shop front"}, std::pair{"p2", "Fleet wraps"}, std::pair{"p3", "Menu boards"}})
        rows.push_back(makeProjectRow(Project::fromJson(projectJson(id, name))));
    return rows;
}

TEST(AdminPhoneLayoutRules, ThePickerListsAllThenPinnedThenTheRest)
{
    // Of p1, p2 and p3 the last is pinned and the middle one selected. Pinning moves p3 to the
    // front, while selecting p2 leaves it in its place.
    const std::vector<SheetOption<QString>> options =
        phoneProjectOptions(phoneLayoutProjects(), QStringList{QStringLiteral("p3")}, QStringLiteral("p2"));
    QStringList order;
    // The star puts order and selection in one list, so a second selected option would fail the
    // comparison too.
    for (const SheetOption<QString> &option : options)
        order << option.value + (option.selected ? QStringLiteral("*") : QString());
    EXPECT_EQ(order, (QStringList{"__all__", "p3", "p1", "p2*"}));
    EXPECT_TRUE(phoneProjectOptions({}, {}, std::nullopt).front().selected) << "all projects is marked when none is selected";

    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), QStringLiteral("p2")), "Fleet wraps");
    // An id that matches no row gets the same title as no selection.
    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), QStringLiteral("gone")), "Tasks");
    EXPECT_EQ(phoneTasksTitle(phoneLayoutProjects(), std::nullopt), "Tasks");
}

TEST(AdminPhoneLayoutRules, TheMorePageHasFinanceForAdministratorsOnly)
{
    const auto titles = [](bool admin) {
        QStringList found;
        for (const MobileListSection &section : phoneMoreSections(admin, {})) {
            QStringList items;
            for (const MobileListItem &item : section.items)
                items << item.label;
            found << section.title.value_or(QString()) + QStringLiteral(": ") + items.join(QStringLiteral(", "));
        }
        return found;
    };
    EXPECT_EQ(titles(true), (QStringList{"Operations: Printers, Materials", "Finance: Accounts", "People: Employees, Attendance, Team",
                                         "Business: Clients", "Workspace: Settings"}));
    // Only the Finance section drops out; the other four keep their items and their order.
    EXPECT_EQ(titles(false), (QStringList{"Operations: Printers, Materials", "People: Employees, Attendance, Team", "Business: Clients",
                                          "Workspace: Settings"}));
}

TEST_F(AdminShellTest, AtPhoneWidthTheShellShowsFourTabsOverItsState)
{
    AdminDesktopDashboardScreen *shell = open();
    ASSERT_TRUE(shell);
    resizeWindow(390, 844);
    MobileTabShell *tabs = shell->phoneLayout()->tabShell();
    EXPECT_EQ(phoneTabLabels(*tabs), (QStringList{"Overview", "Tasks", "Projects", "More"}));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/overview_light")).isEmpty());

    shell->selectPhoneTab(1);
    EXPECT_EQ(tabs->index(), 1);
    EXPECT_EQ(shell->phoneLayout()->tasksTitle(), "Tasks");
    shell->onProjectSelected(QStringLiteral("p2"));
    EXPECT_EQ(static_cast<MobileTabPage *>(tabs->page(1))->title(), "Fleet wraps");

    shell->phoneLayout()->pickProject();
    // Reads the option labels from a property of each button, searching from the navigator down.
    // It is called afresh on each poll because the buttons may appear late.
    const auto labels = [this] {
        QStringList found;
        for (const QPushButton *button : fixture.navigator->findChildren<QPushButton *>(QStringLiteral("optionAction")))
            found << button->property("optionLabel").toString();
        return found;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !labels().isEmpty(); }, 2000));
    EXPECT_EQ(labels(), (QStringList{"All projects", "Shop front", "Fleet wraps"}));
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/project_picker_light")).isEmpty());
    // The first button is "All projects", as the list compared above has just shown. Choosing it
    // empties selectedProjectId instead of storing an id.
    fixture.navigator->findChildren<QPushButton *>(QStringLiteral("optionAction")).front()->click();
    EXPECT_TRUE(QTest::qWaitFor([shell] { return !shell->state().selectedProjectId.has_value(); }, 2000)) << "all projects";
    EXPECT_EQ(static_cast<MobileTabPage *>(tabs->page(1))->title(), "Tasks");

    shell->selectPhoneTab(3);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/more_light")).isEmpty());
    // A false result does not mean that nothing happened: the shell has moved from tab 3 to tab 0.
    EXPECT_FALSE(tabs->requestBack());
    EXPECT_EQ(shell->state().phoneTab, 0) << "back on another tab shows the first";

    setPlatformDark(true);
    // The step back left tab 0 showing, so More is selected again for the dark picture.
    shell->selectPhoneTab(3);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("phone/more_dark")).isEmpty());
}

} // namespace
} // namespace oz::test
