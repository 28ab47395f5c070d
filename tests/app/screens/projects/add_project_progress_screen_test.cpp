/*
 * Fills in and saves the form that adds a progress log to a project, then checks what was posted,
 * which toast appeared and whether the page closed. Each test opens the form above the project's
 * details page, so a return to that route is the sign of a finished save. The POST reply is set by
 * each test that saves, since the status code decides the outcome: 201 updates the project, 209
 * warns and closes, 500 keeps the form open.
 */
#include "screens/projects/add_project_progress_screen.h"

#include "components/form_kit/calendar_anchor.h"
#include "components/form_kit/calendar_popup.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "screens/projects/picked_date_field.h"
#include "tests/app/screens/projects/progress_fixture.h"
#include "tests/support/console_capture.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/fake_clock.h>

#include <QAbstractButton>
#include <QLabel>

namespace oz::test {
namespace {

class AddProgressTest : public ProgressPagesTest
{
protected:
    // Holds the project first, since the form leaves that project's own status out of its choices.
    // Callers check the result for null before using it.
    AddProjectProgressScreen *openForm(const std::string &status = "design")
    {
        holdProject({.id = "p1", .name = "Spring", .status = status});
        (void)fixture.navigator->pushNamed(routes::kDesktopDesignProjectDetails, ProjectArgs{"p1"});
        // The details route pushed just before is what closed() later waits to see on top.
        return openRoute<AddProjectProgressScreen>(routes::kProjectsAddProgress, AddProjectProgressArgs{"p1", std::nullopt});
    }

    // A click on the deadline, then on the day of the month the calendar shows.
    void pickDay(AddProjectProgressScreen *form, int day)
    {
        // Works by the object name of the day's button, so the month on show decides the full
        // date. Tests that check the date therefore set a fake clock before opening the form.
        QTest::mouseClick(form->deadlineField(), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([form] { return form->deadlineField()->calendar()->isOpen(); }));
        auto *cell = form->deadlineField()->calendar()->popup()->findChild<QAbstractButton *>(QStringLiteral("day%1").arg(day));
        ASSERT_TRUE(cell);
        QTest::mouseClick(cell, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([form] { return !form->deadlineField()->calendar()->isOpen(); }));
    }

    // Returns the body of the first matching POST, even when a retry has sent another, and nothing
    // when no log was posted.
    [[nodiscard]] std::optional<tk::Json> postedLog()
    {
        for (const RecordedRequest &request : server().requests())
            if (request.method == "POST" && request.path == "/projects/p1/progressLogs")
                return tk::Json::parse(request.body.toStdString());
        return std::nullopt;
    }

