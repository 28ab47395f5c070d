// The attendance desk over a loopback server: polling at opening and every 15 seconds of the
// fake clock (nothing sent while a load runs, nothing after the page goes), the error state
// until a poll succeeds, the counts and the bands, the figures the rows write, the toasts of a
// refused check-in, the narrow table, the details panel following its employee's record, and
// pictures in both looks.
#include "components/toast/app_toast.h"
#include "components/toast/toast_manager.h"
#include "core/api/intercepted_http_client.h"
#include "core/api/response_status.h"
#include "core/app_routes/root_key_providers.h"
#include "notifiers/attendance_failure_text.h"
#include "providers/attendance_provider.h"
#include "screens/people/attendance_busy_mark.h"
#include "screens/people/attendance_desk_rules.h"
#include "screens/people/attendance_details_panel.h"
#include "screens/people/attendance_header.h"
#include "screens/people/attendance_table.h"
#include "screens/people/check_in_out_button.h"
#include "screens/people/directory_frame.h"
#include "screens/people/directory_toolbar.h"
#include "screens/people/loading_table.h"
#include "screens/people/receptionist_dashboard.h"
#include "states/attendance_keys.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/state/provider_container.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using namespace people;
using std::chrono::minutes;

// Used both to count the polls among the recorded requests and to script their replies.
const QString kStatusPath = QStringLiteral("/api/attendance/employees/status");

// Wraps entries in the reply's envelope. They are spliced in as they stand, so they must already
// be JSON objects separated by commas.
QByteArray deskStatuses(const QByteArray &entries)
{
    return R"({"success":true,"data":[)" + entries + "]}";
}

// Each employee brings a case: Ada is in, with overtime and a break violation; Bo is out, with two
// alerts; Cy has an empty department and is inactive; Di is in, with no hours given. The counts,
// bands and row numbers in the tests below follow from this list.
const QByteArray kDesk = deskStatuses(
    R"({"id":"e1","name":"Ada Lovelace","role":"Designer","department":"Design","isCheckedIn":true,"totalWorkedToday":{"inMinutes":65},)"
    R"("breakMinutesTaken":10,"breakMinutesRequired":30,"breakViolation":true,"weeklyHoursWorked":42.5,"weeklyOvertimeHours":2.5},)"
    R"({"id":"e2","name":"Bo Chen","department":"Print","isCheckedIn":false,"hasFlags":true,"alerts":["Missed break","Late"]},)"
    R"({"id":"e3","name":"Cy Dee","department":"","isCheckedIn":false,"isActive":false},)"
    R"({"id":"e4","name":"Di Eve","department":"Print","isCheckedIn":true})");

// The server's answer to a check-out, with the completed shift nested under data. Only the
// employee's id varies.
QByteArray deskShift(const char *employeeId)
{
    return QByteArray(R"({"success":true,"data":{"shift":{"id":"s1","employeeId":")") + employeeId +
           R"(","date":"2026-12-18T00:00:00.000Z","checkInTime":"2026-12-18T08:00:00.000Z","shiftDurationMinutes":60,"workMinutes":60,)"
           R"("recordedBreakMinutes":0,"policyBreakMinutes":0,"status":"completed",)"
           R"("createdAt":"2026-12-18T08:00:00.000Z","updatedAt":"2026-12-18T09:00:00.000Z"}}})";
}

// Fills the fields that the counts and bands depend on and leaves the others at their defaults.
EmployeeStatusInfo deskRecord(const char *id, const char *name, const char *department, bool in)
{
    return {.id = QString::fromLatin1(id), .name = QString::fromLatin1(name), .department = QString::fromLatin1(department), .isCheckedIn = in};
}

