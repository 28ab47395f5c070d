// The employees page over a loopback server: counts that stay while the list narrows, the
// untrimmed search, departments that differ in case, a filter whose department is gone, the
// empty and failed lists, the phone form at 700, the table's footer and rows, deleting an
// employee (taken and refused), and pictures of the page in both looks.
#include "components/role_button.h"
#include "core/models/current_user.h"
#include "providers/employee_provider.h"
#include "screens/people/confirm_panel.h"
#include "screens/people/directory_chip.h"
#include "screens/people/directory_frame.h"
#include "screens/people/directory_toolbar.h"
#include "screens/people/employee_department_picker.h"
#include "screens/people/employee_management_screen.h"
#include "screens/people/employee_table.h"
#include "screens/people/employee_table_footer.h"
#include "screens/people/employees_header.h"
#include "screens/people/table_heading.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;

// Tests of the employees page as a signed-in admin sees it. A test scripts the server's list
// answer with serve(), pushes the page with open(), drives it through its search field, department
// picker, headings and buttons, and then reads the outcome from the page's widgets and from the
// requests the server recorded. serve() has to come before open(), because opening waits for the
// first load to end. Changing the scripted answer later has no effect until something makes the
// page load again, such as invalidating employeesProvider, the retry button or a finished delete.
tk::Json screenEmployee(const char *id, const char *name, const char *email, const char *department, bool active = true)
{
    return {{"id", id},           {"name", name},     {"email", email},
            {"role", "Designer"}, {"department", department}, {"isActive", active}, {"createdAt", "2025-03-07T10:00:00Z"}};
}

// Wraps the list the way the page expects it, as {"success":true,"data":[...]}. The flag matters:
// the failure tests send success false with HTTP status 200 and the page treats that as a failed
// load.
QByteArray screenEnvelope(const tk::Json &employees)
{
    return QByteArray::fromStdString(tk::Json{{"success", true}, {"data", employees}}.dump());
}

// Ann (Design), Bob (design, inactive), Cy Ho (Tech) and Dee, whose e-mail holds a space.
tk::Json screenStaff()
{
    return tk::Json::array({screenEmployee("7", "Ann", "ann@print.example", "Design"),
                            screenEmployee("8", "Bob", "bob@print.example", "design", false),
                            screenEmployee("9", "Cy Ho", "cy@print.example", "Tech"),
                            screenEmployee("10", "Dee", "dee @print.example", "Sales")});
}

// Holds the window, navigator and scripted server for one test, with the page under test in
// `page`. The helpers that read the page dereference `page` unchecked, so open() must have run
// before them.
class EmployeeManagementScreenTest : public testing::Test
{
protected:
    EmployeeManagementScreenTest()
    {
        // The signed-in user is global state, so it is set before a page is built and cleared in
        // the destructor, which keeps it from leaking into the next test.
        CurrentUser::set(signedInAs("admin"));
        // 1280 is the wide form of the page. Tests of a narrower form resize the window again
        // themselves.
        fixture.window.resize(1280, 720);
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }
    ~EmployeeManagementScreenTest() override { CurrentUser::clear(); }

    FakeServer &server() { return fixture.transport.server; }

    // Scripts the answer for list requests from now on. Calling it again replaces the earlier
    // answer, which is how a test changes the staff between two loads.
    void serve(const tk::Json &employees)
    {
        server().route("GET", QStringLiteral("/api/employees"), ScriptedReply::json(200, screenEnvelope(employees)));
    }

