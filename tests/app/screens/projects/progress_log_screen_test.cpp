/*
 * Drives the page of a single stage, which gets its log through the route's arguments. The tests
 * press its buttons, answer the dialogs that open in the navigator's overlay, and compare what the
 * page shows with what it holds. The thread through them is that reports, resolutions and edits
 * live in the page object, while the badge and the description row go on following the log it was
 * opened with.
 */
#include "screens/projects/progress_log_screen.h"

#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "screens/projects/status_badge.h"
#include "tests/app/screens/projects/progress_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

// Every text the page shows.
QStringList shownTexts(const QWidget *page)
{
    // isVisibleTo leaves out labels hidden themselves or by a parent inside the page, whether or
    // not the page itself is on screen.
    QStringList texts;
    for (const QLabel *label : page->findChildren<QLabel *>())
        if (!label->text().isEmpty() && label->isVisibleTo(page))
            texts.append(label->text());
    return texts;
}

class ProgressLogPageTest : public ProgressPagesTest
{
protected:
    ProgressLogScreen *openStage(const LogSpec &log)
    {
        return openRoute<ProgressLogScreen>(routes::kProjectsAddProgressView, AddProjectProgressArgs{"p1", makeLog(log)});
    }

    // Looked up anew on each call, and null when no such dialog exists, so a wait never holds a
    // pointer to a dialog that has been deleted.
    QWidget *dialog(const char *name) const { return fixture.navigator->overlay()->findChild<QWidget *>(name); }

    // Presses the floating button and then `button` of the dialog it opens.
    void answerIssueDialog(ProgressLogScreen *page, const char *dialogName, const char *button, const QString &typed = {})
    {
        // One button opens either dialog, depending on whether the page has an issue at that
        // moment. The caller must name the matching one, or the wait below runs out.
        QTest::mouseClick(page->issueButton(), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([&] { return dialog(dialogName) && dialog(dialogName)->isVisible(); }));
        if (!typed.isEmpty())
            QTest::keyClicks(dialog(dialogName)->findChild<ModalTextarea *>(), typed);
        QTest::mouseClick(dialog(dialogName)->findChild<RoleButton *>(button), Qt::LeftButton);
        // A dialog counts as closed when it is gone or merely hidden, since deletion may come
        // later than hiding.
        ASSERT_TRUE(oz::test::waitUntil([&] { return !dialog(dialogName) || !dialog(dialogName)->isVisible(); }));
    }

    static QString issueShown(const ProgressLogScreen &page)
    {
        // An empty string stands for no issue box, so a comparison with a real issue fails cleanly
        // instead of reading through null.
        return page.issueBox() ? page.issueBox()->findChild<QLabel *>("issueName")->text() : QString();
    }
};

TEST_F(ProgressLogPageTest, AStageInProgressWithoutAnIssue)
{
    // Loaded before the page opens. Only the first job is filed under L1, so the count is 1 and
    // Banner must not appear; that job is also done, which is why its name is struck out.
    loadTasks(tk::Json::array({jobJson(1, "Window vinyl", {"L1"}, "designing", true), jobJson(2, "Banner", {"L2"})}));
    ProgressLogScreen *page = openStage({.id = "L1", .status = "design", .dueDate = "2026-03-05T00:00:00.000"});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->badge()->text(), "In Progress");
    EXPECT_FALSE(page->issueBox());
    EXPECT_EQ(page->issueButton()->text(), "Report Issue");
    EXPECT_EQ(page->taskCount()->text(), "1 tasks");
    const QStringList texts = shownTexts(page);
    EXPECT_TRUE(texts.contains("No description provided"));
    EXPECT_TRUE(texts.contains("Mar 5, 2026"));
    EXPECT_TRUE(texts.contains("Window vinyl"));
    EXPECT_FALSE(texts.contains("Banner"));
    EXPECT_TRUE(page->findChild<QLabel *>("doneTask")->font().strikeOut());
}