// Runs the real page, navigator and notifier against a scripted server. Two kinds of time meet
// here: polls and animations follow the fake clock, which moves only by advance(), while replies
// take real time and are waited for. A test therefore advances the clock first and then waits for
// the server.
class ReceptionistDashboardTest : public testing::Test
{
protected:
    // Puts a blank page under the desk, so that leaving the desk has a page to go back to. The
    // toasts are given the same navigator key, which is how they find this window.
    ReceptionistDashboardTest() : clock(QDateTime(QDate(2026, 12, 18), QTime(9, 0)))
    {
        navigator = new tk::Navigator(container.read(navigatorKeyProvider), {}, &window);
        AppToast::init(container.read(navigatorKeyProvider));
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(navigator);
        (void)navigator->push(new QWidget, QStringLiteral("home")); // the desk is pushed over it
        window.resize(1280, 720);
    }
    ~ReceptionistDashboardTest() override
    {
        // The toast manager is shared by the whole process, so a toast left up would be seen by
        // the next test.
        ToastManager::instance().dismiss();
        // Deleted here and not left to the window, while the container and the server that the
        // pages use still exist. The members are destroyed after this body.
        delete navigator; // with its pages
        settle();
    }

    // Opens the desk and waits for its first load. The reply is queued before the page is pushed,
    // because the page asks as soon as it opens.
    void open(QByteArray firstReply = kDesk, int status = 200)
    {
        fixture.server.enqueue(ScriptedReply::json(status, std::move(firstReply)));
        push();
        arrive(1);
    }
    // Shows the desk without waiting for a load, for tests that script the replies themselves.
    void push()
    {
        // The tracked pointer turns null by itself when the page is destroyed, which is what
        // leave() waits for.
        page = new ReceptionistDashboard(container.ref());
        (void)navigator->push(page, QStringLiteral("desk"));
        window.show();
    }
    // Popping does not promise that the page is gone on return, so this waits until it has been
    // destroyed.
    void leave()
    {
        navigator->pop();
        ASSERT_TRUE(oz::test::waitUntil([&] { return page.isNull(); }, 5000));
    }

    // Until the server has seen `count` status loads and every load has been answered.
    void arrive(int count)
    {
        // The count covers the whole test, so callers pass 1, 2, 3 and so on, not the number of
        // new loads. A failed ASSERT here returns from the helper, and the test itself goes on.
        ASSERT_TRUE(oz::test::waitUntil([&] { return statusLoads() >= count; }, 5000)) << statusLoads();
        settle();
    }
    // Waits in real time until the notifier has nothing pending, then lets the remaining queued
    // work run. After this the widgets show the latest answer.
    void settle()
    {
        ASSERT_TRUE(oz::test::waitUntil([&] { return attendance().state().pending.empty(); }, 5000));
        ASSERT_TRUE(runUntilIdle());
    }

    // Looks at the path, so check-ins and check-outs are not counted as polls.
    [[nodiscard]] int statusLoads() const
    {
        int count = 0;
        for (const RecordedRequest &request : fixture.server.requests())
            count += request.path == kStatusPath ? 1 : 0;
        return count;
    }
    // The page reads from the same container, so this is the notifier the page itself uses.
    [[nodiscard]] AttendanceNotifier &attendance() const { return container.ref().notifier(attendanceNotifierProvider); }
    [[nodiscard]] QWidget *body() const { return page->frame()->body(); }
    // Null while the body shows the loading rows or the error, which the tests use to tell the
    // states apart.
    [[nodiscard]] AttendanceTable *table() const { return qobject_cast<AttendanceTable *>(body()); }
    // Joins the text of all labels in the body, so a test can look for a message without knowing
    // which label holds it.
    [[nodiscard]] QString bodyText() const
    {
        QStringList texts;
        for (const QLabel *label : body()->findChildren<QLabel *>())
            texts << label->text();
        return texts.join(QLatin1Char('|'));
    }
    // The department headings in the order they are listed. A collapsed band still has its heading
    // and so appears here.
    [[nodiscard]] QStringList bands() const
    {
        QStringList names;
        for (const AttendanceItem &item : table()->items())
            if (const auto *band = std::get_if<AttendanceSectionItem>(&item))
                names << band->department;
        return names;
    }
    // The row counts the headings too: with Design first, Ada is in row 1, not 0. An employee who
    // is filtered out or in a collapsed band gives -1.
    [[nodiscard]] int rowOf(const QString &id) const
    {
        const auto &items = table()->items();
        for (size_t at = 0; at < items.size(); ++at)
            if (const auto *status = std::get_if<EmployeeStatusInfo>(&items[at]); status && status->id == id)
                return static_cast<int>(at);
        return -1;
    }