    // Pushes a new page and waits until its body is no longer the loading table. The wait is an
    // EXPECT, so a timeout marks the test failed but still returns the page. Calling it a second
    // time points `page` at the newer page.
    EmployeeManagementScreen *open()
    {
        page = new EmployeeManagementScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("employees"));
        EXPECT_TRUE(oz::test::waitUntil([&] { return settled(); }, 5000));
        return page;
    }

    [[nodiscard]] bool settled() const
    {
        // The body is fetched anew on each call, since the page swaps it between loading, table,
        // empty and failed. The loading table is recognised by its class name as text: if that
        // class were renamed, this would report settled at once and open() would stop waiting.
        QWidget *body = page->frame()->body();
        return body && !body->inherits("oz::people::LoadingTable");
    }

    [[nodiscard]] int requestsTo(const QByteArray &method, const QString &path) const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.transport.server.requests())
            count += request.method == method && request.path == path ? 1 : 0;
        return count;
    }

    // Reads the counts as text in the order the chips are found below the toolbar, so the expected
    // lists in the tests depend on that order as well as on the numbers.
    [[nodiscard]] QStringList chipCounts() const
    {
        QStringList counts;
        for (DirectoryChip *chip : page->toolbar()->findChildren<DirectoryChip *>())
            counts << QString::number(chip->entry().count);
        return counts;
    }

    // Null while the body shows something other than the table, for instance the empty or failed
    // state.
    [[nodiscard]] EmployeeTable *table() const { return page->frame()->body()->findChild<EmployeeTable *>(); }
    // Takes the ids from the table's model in row order, so it reflects both filtering and
    // sorting. The result is empty when there is no table at all, so front() or back() on it needs
    // rows to be present.
    [[nodiscard]] QStringList shownIds() const
    {
        QStringList ids;
        if (EmployeeTable *shown = table())
            for (const EmployeeWithAttendance &employee : shown->employeeModel()->rows())
                ids << employee.id;
        return ids;
    }
    // Collects label texts from the body alone. A match therefore can't come from the header or
    // the toolbar.
    [[nodiscard]] QStringList bodyTexts() const
    {
        QStringList texts;
        for (const QLabel *label : page->frame()->body()->findChildren<QLabel *>())
            texts << label->text();
        return texts;
    }

    // Setting the text triggers the filter as typing would, and the event pass lets posted updates
    // finish before the caller reads the rows.
    void search(const QString &text)
    {
        page->toolbar()->searchField()->setText(text);
        QCoreApplication::processEvents();
    }
    // Takes the value stored with an entry, not its visible text: "tech" finds the entry for
    // "Tech". findData() gives the first entry with that value, or -1 when there is none, which
    // would leave the picker without a selection.
    void chooseDepartment(const QString &value)
    {
        EmployeeDepartmentPicker *picker = page->departmentPicker();
        picker->setCurrentIndex(picker->findData(value));
        QCoreApplication::processEvents();
    }

    ScreenFlowFixture fixture;
    // Null until open() is called.
    EmployeeManagementScreen *page = nullptr;
};

TEST_F(EmployeeManagementScreenTest, OnTheFirstVisitTheListIsAskedOnceAndFiltersNarrowItWithoutAskingAgain)
{
    serve(screenStaff());
    open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds().size() == 4; }, 5000));
    search(QStringLiteral("ann"));
    EXPECT_EQ(shownIds(), QStringList{"7"}) << "the filter narrows the list the page was handed";
    search(QString());
    EXPECT_EQ(shownIds().size(), 4);
    // Counted after both searches, so a request caused by typing or by clearing the field would
    // make it more than one.
    EXPECT_EQ(requestsTo("GET", QStringLiteral("/api/employees")), 1);
}

TEST_F(EmployeeManagementScreenTest, CountsStayWhileSearchOrDepartmentNarrowsAndASpaceIsSearchedAsTyped)
{
    serve(screenStaff());
    open();
    // Four employees in all, three active, and Bob as the one inactive.
    EXPECT_EQ(chipCounts(), QStringList({"4", "3", "1"}));
    // A trimmed search would turn this into an empty one and all four rows would stay.
    search(QStringLiteral(" "));
    EXPECT_EQ(shownIds(), QStringList({"9", "10"})); // "Cy Ho" and "dee @print.example"
    EXPECT_EQ(chipCounts(), QStringList({"4", "3", "1"}));
    // Clears the search first, so that the next rows result from the department alone.
    search({});
    chooseDepartment(QStringLiteral("tech"));
    EXPECT_EQ(shownIds(), QStringList({"9"}));
    EXPECT_EQ(chipCounts(), QStringList({"4", "3", "1"}));
    // With a filter on, the footer sets the shown rows against the whole list: one of four.
    EXPECT_EQ(shownLabel(page->frame()->body(), "employeeFooterText"), QStringLiteral("Showing 1 of 4"));
}