TEST_F(ProgressLogPageTest, AnIssueIsShownAndResolvedOnThePageAlone)
{
    ProgressLogScreen *page = openStage({.id = "L1", .status = "production", .issue = "delay"});
    ASSERT_TRUE(page);
    EXPECT_EQ(page->badge()->text(), "Has Issues");
    EXPECT_EQ(issueShown(*page), "delay");
    EXPECT_EQ(page->issueButton()->text(), "Mark as Resolved");
    EXPECT_TRUE(shownTexts(page).contains("No deadline set"));

    answerIssueDialog(page, "resolveIssueDialog", "resolveButton");
    EXPECT_FALSE(page->issueBox());
    EXPECT_FALSE(page->hasIssues());
    EXPECT_EQ(page->badge()->text(), "Has Issues") << "the badge follows the log, not the page";
    EXPECT_EQ(page->issueButton()->text(), "Report Issue");
    // The log comes with the route and this test loads no tasks, so zero covers opening the page
    // as well as resolving the issue.
    EXPECT_EQ(server().requestCount(), 0) << "nothing goes to the server";
}

TEST_F(ProgressLogPageTest, AReportShowsTheLogsOwnIssueAndCancelChangesNothing)
{
    ProgressLogScreen *page = openStage({.id = "L1", .status = "design"});
    ASSERT_TRUE(page);
    // Text is typed before cancelling, to show that it is dropped.
    answerIssueDialog(page, "reportIssueDialog", "cancelButton", "Printer jammed");
    EXPECT_FALSE(page->hasIssues());
    answerIssueDialog(page, "reportIssueDialog", "reportButton", "Printer jammed");
    EXPECT_TRUE(page->hasIssues());
    // The text was typed twice in all, once before the cancel. Finding it once shows that the
    // second dialog started empty.
    EXPECT_EQ(page->issueText(), "Printer jammed");
    EXPECT_EQ(issueShown(*page), "none") << "the box names the log's issue";
    EXPECT_EQ(page->badge()->text(), "In Progress");
    EXPECT_EQ(page->issueButton()->text(), "Mark as Resolved");
}

TEST_F(ProgressLogPageTest, TheEditedDescriptionStaysInTheDialogForThePagesLife)
{
    ProgressLogScreen *page = openStage({.id = "L1", .status = "design", .description = "Proofs sent"});
    ASSERT_TRUE(page);
    QTest::mouseClick(page->editButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return dialog("editDetailsDialog") != nullptr; }));
    auto *field = dialog("editDetailsDialog")->findChild<ModalTextarea *>();
    EXPECT_EQ(field->toPlainText(), "Proofs sent");
    // The keys land after the text already there, so the dialog must open with the cursor at the
    // end.
    QTest::keyClicks(field, " twice");
    QTest::mouseClick(dialog("editDetailsDialog")->findChild<RoleButton *>("cancelButton"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return !dialog("editDetailsDialog") || !dialog("editDetailsDialog")->isVisible(); }));
    // Unlike the report dialog, this one keeps what was typed even when it is left by Cancel.
    EXPECT_EQ(page->descriptionText(), "Proofs sent twice");
    EXPECT_TRUE(shownTexts(page).contains("Proofs sent")) << "the row keeps the log's description";
}

TEST_F(ProgressLogPageTest, ReopeningStartsAgainFromTheLog)
{
    // Both completed and stuck: the badge takes the completion, while the issue box still shows
    // the issue.
    const LogSpec log{.id = "L1", .status = "design", .issue = "stuck", .isCompleted = true};
    ProgressLogScreen *page = openStage(log);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->badge()->text(), "Completed");
    EXPECT_EQ(issueShown(*page), "stuck") << "a completed stage still shows its issue at first";
    answerIssueDialog(page, "resolveIssueDialog", "resolveButton");
    ASSERT_FALSE(page->issueBox());
    // The pop ends the first page's life, so `page` is assigned again before it is used. The same
    // log is passed, and the resolved issue is back because the resolution was never written to
    // it.
    fixture.navigator->pop();
    page = openStage(log);
    ASSERT_TRUE(page);
    EXPECT_EQ(issueShown(*page), "stuck");
}

TEST_F(ProgressLogPageTest, TheRouteBuildsNoPageWithoutALog)
{
    // The stage page cannot be built without its log, so the push must leave the stack as deep as
    // it was.
    const int depth = fixture.navigator->depth();
    (void)fixture.navigator->pushNamed(routes::kProjectsAddProgressView, AddProjectProgressArgs{"p1", std::nullopt});
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.navigator->depth(), depth);
}

} // namespace
} // namespace oz::test