    // Clicks the employee's row away from its button: the details open over the desk.
    AttendanceDetailsPanel *openDetails(const QString &id)
    {
        // Without a table there is no row to click; the caller then sees a null panel.
        if (!table())
            return nullptr;
        const QRect row = table()->visualRect(table()->model()->index(rowOf(id), 0));
        // Sixty pixels from the left edge is well clear of the button at the right end, which
        // would check the employee in or out instead. The employee has to be listed, as a row of
        // -1 has no place to click.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
        settle();
        return page->details();
    }
    [[nodiscard]] static QString labelText(const QWidget *panel, const char *name)
    {
        const auto *label = panel->findChild<QLabel *>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<none>");
    }
    [[nodiscard]] static QString lineValue(const QWidget *panel, const QString &label)
    {
        for (const QWidget *line : panel->findChildren<QWidget *>(QStringLiteral("detailLine")))
            if (line->accessibleName() == label)
                return line->findChild<QLabel *>(QStringLiteral("lineValue"))->text();
        return QStringLiteral("<none>");
    }

    // Declared first, so the clock exists before anything that sets a timer and outlives the
    // members below.
    tk::FakeClock clock;
    TransportFixture fixture;
    // Replaces the repository by one that talks to the loopback server. The fixture has to be
    // declared above it, because its address is read while the container is being built.
    tk::ProviderContainer container{{attendanceRepositoryProvider.overrideWithValue(
        std::make_shared<const AttendanceRepository>(std::make_shared<InterceptedHttpClient>(), fixture.baseUrl()))}};
    QWidget window;
    // Deleted by hand in the destructor.
    tk::Navigator *navigator = nullptr;
    QPointer<ReceptionistDashboard> page;
};

TEST_F(ReceptionistDashboardTest, PollsAtOpeningAndEveryFifteenSecondsSkippingABusyTickUntilThePageGoes)
{
    open();
    EXPECT_EQ(statusLoads(), 1);
    // Queued before the clock moves, so the tick finds its reply waiting.
    fixture.server.enqueue(ScriptedReply::json(200, kDesk));
    clock.advance(std::chrono::seconds(15));
    arrive(2);

    ScriptedReply slow = ScriptedReply::json(200, kDesk);
    // The delay is in real time, which leaves the load running while the test moves the fake clock
    // past the spinner's fade and the next tick.
    slow.delay = std::chrono::milliseconds(300);
    fixture.server.enqueue(slow);
    clock.advance(std::chrono::seconds(15));
    // Waits for the request to reach the server, not for its answer, so the load is still under
    // way afterwards.
    ASSERT_TRUE(oz::test::waitUntil([&] { return statusLoads() == 3; }, 5000));
    // The header's spinner fades in over 200 ms of the clock while the load runs.
    const AttendanceBusyMark *busy = page->findChild<AttendanceHeader *>()->busy();
    EXPECT_TRUE(busy->busy());
    clock.advance(std::chrono::milliseconds(100));
    // Halfway through the fade the value depends on the easing, so wide bounds are enough to show
    // that it neither jumps nor stands still.
    EXPECT_GT(busy->opacity(), 0.1);
    EXPECT_LT(busy->opacity(), 0.9);
    clock.advance(std::chrono::milliseconds(100));
    EXPECT_DOUBLE_EQ(busy->opacity(), 1.0);
    // With the 200 ms already spent, this passes exactly one further tick.
    clock.advance(std::chrono::seconds(15)); // the third load still runs
    settle();
    // A tick that did not skip would have sent a fourth request by now.
    EXPECT_EQ(statusLoads(), 3);

    leave();
    // Sixty seconds is four ticks, so a timer that outlived the page would show up in the count.
    clock.advance(std::chrono::seconds(60));
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(statusLoads(), 3);
}