TEST_F(EmployeeManagementScreenTest, DepartmentsDifferingInCaseShareAValueAndSelectTheSameEmployees)
{
    serve(screenStaff());
    open();
    EmployeeDepartmentPicker *picker = page->departmentPicker();
    QStringList values;
    for (int i = 0; i < picker->count(); ++i)
        values << picker->itemData(i).toString();
    // "Design" and "design" remain two entries in the picker, but both carry the lower-case value,
    // so it occurs twice.
    EXPECT_EQ(values.count(QStringLiteral("design")), 2);
    EXPECT_EQ(picker->itemText(0), QStringLiteral("All departments"));
    // Picks the first of the two entries. As they share a value, the choice covers Ann and Bob
    // alike.
    chooseDepartment(QStringLiteral("design"));
    EXPECT_EQ(shownIds(), QStringList({"7", "8"}));
}

TEST_F(EmployeeManagementScreenTest, AFilterWhoseDepartmentEmptiedFallsBackInThePickerAndOffersClearFilters)
{
    serve(screenStaff());
    open();
    chooseDepartment(QStringLiteral("tech"));
    // Cy Ho moves from Tech to Design, so the chosen department no longer has anyone in it.
    serve(tk::Json::array({screenEmployee("7", "Ann", "ann@print.example", "Design"),
                           screenEmployee("9", "Cy Ho", "cy@print.example", "Design")}));
    // Makes the provider load again. Without this the page would go on showing the list it already
    // holds.
    fixture.container.invalidate(employeesProvider);
    ASSERT_TRUE(oz::test::waitUntil([&] { return bodyTexts().contains(QStringLiteral("No matching employees")); }, 5000));
    EXPECT_EQ(page->departmentPicker()->currentText(), QStringLiteral("All departments"));
    // The fallback is in the picker's display alone. The filter itself still holds "tech", which
    // is why no row matches and the page has to offer a way to clear it.
    EXPECT_EQ(page->filters().department, QStringLiteral("tech"));
    auto *clear = page->frame()->body()->findChild<QAbstractButton *>(QStringLiteral("clearFilters"));
    ASSERT_NE(clear, nullptr);
    clear->click();
    // Both employees of the second answer come back once the filter is dropped.
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds().size() == 2; }, 2000));
    EXPECT_FALSE(page->isFiltered());
}

TEST_F(EmployeeManagementScreenTest, NoEmployeesAtAllReadsNoEmployeesYetUnderAFilterAndShowsNoPill)
{
    serve(tk::Json::array());
    open();
    // The filter is set on purpose: an empty staff list must read "No employees yet" even then,
    // not "No matching employees".
    search(QStringLiteral("zed"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return bodyTexts().contains(QStringLiteral("No employees yet")); }, 2000));
    EXPECT_EQ(page->frame()->header()->findChild<CountPill *>(), nullptr);
}

TEST_F(EmployeeManagementScreenTest, AWindow700WideTakesTheTwoRowToolbarAndIconButtons)
{
    serve(screenStaff());
    // Resized before the page is opened, so it is laid out at this width from the start.
    fixture.window.resize(700, 720);
    open();
    // The narrow form drops the button's text, and the tool tip checked next carries the words
    // instead.
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->frame()->header()->findChild<RoleButton *>("addEmployee")->text().isEmpty(); }, 2000));
    EXPECT_EQ(page->frame()->header()->findChild<RoleButton *>("addEmployee")->toolTip(), QStringLiteral("Add employee"));
    EXPECT_GT(page->toolbar()->height(), DirectoryToolbar::kWideHeight);
    // The two rows are proved by position: the search field ends above the first chip. mapTo()
    // converts the chip's corner to toolbar coordinates, which is needed if the chip sits inside
    // another widget.
    EXPECT_LT(page->toolbar()->searchField()->geometry().bottom(), page->toolbar()->findChildren<DirectoryChip *>().front()->mapTo(page->toolbar(), QPoint()).y());
}