    // Waits instead of looking once, because the page closes only after the reply; false means
    // that the wait ran out with the form still on top.
    [[nodiscard]] bool closed() const
    {
        return oz::test::waitUntil([this] { return fixture.navigator->routeNames().last() == routes::kDesktopDesignProjectDetails; });
    }
};

TEST_F(AddProgressTest, OffersEveryStageButTheProjectsOwn)
{
    AddProjectProgressScreen *form = openForm("design");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->statuses().size(), 6u);
    EXPECT_EQ(std::ranges::count(form->statuses(), Status::design), 0);
    EXPECT_EQ(form->statusField()->count(), 6);
    // An index of -1 makes the missing stage a state of its own, which the save has to refuse.
    EXPECT_EQ(form->statusField()->currentIndex(), -1) << "no stage chosen at first";
    EXPECT_EQ(form->issueField()->count(), 6);
    // Unlike the stage, the issue starts on a real entry, so it can be left alone.
    EXPECT_EQ(form->issueField()->currentText(), "None");
    EXPECT_EQ(form->deadlineField()->text(), "");
}

TEST_F(AddProgressTest, TheLabelsReadAsWrittenWithTheStarOfTheStage)
{
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    QStringList captions;
    for (const ModalField *field : form->findChildren<ModalField *>())
        captions.append(field->caption());
    // Sorted so that the comparison does not depend on the order in which the child widgets are
    // found.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{"Deadline", "Description", "Issues", "Timeline Status*"}));
}

TEST_F(AddProgressTest, TheDescriptionLimitAndTheMissingStageAreToldTogether)
{
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    // One character over the limit of 500, with no stage chosen either, so a single click has to
    // report both problems.
    form->descriptionField()->setPlainText(QString(501, 'a'));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Please select a timeline status."; }));
    EXPECT_TRUE(form->descriptionError()->isVisible());
    EXPECT_EQ(form->descriptionError()->text(), "Description can't exceed 500 characters.");

    // With a stage chosen the length is the only thing left to stop the save, which shows that it
    // blocks by itself.
    form->chooseStatus(Status::production);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(postedLog()) << "too long: nothing sent";

    // The route is set only now, as the earlier clicks should not have sent anything.
    server().route("POST", "/projects/p1/progressLogs", ScriptedReply::json(201, "{}"));
    // Exactly 500 characters pass, so the limit itself is allowed.
    form->descriptionField()->setPlainText(QString(500, 'a'));
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_FALSE(form->descriptionError()->isVisible()) << "500 characters pass";
    EXPECT_TRUE(closed());
}

TEST_F(AddProgressTest, ACreatedStageBecomesTheProjectsStatusAndThePageCloses)
{
    // Fixes today at 1 March 2026, so the calendar opens on March and day 5 becomes 05 / 03 /
    // 2026.
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    server().route("POST", "/projects/p1/progressLogs", ScriptedReply::json(201, "{}"));
    form->chooseStatus(Status::production);
    form->chooseIssue(ProgressIssue::machineBreakdown);
    // The spaces around the text tell two paths apart: the posted body keeps them, while the
    // console line shows the text trimmed.
    form->descriptionField()->setPlainText("  Panels printing  ");
    pickDay(form, 5);
    EXPECT_EQ(form->deadlineField()->text(), "05 / 03 / 2026");
    // Starts just before the click, so the captured output belongs to the save.
    ConsoleCapture console;
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());

    const std::optional<tk::Json> body = postedLog();
    ASSERT_TRUE(body);
    // The id is not known beforehand, so it is taken from the log the provider now holds; this
    // also ties the posted entry to the held one.
    const ProgressLog &held = fixture.container.read(progressLogNotifierProvider).back();
    const tk::Json expected{{"id", held.id.toStdString()}, {"project", {{"id", "p1"}}},        {"status", "production"},
                            {"description", "  Panels printing  "}, {"issue", "machineBreakdown"}, {"dueDate", "2026-03-05T00:00:00.000"},
                            {"isCompleted", false},       {"completedAt", nullptr}};
    EXPECT_EQ(*body, expected) << "the description as typed, no start date";
    EXPECT_EQ(fixture.container.read(projectByIdProvider("p1"))->status, "production");
    EXPECT_EQ(console.linesStartingWith("Saving progress update: "),
              QStringList{"Saving progress update: {status: production, description: Panels printing, issue: machineBreakdown, "
                          "dueDate: 2026-03-05T00:00:00.000}"});

    // Opens the form anew because its choices depend on the project's status, which the save has
    // just changed from design to production.
    AddProjectProgressScreen *again = openRoute<AddProjectProgressScreen>(routes::kProjectsAddProgress, AddProjectProgressArgs{"p1", std::nullopt});
    ASSERT_TRUE(again);
    EXPECT_EQ(std::ranges::count(again->statuses(), Status::production), 0) << "opened again, the new stage is the project's";
}

TEST_F(AddProgressTest, WithoutADeadlineTheDueDateIsNull)
{
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    server().route("POST", "/projects/p1/progressLogs", ScriptedReply::json(201, "{}"));
    form->chooseStatus(Status::finished);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    // The key has to be present with a null value; at() would throw if it were left out.
    EXPECT_TRUE(postedLog()->at("dueDate").is_null());
    EXPECT_EQ(postedLog()->at("description"), "");
}