TEST_F(ReceptionistDashboardTest, AFailedFirstLoadShowsTheErrorUntilAPollSucceedsAndLaterFailuresKeepTheData)
{
    // The first load is refused, so there is no earlier data to fall back on.
    open("{}", 500);
    EXPECT_TRUE(bodyText().contains(QStringLiteral("Failed to load attendance"))) << bodyText().toStdString();
    EXPECT_TRUE(bodyText().contains(QStringLiteral("Request failed with status code 500"))) << bodyText().toStdString();

    ScriptedReply slow = ScriptedReply::json(200, kDesk);
    // Slowed down so that the state between the error and the table can be seen.
    slow.delay = std::chrono::milliseconds(300);
    fixture.server.enqueue(slow);
    clock.advance(std::chrono::seconds(15));
    ASSERT_TRUE(oz::test::waitUntil([&] { return statusLoads() == 2; }, 5000));
    // With no data yet, a new attempt replaces the error by the loading rows.
    EXPECT_NE(qobject_cast<LoadingTable *>(body()), nullptr);
    settle();
    ASSERT_NE(table(), nullptr);

    // The same failure again, but now there is data: the table has to stay, and the error must not
    // take its place.
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    clock.advance(std::chrono::seconds(15));
    arrive(3);
    ASSERT_NE(table(), nullptr);
    // Row 0 is the Design heading, so Ada is still where the successful load put her.
    EXPECT_EQ(rowOf(QStringLiteral("e1")), 1);
}

TEST_F(ReceptionistDashboardTest, TheTabsCountTheFullListWithInactiveEmployeesOut)
{
    open();
    QStringList tabs;
    for (const DirectoryChip *chip : page->toolbar()->findChildren<DirectoryChip *>())
        tabs << chip->entry().label + QLatin1Char(' ') + QString::number(chip->entry().count);
    // Cy is inactive and still belongs to the four, counted among those checked out. Alerts counts
    // Bo alone; Ada's break violation does not add to it.
    EXPECT_EQ(tabs, QStringList({"All 4", "Checked in 2", "Checked out 2", "Alerts 1"}));
    EXPECT_EQ(page->findChild<AttendanceHeader *>()->presence()->text(), QStringLiteral("2 of 4 in"));

    // Spaces around the text and the lower case must not matter to the search.
    page->toolbar()->searchField()->setText(QStringLiteral("  ada "));
    // The tabs go on counting the full list while the table is filtered.
    EXPECT_EQ(page->toolbar()->findChildren<DirectoryChip *>().front()->entry().count, 4);
    EXPECT_EQ(rowOf(QStringLiteral("e1")), 1);
    EXPECT_EQ(rowOf(QStringLiteral("e2")), -1);
}

TEST_F(ReceptionistDashboardTest, BandsListUnassignedLastAndACollapsedBandStaysCollapsedAcrossPollsAndFilters)
{
    open();
    // Cy's empty department becomes the Unassigned band, placed after the named ones.
    EXPECT_EQ(bands(), QStringList({"Design", "Print", "Unassigned"}));
    // Checked in first inside a band.
    EXPECT_LT(rowOf(QStringLiteral("e4")), rowOf(QStringLiteral("e2")));

    // Collapsing removes the rows of the band but keeps its heading, so the band can be opened
    // again.
    page->toggleDept(QStringLiteral("Print"));
    EXPECT_EQ(rowOf(QStringLiteral("e2")), -1);
    EXPECT_EQ(bands(), QStringList({"Design", "Print", "Unassigned"}));
    fixture.server.enqueue(ScriptedReply::json(200, kDesk));
    clock.advance(std::chrono::seconds(15));
    arrive(2);
    // "all" means no filter, whereas an empty string means the employees without a department, as
    // checked further down.
    page->setDepartment(QStringLiteral("all"));
    // All four names contain an "e", so the search hides nobody, and Bo's absence can come only
    // from the collapsed band.
    page->toolbar()->searchField()->setText(QStringLiteral("e"));
    settle();
    EXPECT_EQ(rowOf(QStringLiteral("e2")), -1);
    EXPECT_TRUE(bands().contains(QStringLiteral("Print")));

    page->toolbar()->searchField()->clear();
    const int unassigned = page->departmentPicker()->findText(QStringLiteral("Unassigned"));
    ASSERT_GE(unassigned, 0);
    // The picker shows the word Unassigned but carries the empty string as its value, and
    // setDepartment below takes that value.
    EXPECT_EQ(page->departmentPicker()->itemData(unassigned).toString(), QString());
    page->setDepartment(QString());
    settle();
    EXPECT_EQ(bands(), QStringList({"Unassigned"}));
    // With the other bands filtered out, the heading is row 0 and Cy follows it.
    EXPECT_EQ(rowOf(QStringLiteral("e3")), 1);
}