TEST_F(EmployeeManagementScreenTest, TableRowsHeadingsAndSortByStatus)
{
    tk::Json staff = screenStaff();
    // A fifth employee without name, e-mail or department, to show that blank fields still make a
    // row and how they sort.
    staff.push_back(screenEmployee("11", "", "", ""));
    serve(staff);
    open();
    EmployeeTable *shown = table();
    ASSERT_NE(shown, nullptr);
    QStringList headings;
    for (const TableHeading::Heading &heading : shown->heading()->headings())
        headings << heading.text;
    EXPECT_EQ(headings, QStringList({"EMPLOYEE", "DEPARTMENT", "ROLE", "STATUS", "TODAY", "THIS WEEK", ""}));
    EXPECT_EQ(shownIds().front(), QStringLiteral("11")); // the empty name sorts first
    // Sorts as a user would, with a click in the middle of the heading's cell. A text that matches
    // no heading clicks nothing, and the wait that follows would then fail.
    const auto sortBy = [&](const QString &text) {
        for (const TableHeading::Heading &heading : shown->heading()->headings())
            if (heading.text == text)
                QTest::mouseClick(shown->heading()->viewport(), Qt::LeftButton, {}, heading.cell.center());
        QCoreApplication::processEvents();
    };
    // The first click sorts ascending and puts the inactive Bob first. The second reverses the
    // order and puts him last.
    sortBy(QStringLiteral("STATUS"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds().front() == QLatin1String("8"); }, 2000));
    sortBy(QStringLiteral("STATUS"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return shownIds().back() == QLatin1String("8"); }, 2000));
    // With no filter on, the footer gives the plain total instead of "Showing 1 of 4".
    EXPECT_EQ(shownLabel(page->frame()->body(), "employeeFooterText"), QStringLiteral("5 employees"));
}

TEST_F(EmployeeManagementScreenTest, AFailedLoadShowsTheFailureAndRetryAsksAgain)
{
    // The HTTP status is 200, so the failure comes from the success flag in the body.
    server().route("GET", QStringLiteral("/api/employees"), ScriptedReply::json(200, R"({"success":false})"));
    open();
    ASSERT_TRUE(oz::test::waitUntil([&] { return bodyTexts().contains(QStringLiteral("Failed to load employees")); }, 5000));
    EXPECT_TRUE(bodyTexts().contains(QStringLiteral("Exception: Failed to fetch employees"))) << bodyTexts().join('|').toStdString();
    // The count is taken just before the click and compared with "greater than", so the check
    // doesn't depend on how many requests the failed load made.
    const int before = requestsTo("GET", QStringLiteral("/api/employees"));
    page->frame()->body()->findChild<QAbstractButton *>(QStringLiteral("retryButton"))->click();
    EXPECT_TRUE(oz::test::waitUntil([&] { return requestsTo("GET", QStringLiteral("/api/employees")) > before; }, 5000));
}