TEST_F(AddProgressTest, AnAlreadyMatchingTimelineWarnsAndCloses)
{
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    // Status 209 lies in the success range but creates nothing here, so the page closes with a
    // warning and the project's status stays.
    server().route("POST", "/projects/p1/progressLogs", ScriptedReply::json(209, "{}"));
    form->chooseStatus(Status::planning);
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(ScreenFlowFixture::toast(), "Previous Timeline already corresponds to the new Timeline requested");
    EXPECT_EQ(fixture.container.read(projectByIdProvider("p1"))->status, "design") << "the project is left as it was";
}

TEST_F(AddProgressTest, AFailedSaveKeepsTheInputAndCanBeSavedAgain)
{
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    int posts = 0;
    // The counter rises before it is compared: the first POST gets 500 and the second gets 201, so
    // one handler covers the failure and the retry.
    server().route("POST", "/projects/p1/progressLogs",
                   [&posts](const RecordedRequest &) { return ScriptedReply::json(++posts == 1 ? 500 : 201, "{}"); });
    form->chooseStatus(Status::finishing);
    form->descriptionField()->setPlainText("Lamination");
    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to add Timeline"; }));
    // The saving flag has to be cleared after a failure, otherwise the second click could not
    // save.
    EXPECT_FALSE(form->isSaving());
    EXPECT_EQ(fixture.navigator->currentPage(), form);
    EXPECT_EQ(form->descriptionField()->toPlainText(), "Lamination");
    EXPECT_EQ(form->statusField()->currentText(), "Finishing");

    QTest::mouseClick(form->saveButton(), Qt::LeftButton);
    EXPECT_TRUE(closed());
    // Exactly two posts, one for each click: the form does not retry by itself.
    EXPECT_EQ(posts, 2);
}

TEST_F(AddProgressTest, ADismissedCalendarChangesNothing)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    // A date is picked first, so that closing the calendar without a choice has something it could
    // wrongly clear or replace.
    pickDay(form, 9);
    QTest::mouseClick(form->deadlineField(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([form] { return form->deadlineField()->calendar()->isOpen(); }));
    // month() is compared as the first day of the month on show, here March 2026 from the fake
    // clock.
    EXPECT_EQ(form->deadlineField()->calendar()->popup()->month(), QDate(2026, 3, 1)) << "it starts on today";
    form->deadlineField()->calendar()->close();
    EXPECT_EQ(form->deadlineField()->text(), "09 / 03 / 2026");
}

TEST_F(AddProgressTest, TheCalendarOffersNoDayBefore2020)
{
    // In January 2020 the lower limit is one month back: 1 January can still be picked, while 31
    // December 2019 cannot.
    tk::FakeClock clock(QDateTime(QDate(2020, 1, 15), QTime(9, 0)));
    AddProjectProgressScreen *form = openForm();
    ASSERT_TRUE(form);
    QTest::mouseClick(form->deadlineField(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([form] { return form->deadlineField()->calendar()->isOpen(); }));
    CalendarPopup *calendar = form->deadlineField()->calendar()->popup();
    EXPECT_TRUE(calendar->findChild<QAbstractButton *>("day1")->isEnabled());
    calendar->showPreviousMonth();
    // Looked up after the change of month, so the button stands for December's 31st.
    QAbstractButton *lastOf2019 = calendar->findChild<QAbstractButton *>("day31");
    ASSERT_TRUE(lastOf2019);
    EXPECT_FALSE(lastOf2019->isEnabled());
    // The click goes to the disabled day to show that the field stays empty, not just that the
    // button looks inactive.
    QTest::mouseClick(lastOf2019, Qt::LeftButton);
    EXPECT_EQ(form->deadlineField()->text(), "") << "a day out of range is not picked";
}

} // namespace
} // namespace oz::test