TEST_F(ReceptionistDashboardTest, ABandsChevronTurnsAQuarterCounterClockwiseOver200Milliseconds)
{
    open();
    EXPECT_EQ(table()->chevronTurn(QStringLiteral("Print")), 0);
    page->toggleDept(QStringLiteral("Print"));
    clock.advance(std::chrono::milliseconds(100));
    // Half the time has passed, so the angle lies between 0 and -90; the bounds leave room for the
    // easing.
    EXPECT_LT(table()->chevronTurn(QStringLiteral("Print")), -10);
    EXPECT_GT(table()->chevronTurn(QStringLiteral("Print")), -80);
    clock.advance(std::chrono::milliseconds(100));
    EXPECT_EQ(table()->chevronTurn(QStringLiteral("Print")), -90);
    // Each band turns on its own: collapsing Print must not move Design's chevron.
    EXPECT_EQ(table()->chevronTurn(QStringLiteral("Design")), 0);
    // Opening the band again runs the turn backwards over the same 200 ms.
    page->toggleDept(QStringLiteral("Print"));
    clock.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(table()->chevronTurn(QStringLiteral("Print")), 0);
}

TEST(AttendanceDeskRules, DurationsAndBreaksAsTheRowsWriteThem)
{
    // Hours appear from 60 minutes on, with the minutes padded to two digits: 65 is 1h 05m and 750
    // is 12 × 60 + 30. Zero is written as 0m, not left blank.
    const struct {
        int minutes;
        const char *text;
    } durations[] = {{45, "45m"}, {65, "1h 05m"}, {750, "12h 30m"}, {0, "0m"}};
    for (const auto &c : durations)
        EXPECT_EQ(attendanceDuration(minutes(c.minutes)), QString::fromLatin1(c.text)) << c.minutes;

    EmployeeStatusInfo status;
    // A record with neither break figure shows a dash in the row.
    EXPECT_EQ(attendanceBreakText(status), QStringLiteral("\u2013"));
    status.breakMinutesTaken = 10;
    status.breakMinutesRequired = 30;
    EXPECT_EQ(attendanceBreakText(status), QStringLiteral("10 / 30m"));
}

TEST(AttendanceDeskRules, CountsAndBandsOfAList)
{
    // The list mixes upper and lower case, a department with spaces around it and one that is
    // empty. " Ops " and "Ops" have to end up in one band.
    std::vector<EmployeeStatusInfo> statuses{deskRecord("1", "zed", " Ops ", false), deskRecord("2", "amy", "", true),
                                             deskRecord("3", "Bea", "Ops", true), deskRecord("4", "al", "Admin", false)};
    // The flag alone is enough to count as an alert; no alert texts are given.
    statuses[0].hasFlags = true;
    EXPECT_EQ(attendanceCounts(statuses), (AttendanceCounts{.all = 4, .checkedIn = 2, .checkedOut = 2, .alerts = 1}));
    EXPECT_EQ(attendanceDepartments(statuses), QStringList({"Admin", "Ops", "Unassigned"}));
    // The key compares departments: the name shown for no department maps back to the empty
    // string, and other names lose their case.
    EXPECT_EQ(attendanceDeptKey(QStringLiteral("Unassigned")), QString());
    EXPECT_EQ(attendanceDeptKey(QStringLiteral("Ops")), QStringLiteral("ops"));

    // The second argument names the collapsed bands, here Admin.
    const std::vector<AttendanceItem> items = attendanceItems(statuses, {QStringLiteral("Admin")});
    // Three headings, two employees in Ops and one unassigned make six. The employee in Admin is
    // left out because that band is collapsed.
    ASSERT_EQ(items.size(), 6U);
    EXPECT_EQ(std::get<AttendanceSectionItem>(items[0]), (AttendanceSectionItem{"Admin", 1, 0}));
    EXPECT_EQ(std::get<AttendanceSectionItem>(items[1]).listed, 2);
    EXPECT_EQ(std::get<EmployeeStatusInfo>(items[2]).id, QStringLiteral("3")); // checked in first
    EXPECT_EQ(std::get<EmployeeStatusInfo>(items[3]).id, QStringLiteral("1"));
    EXPECT_EQ(std::get<AttendanceSectionItem>(items[4]).department, QStringLiteral("Unassigned"));
}