TEST_F(EmployeeManagementScreenTest, DeletingAsksFirstThenDeletesAndReloadsOrKeepsTheRowOnARefusal)
{
    serve(screenStaff());
    open();
    // A copy, not a reference, because the test uses Ann again after the list may have changed.
    // She is the first row as the table starts out sorted by name.
    const EmployeeWithAttendance ann = table()->employeeModel()->rows().front();
    ASSERT_EQ(ann.id, QStringLiteral("7"));

    // The first attempt is refused with a 500, so the row has to survive it.
    server().route("DELETE", QStringLiteral("/api/employees/7"), ScriptedReply::json(500, R"({"message":"in use"})"));
    page->showDeleteConfirmation(ann);
    ConfirmPanel *panel = nullptr;
    // The panel is searched for under the window, not under the page, and the wait stores it in
    // `panel` as soon as it turns up.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (panel = fixture.window.findChild<ConfirmPanel *>()) != nullptr; }, 2000));
    EXPECT_EQ(panel->findChild<QLabel *>(QStringLiteral("confirmMessage"))->text(),
              QStringLiteral("Are you sure you want to delete Ann? This action cannot be undone."));
    panel->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast().startsWith(QStringLiteral("Error: ")); }, 5000));
    EXPECT_TRUE(shownIds().contains(QStringLiteral("7")));

    const int loads = requestsTo("GET", QStringLiteral("/api/employees"));
    server().route("DELETE", QStringLiteral("/api/employees/7"), ScriptedReply::json(200, R"({"success":true})"));
    // The shorter list is scripted before the second delete, so the reload that follows a
    // successful delete already receives it.
    serve(tk::Json::array({screenEmployee("9", "Cy Ho", "cy@print.example", "Tech")}));
    // Carries out pending deleteLater() calls. A first panel still waiting for its deletion could
    // otherwise be found in place of the new one, and the click would go to the wrong panel.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    page->showDeleteConfirmation(ann);
    ASSERT_TRUE(oz::test::waitUntil([&] { return (panel = fixture.window.findChild<ConfirmPanel *>()) != nullptr; }, 2000));
    panel->confirmButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return ScreenFlowFixture::toast() == QLatin1String("Deleted Ann"); }, 5000));
    // One refused request and one accepted.
    EXPECT_EQ(requestsTo("DELETE", QStringLiteral("/api/employees/7")), 2);
    EXPECT_TRUE(oz::test::waitUntil([&] { return shownIds() == QStringList({"9"}); }, 5000));
    // The row disappears because the list was fetched again, which this higher count shows.
    EXPECT_GT(requestsTo("GET", QStringLiteral("/api/employees")), loads);
}

TEST_F(EmployeeManagementScreenTest, PicturesOfThePageWideNarrowEmptyFailedAndConfirming)
{
    for (const bool dark : {false, true}) {
        // Lasts for one pass of the loop, so all five pictures of a pass share a look.
        PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The good answer must be scripted before the invalidation below, or the reload would
        // fetch the previous pass's failure again.
        serve(screenStaff());
        fixture.container.invalidate(employeesProvider); // the last look left a failure
        fixture.window.resize(1280, 720);
        open();
        // open() is satisfied by a failed body too, so the table is waited for separately before
        // its first row is used.
        ASSERT_TRUE(oz::test::waitUntil([&] { return table() != nullptr; }, 5000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employees_table_") + suffix).isEmpty());
        page->showDeleteConfirmation(table()->employeeModel()->rows().front());
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.window.findChild<ConfirmPanel *>() != nullptr; }, 2000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employees_delete_") + suffix).isEmpty());
        // Closes the confirmation, leaving the employees page on top for the narrow picture.
        fixture.navigator->pop();
        fixture.window.resize(390, 720);
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employees_390_") + suffix).isEmpty());
        // Goes back to the wide form, so the empty and failed pictures are not taken at 390.
        fixture.window.resize(1280, 720);
        search(QStringLiteral("nobody"));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employees_empty_") + suffix).isEmpty());
        server().route("GET", QStringLiteral("/api/employees"), ScriptedReply::json(200, R"({"success":false})"));
        fixture.container.invalidate(employeesProvider);
        ASSERT_TRUE(oz::test::waitUntil([&] { return bodyTexts().contains(QStringLiteral("Failed to load employees")); }, 5000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employees_error_") + suffix).isEmpty());
        // Takes the page itself off, so the next pass opens a new one. `page` must not be used
        // between here and the next open().
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace oz::test
