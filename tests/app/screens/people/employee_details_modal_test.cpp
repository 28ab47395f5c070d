// The employee details dialog: the avatar's letters and its colour, the same in every run, the
// status badge, the hire date from the value's own calendar fields in any zone, the figures the
// record lacks, the rows that stand under "Coming Soon", and pictures of the three tabs in both
// looks.
#include "components/coming_soon_veil.h"
#include "core/models/current_user.h"
#include "screens/people/employee_details_modal.h"
#include "screens/people/employee_details_rules.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/people/employee_fixtures.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/testing/screen_flow_fixture.h"
#include "tests/support/snapshot.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <ctime>

namespace oz::test {
namespace {

using namespace people;

// The process's local zone set to `zone` while it lives.
class EmployeeZoneScope
{
public:
    // tzset() has to follow each change of TZ, because the C library works from its own parsed
    // copy of the zone and need not notice a new value by itself.
    explicit EmployeeZoneScope(const char *zone)
    {
        // A variable that is set but empty differs from one that is not set, so a value is saved
        // only when there was one.
        if (qEnvironmentVariableIsSet("TZ"))
            m_saved = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
    }
    ~EmployeeZoneScope()
    {
        // No saved value means TZ was absent before, so it is removed again; writing an empty
        // value instead would leave later tests a different environment.
        if (m_saved)
            qputenv("TZ", *m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    EmployeeZoneScope(const EmployeeZoneScope &) = delete;
    EmployeeZoneScope &operator=(const EmployeeZoneScope &) = delete;

private:
    std::optional<QByteArray> m_saved;
};

// The value shown beside `label` in the dialog's current tab (or any tab: all are built).
QString valueOf(const QWidget *dialog, const QString &label)
{
    // Rows are matched by accessible name and the first match wins, so a label that stands on two
    // tabs yields only one of its values. The text returned for no match makes a missing row
    // readable in the failed comparison.
    for (const QWidget *line : dialog->findChildren<QWidget *>(QStringLiteral("detailLine")))
        if (line->accessibleName() == label)
            return line->findChild<QLabel *>(QStringLiteral("lineValue"))->text();
    return QStringLiteral("<no row>");
}

// The labels of the rows that lie under a veil.
QStringList veiledLabels(const QWidget *dialog)
{
    QStringList labels;
    // A row counts only as a descendant of a veil, and repeats are kept: "Overtime Hours" lies
    // under a veil twice and is listed twice.
    for (const ComingSoonVeil *veil : dialog->findChildren<ComingSoonVeil *>())
        for (const QWidget *line : veil->findChildren<QWidget *>(QStringLiteral("detailLine")))
            labels << line->accessibleName() + QStringLiteral(": ") + line->findChild<QLabel *>(QStringLiteral("lineValue"))->text();
    return labels;
}

TEST(EmployeeDetailsRules, TheLettersOfEveryWordAndAColourThatIsTheSameInEveryRun)
{
    // Doubled spaces and spaces at either end give no letter, small initials become capitals, and
    // three words give three letters. An empty name gives a question mark.
    EXPECT_EQ(employeeLetters(QStringLiteral("Ann  Lee")), "AL");
    EXPECT_EQ(employeeLetters(QStringLiteral(" ann lee ")), "AL");
    EXPECT_EQ(employeeLetters(QStringLiteral("Mary jane Watson")), "MJW");
    EXPECT_EQ(employeeLetters(QString()), "?");
    // Fixed values: a seeded hash would change them from one run to the next.
    EXPECT_EQ(employeeAvatarColour(QStringLiteral("7")), kEmployeeAvatarColours[1]);
    EXPECT_EQ(employeeAvatarColour(QStringLiteral("emp-1042")), kEmployeeAvatarColours[2]);
    EXPECT_EQ(hourlyRateText(45), "$45.00 / hr");
    EXPECT_EQ(weeklyThresholdText(std::nullopt), "\u2013");
}

class EmployeeDetailsModalTest : public testing::Test
{
protected:
    // The base page gives open() a current page to stand the dialog on, and gives pop() a page to
    // go back to.
    EmployeeDetailsModalTest()
    {
        CurrentUser::set(signedInAs("admin"));
        fixture.window.resize(1280, 720);
        (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }
    ~EmployeeDetailsModalTest() override { CurrentUser::clear(); }

    // The dialog is found by searching the window, so an earlier one still waiting for deletion
    // could be returned in its place. processEvents() does not run deferred deletions outside an
    // event loop, so they are sent by hand first.
    EmployeeDetailsModal *open(EmployeeWithAttendance employee)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // a dialog closed before is gone
        (void)EmployeeDetailsModal::open(fixture.navigator->currentPage(), std::move(employee));
        QCoreApplication::processEvents();
        return fixture.window.findChild<EmployeeDetailsModal *>();
    }

    // The tab of the bar that reads `label`, and the position of the page on show.
    static QAbstractButton *tab(const EmployeeDetailsModal *details, const char *label)
    {
        return details->findChild<QAbstractButton *>(QStringLiteral("tab") + QLatin1String(label));
    }
    static int shownPage(const EmployeeDetailsModal *details) { return details->findChild<QStackedWidget *>()->currentIndex(); }

    ScreenFlowFixture fixture;
};

TEST_F(EmployeeDetailsModalTest, TheOverviewShowsTheRecordAndTheHireDateOfItsOwnCalendarFields)
{
    // POSIX zone strings count hours west of UTC, so "<-10>10" is ten hours behind and "<+05>-5"
    // five ahead. The record was created at 23:30 UTC on 7 March, which is 04:30 on 8 March in the
    // last zone: a conversion to local time would show Mar 8 there.
    for (const char *zone : {"UTC0", "<-10>10", "<+05>-5"}) {
        // Declared before open(), so the dialog is both built and read in this zone, and the old
        // zone returns at the end of each pass.
        EmployeeZoneScope scope(zone);
        EmployeeDetailsModal *details = open(annLee());
        ASSERT_TRUE(details);
        EXPECT_EQ(shownPage(details), 0);
        EXPECT_TRUE(tab(details, "Overview")->isChecked());
        EXPECT_EQ(valueOf(details, QStringLiteral("Hire Date")), "Mar 7, 2025") << zone;
        EXPECT_EQ(valueOf(details, QStringLiteral("Salary Type")), "HOURLY");
        EXPECT_EQ(valueOf(details, QStringLiteral("Hourly Rate")), "$45.00 / hr");
        EXPECT_EQ(valueOf(details, QStringLiteral("Weekly Threshold")), "38 hrs");
        EXPECT_EQ(details->findChild<QWidget *>(QStringLiteral("employeeAvatar"))->accessibleName(), "AL");
        EXPECT_EQ(details->findChild<QLabel *>(QStringLiteral("employeeId"))->text(), "ID: 7");
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }
}

TEST_F(EmployeeDetailsModalTest, AnInactiveEmployeeShowsTheRedBadge)
{
    EmployeeWithAttendance left = annLee();
    left.isActive = false;
    EmployeeDetailsModal *details = open(left);
    EXPECT_EQ(details->findChild<QWidget *>(QStringLiteral("employeeStatusBadge"))->accessibleName(), "Inactive");
}

TEST_F(EmployeeDetailsModalTest, FiguresNotMeasuredStandUnderTheVeilAndMissingCountsReadADash)
{
    EmployeeDetailsModal *details = open(annLee());
    QStringList veiled = veiledLabels(details);
    // The search follows the widget tree; sorting keeps the expected list independent of where the
    // rows stand in the dialog.
    veiled.sort();
    // The list spans every tab, since rows on pages not on show are found too. The record from
    // annLee() holds no attendance, yet most weekday rows carry a figure, so those rows have to
    // lie under a veil.
    EXPECT_EQ(veiled, (QStringList{"Friday: 8h 00m", "Monday: 8h 45m", "Overtime Hours: +0 hrs", "Overtime Hours: +0 hrs", "Status: Checked Out",
                                   "Thursday: \u2013", "Total Estimated Due: $0.00", "Tuesday: 9h 15m", "Wednesday: 8h 30m"}));
    // These two rows are not in the veiled list above, so the dash itself has to tell the reader
    // that the count is missing.
    EXPECT_EQ(valueOf(details, QStringLiteral("Consecutive Days")), "\u2013");
    EXPECT_EQ(valueOf(details, QStringLiteral("Weekend Days")), "\u2013");
    tab(details, "Compensation")->click();
    EXPECT_EQ(shownPage(details), 2);
    EXPECT_TRUE(tab(details, "Compensation")->isChecked());
    EXPECT_FALSE(tab(details, "Overview")->isChecked());
}

TEST_F(EmployeeDetailsModalTest, PicturesOfTheThreeTabs)
{
    const QStringList tabs{QStringLiteral("overview"), QStringLiteral("attendance"), QStringLiteral("compensation")};
    // Runs parallel to the list above: the same index gives the word for the picture's name and
    // the label that finds the tab.
    constexpr const char *kTabLabels[] = {"Overview", "Attendance", "Compensation"};
    for (const bool dark : {false, true}) {
        // Set before open(), so the dialog is built in the look it is pictured in.
        PlatformLookScope look(dark);
        EmployeeWithAttendance employee = annLee();
        employee.name = QStringLiteral("Ann Marie Lee");
        EmployeeDetailsModal *details = open(employee);
        EXPECT_LE(details->width(), EmployeeDetailsModal::kMaxWidth);
        EXPECT_LE(details->height(), EmployeeDetailsModal::kMaxHeight);
        for (int i = 0; i < 3; ++i) {
            tab(details, kTabLabels[i])->click();
            QCoreApplication::processEvents();
            // Checks only that a picture came back, under a name such as
            // "people/employee_details_overview_light"; two looks and three tabs make six.
            EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("people/employee_details_%1_%2")
                                                       .arg(tabs[i], dark ? QStringLiteral("dark") : QStringLiteral("light")))
                             .isEmpty());
        }
        fixture.navigator->pop();
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace oz::test