TEST(AttendanceDeskRules, AFailedCheckInSaysWhatTheServerSaid)
{
    // The text comes from the reply's message or its error field. An empty object, or a body that
    // is not JSON, falls back to the status code.
    const struct {
        int status;
        const char *body;
        const char *text;
    } cases[] = {{409, R"({"message":"Already in"})", "Already in"},
                 {400, R"({"error":"No shift"})", "No shift"},
                 {500, "{}", "Server error (500)"},
                 {502, "<html>", "Server error (502)"}};
    for (const auto &c : cases)
        EXPECT_EQ(attendanceFailureText(BadResponseError({.statusCode = c.status, .body = c.body})), QString::fromLatin1(c.text)) << c.body;
    // An error that is not a reply from the server is shown with its own text.
    EXPECT_EQ(attendanceFailureText(std::runtime_error("Check-in failed")), QStringLiteral("Check-in failed"));
}

TEST_F(ReceptionistDashboardTest, ARefusedCheckInRaisesAToastAndThePendingButtonIgnoresClicks)
{
    open();
    ScriptedReply refused = ScriptedReply::json(409, R"({"message":"Already in"})");
    // Keeps the request running long enough for a second click to land while it is pending.
    refused.delay = std::chrono::milliseconds(300);
    fixture.server.route("POST", QStringLiteral("/api/attendance/check-in"), refused);
    const int row = rowOf(QStringLiteral("e2"));
    const QPoint button = table()->buttonRect(row).center();
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, button);
    // The second click is a fair test only once the row is pending; sent earlier, it could come
    // before the first has taken effect.
    ASSERT_TRUE(oz::test::waitUntil([&] { return table()->pending(QStringLiteral("e2")); }, 5000));
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, button);
    settle();
    // Counts posts to whatever path, so a second request is caught wherever it might go.
    int posts = 0;
    for (const RecordedRequest &request : fixture.server.requests())
        posts += request.method == "POST" ? 1 : 0;
    EXPECT_EQ(posts, 1);
    ASSERT_TRUE(ToastManager::instance().current().has_value());
    EXPECT_EQ(ToastManager::instance().current()->message, QStringLiteral("Check-in failed"));
    // The title is the desk's own and the server's message goes under it.
    EXPECT_EQ(ToastManager::instance().current()->subtitle, QStringLiteral("Already in"));
}

TEST_F(ReceptionistDashboardTest, TheWeekAndAlertCellsExplainThemselves)
{
    open();
    // The cells are located by counting widths from the right edge, which holds as long as the
    // window is wide enough for the full set of columns.
    const QRect ada = table()->visualRect(table()->model()->index(rowOf(QStringLiteral("e1")), 0));
    const QRect bo = table()->visualRect(table()->model()->index(rowOf(QStringLiteral("e2")), 0));
    // From the right: action 132, alerts 84, week 104.
    EXPECT_EQ(table()->toolTipAt({ada.right() - 132 - 84 - 50, ada.center().y()}), QStringLiteral("2.5h overtime"));
    // At 172 from the right the point falls into the alerts cell, which spans 132 to 216, and the
    // alerts come one to a line.
    EXPECT_EQ(table()->toolTipAt({bo.right() - 132 - 40, bo.center().y()}), QStringLiteral("Missed break\nLate"));
    // Bo has no overtime, so his week cell has nothing to explain.
    EXPECT_EQ(table()->toolTipAt({bo.right() - 132 - 84 - 50, bo.center().y()}), QString());
}

TEST_F(ReceptionistDashboardTest, ANarrowTableKeepsStatusAndTheButton)
{
    open();
    // One less than the 604 that status, since, the button and the reserve of 252 need together,
    // so since is dropped as well.
    table()->resize(603, 400);
    const std::vector<ColDef> columns = table()->visibleColumns();
    QStringList ids;
    for (const ColDef &column : columns)
        ids << column.id;
    EXPECT_EQ(ids, QStringList({"status", "action"}));
}

// Ada has a break violation but no alert texts, and Bo has one alert and no hours, so the two
// panels differ in their alerts box and their shift line.
const QByteArray kDetailsDesk = deskStatuses(
    R"({"id":"e1","name":"Ada Lovelace","role":"Designer","department":"Design","isCheckedIn":true,"currentDuration":{"inMinutes":65},)"
    R"("totalWorkedToday":{"inMinutes":65},"shiftCount":2,"breakViolation":true,"breakMinutesTaken":10,"breakMinutesRequired":30,)"
    R"("weeklyHoursWorked":42.5,"weeklyOvertimeHours":2.5,"isConsecutiveWeekends":true,"email":"ada@example.com"},)"
    R"({"id":"e2","name":"Bo Chen","department":"Print","isCheckedIn":false,"alerts":["Missed break"]})");

TEST_F(ReceptionistDashboardTest, TheDetailsFollowTheLiveRecordOfTheirEmployee)
{
    open(kDetailsDesk);
    AttendanceDetailsPanel *panel = openDetails(QStringLiteral("e2"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->employeeId(), QStringLiteral("e2"));
    // One alert takes the singular; the poll below brings three and with them the plural.
    EXPECT_EQ(labelText(panel, "alertsCount"), QStringLiteral("\u26A0  1 active alert"));
    // Nothing taken nor required: the panel writes it out where the row shows a dash.
    EXPECT_EQ(lineValue(panel, QStringLiteral("Break")), QStringLiteral("0 / 0m"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Worked")), QStringLiteral("0m"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Checked in")), QStringLiteral("\u2013"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Email")), QStringLiteral("\u2013"));
    EXPECT_EQ(labelText(panel, "onShift"), QString());
    ASSERT_NE(panel->button(), nullptr);
    EXPECT_FALSE(panel->button()->checkedIn());

    // A poll changes the open card in place.
    fixture.server.enqueue(ScriptedReply::json(
        200, deskStatuses(R"({"id":"e2","name":"Bo Chen","department":"Print","isCheckedIn":false,"alerts":["Missed break","Late","Long shift"]})")));
    clock.advance(std::chrono::seconds(15));
    arrive(2);
    // The same object as before the poll: the panel was updated, not closed and opened again.
    EXPECT_EQ(page->details(), panel);
    EXPECT_EQ(labelText(panel, "alertsCount"), QStringLiteral("\u26A0  3 active alerts"));
    EXPECT_EQ(panel->findChildren<QLabel *>(QStringLiteral("alertText")).size(), 3);

    // Gone from a later load: the dialog stays, without a card.
    fixture.server.enqueue(ScriptedReply::json(200, deskStatuses(R"({"id":"e9","name":"Zed"})")));
    clock.advance(std::chrono::seconds(15));
    arrive(3);
    EXPECT_EQ(page->details(), panel);
    // The panel keeps its employee's id but finds no record for it in the new list, so the button
    // and the alerts box go with the card.
    EXPECT_FALSE(panel->record().has_value());
    EXPECT_EQ(panel->button(), nullptr);
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("attendanceAlertsBox")), nullptr);
}

TEST_F(ReceptionistDashboardTest, ACheckedInEmployeesDetailsShowTheShiftAndCheckOutFromThePanel)
{
    open(kDetailsDesk);
    AttendanceDetailsPanel *panel = openDetails(QStringLiteral("e1"));
    ASSERT_NE(panel, nullptr);
    // A break violation without alert texts does not bring up the alerts box.
    EXPECT_EQ(panel->findChild<QWidget *>(QStringLiteral("attendanceAlertsBox")), nullptr);
    EXPECT_EQ(labelText(panel, "onShift"), QStringLiteral("On shift for 1h 05m"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Hours")), QStringLiteral("42.5h"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Consecutive weekends")), QStringLiteral("Yes"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Check-ins")), QStringLiteral("2"));
    EXPECT_EQ(lineValue(panel, QStringLiteral("Employee ID")), QStringLiteral("e1"));
    EXPECT_TRUE(panel->button()->checkedIn());

    ScriptedReply out = ScriptedReply::json(200, deskShift("e1"));
    // Leaves time to look at the pending state before the answer arrives.
    out.delay = std::chrono::milliseconds(300);
    fixture.server.route("POST", QStringLiteral("/api/attendance/check-out"), out);
    QTest::mouseClick(panel->button(), Qt::LeftButton);
    // The button is fetched anew at each try and checked for null, since the panel has none while
    // it has no record.
    ASSERT_TRUE(oz::test::waitUntil([&] { return panel->button() && panel->button()->pending(); }, 5000));
    EXPECT_FALSE(panel->button()->isEnabled());
    // The pending state belongs to the employee, so the row under the dialog shows it as well as
    // the panel.
    EXPECT_TRUE(table()->pending(QStringLiteral("e1")));
    // The rings turn on the toolkit clock.
    const qreal before = table()->spin();
    // A quarter of a second gives a quarter turn, so the ring goes round once a second.
    clock.advance(std::chrono::milliseconds(250));
    EXPECT_NEAR(table()->spin() - before, 90, 6);
    settle();
    // Checking out does not close the details.
    EXPECT_EQ(page->details(), panel);
    ASSERT_TRUE(ToastManager::instance().current().has_value());
    EXPECT_EQ(ToastManager::instance().current()->message, QStringLiteral("Checked out"));
}

TEST_F(ReceptionistDashboardTest, Pictures)
{
    for (const bool dark : {false, true}) {
        PlatformLookScope look(dark);
        // In the dark pass the desk of the light pass is still open and has to go before a new one
        // is pushed.
        if (page)
            leave();
        // Routed instead of queued, because the clock is moved several times below and the number
        // of polls is not fixed.
        fixture.server.route("GET", kStatusPath, ScriptedReply::json(200, kDesk));
        window.resize(1280, 560);
        // Uses push() and not open(): requests are counted over the whole test, so in the second
        // pass a wait for one load would be over at once.
        push();
        settle();
        ASSERT_TRUE(oz::test::waitUntil([&] { return table() != nullptr; }, 5000));
        page->toggleDept(QStringLiteral("Unassigned"));
        clock.advance(AttendanceTable::kChevronTurn); // the chevron has turned
        settle();
        ScriptedReply slow = ScriptedReply::json(200, deskShift("e4"));
        // The first picture is taken within this delay, while the button is still pending.
        slow.delay = std::chrono::milliseconds(400);
        fixture.server.route("POST", QStringLiteral("/api/attendance/check-out"), slow);
        // Di is checked in, so her button sends the check-out that was just routed.
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, table()->buttonRect(rowOf(QStringLiteral("e4"))).center());
        ASSERT_TRUE(oz::test::waitUntil([&] { return table()->pending(QStringLiteral("e4")); }, 5000));
        const QString suffix = dark ? QStringLiteral("dark") : QStringLiteral("light");
        snapshot(&window, QStringLiteral("attendance_desk_") + suffix); // a pending button on Di's row
        settle();
        // The toast of the finished check-out would otherwise cover part of the narrow picture.
        ToastManager::instance().dismiss();
        clock.advance(std::chrono::milliseconds(400)); // the toast has gone
        window.resize(390, 720);
        settle();
        snapshot(&window, QStringLiteral("attendance_desk_390_") + suffix);
        // Back to full width before the row is clicked for the details.
        window.resize(1280, 720);
        settle();
        ASSERT_NE(openDetails(QStringLiteral("e2")), nullptr);
        ToastManager::instance().dismiss();
        settle();
        snapshot(&window, QStringLiteral("attendance_details_") + suffix);
        // Closes the details, so that the desk is on top again when the next pass leaves it.
        navigator->pop();
        settle();
    }
}

} // namespace
} // namespace oz::test
