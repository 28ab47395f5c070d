/*
 * Drives the task detail panel against the fixture's loopback server. The panel tests open a task,
 * act on it with clicks, keys or setTask, then read the widgets and, where something is saved, the
 * PUT requests the server recorded. Tests that save load the lists first and open the cached task,
 * because the panel is expected to follow that cache. The signed-in user, the chosen tab and the
 * collapsed sections outlive a panel, so tests that change the last two end by setting them back.
 * A second panel in one test is opened only after the first is closed.
 */
#include "tests/app/screens/task_panel/detail_panel_fixture.h"

#include "components/confirm_dialog.h"
#include "components/form_kit/calendar_popup.h"
#include "components/menu_entry.h"
#include "components/form_kit/ghost_date_input.h"
#include "components/form_kit/ghost_text_field.h"
#include "components/skeletons/detail_panel_skeleton.h"
#include "screens/task_panel/billing_dropdown_cell.h"
#include "screens/task_panel/copyable_id.h"
#include "screens/task_panel/costing_tab.h"
#include "screens/task_panel/discussion_button.h"
#include "screens/task_panel/overview_tab.h"
#include "screens/task_panel/panel_callout.h"
#include "screens/task_panel/panel_header.h"
#include "screens/task_panel/panel_memory.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/panel_tabs.h"
#include "screens/task_panel/panel_toolbar.h"
#include "screens/task_panel/priority_dropdown_cell.h"
#include "screens/task_panel/stage_pill.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/find_shown.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/unsaved_work.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

namespace oz::test {
namespace {

// Keeps the order of the bar, so comparing the result checks the order of the tabs as well as
// which ones are there.
std::vector<PanelTab> tabsOf(const DetailPanel &panel)
{
    std::vector<PanelTab> tabs;
    for (const PanelTabs::Entry &entry : panel.tabs()->entries())
        tabs.push_back(entry.tab);
    return tabs;
}

// Types `text` into the header's name field and commits it with Enter.
void rename(DetailPanel &panel, const QString &text)
{
    // A failed ASSERT here returns from this helper only; the calling test goes on to its next
    // line.
    auto *edit = qobject_cast<QLineEdit *>(panel.header()->nameField()->editor());
    ASSERT_TRUE(edit);
    edit->setFocus();
    // With the old name selected, the first key typed replaces it instead of adding to it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Picks the day `daysAfter` the shown one in the date input's calendar.
void pickDay(DetailPanel &panel, int daysAfter)
{
    GhostDateInput *input = panel.overview()->dateInput();
    // The calendar is asked for only after it has been toggled open.
    input->toggleCalendar();
    ASSERT_TRUE(input->calendar());
    // Each Right moves one day on. With 0 the loop is skipped and Return picks the shown day
    // itself; with 2 from 5 March it picks 7 March.
    for (int i = 0; i < daysAfter; ++i)
        input->calendar()->handleKey(Qt::Key_Right);
    input->calendar()->handleKey(Qt::Key_Return);
}

// The first half opens a new panel for each role. The second half follows the chosen tab through
// three panels and two users.
TEST_F(DetailPanelTest, TheTabsFollowWhatTheUserMayDoAndTheLastTabChosen)
{
    struct Case {
        const char *role;
        std::vector<PanelTab> tabs;
        bool quotation;
        bool materials;
    };
    // Production is the role that tells the two costing sections apart: it has the tab and the
    // materials but no quotation.
    const std::vector<Case> cases{
        {"member", {PanelTab::overview, PanelTab::files}, false, false},
        {"production", {PanelTab::overview, PanelTab::files, PanelTab::costing}, false, true},
        {"manager", {PanelTab::overview, PanelTab::files, PanelTab::costing}, true, true},
        {"admin", {PanelTab::overview, PanelTab::files, PanelTab::costing}, true, true},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.role);
        // The role is set before the panel is opened, and the panel is closed before the next
        // role, so no case inherits the tabs of the one before.
        signIn(row.role);
        DetailPanel *shown = open(taskRowOf(taskJson(7)));
        EXPECT_EQ(tabsOf(*shown), row.tabs);
        // The check uses isHidden, not isVisible: a section on a tab that is not selected is never
        // visible, but it is hidden only if it was hidden itself. It also runs for the member, so
        // costing() must return a tab even when the bar leaves it out.
        EXPECT_EQ(!shown->costing()->quotation()->isHidden(), row.quotation);
        EXPECT_EQ(!shown->costing()->materials()->isHidden(), row.materials);
        // Only the production row gets here: with the quotation hidden, the materials are the
        // first section of the tab.
        if (row.materials && !row.quotation) {
            EXPECT_TRUE(shown->costing()->materials()->isFlushTop()) << "Materials used sits under the tab bar";
        }
        close();
    }

    // Costing chosen by a manager; a member's panel shows Overview without forgetting it.
    signIn("manager");
    QTest::mouseClick(heardAs(open(taskRowOf(taskJson(7)))->tabs(), "tabButton", QStringLiteral("Costing")), Qt::LeftButton);
    EXPECT_EQ(panel->tabs()->selected(), PanelTab::costing);
    close();
    // A sign-out lies between the two users. The remembered tab has to survive it, or the
    // manager's last panel would open on Overview.
    CurrentUser::clear();
    signIn("member");
    EXPECT_EQ(open(taskRowOf(taskJson(7)))->tabs()->selected(), PanelTab::overview);
    close();
    signIn("manager");
    EXPECT_EQ(open(taskRowOf(taskJson(7)))->tabs()->selected(), PanelTab::costing);
    // The choice outlives the panel, so the test ends with Overview chosen rather than Costing.
    panel->selectTab(PanelTab::overview);
}

TEST_F(DetailPanelTest, TheCalloutIsTheFirstThatApplies)
{
    struct Case {
        const char *name;
        tk::Json task;
        std::optional<QString> title;
    };
    // The second row fixes the precedence: its task is both blocked and cancelled, and the billing
    // title wins. The third row is the same status without the cancelled billing and gets the
    // blocked title.
    const std::vector<Case> cases{
        {"cancelled_while_printing", withFields(taskJson(7, "printing"), {{"billingStatus", "cancelled"}}), "Billing cancelled · still printing"},
        {"cancelled", withFields(taskJson(7, "blocked"), {{"billingStatus", "cancelled"}}), "Billing cancelled · stages locked"},
        {"blocked", taskJson(7, "blocked"), "This task is blocked"},
        {"paused", taskJson(7, "paused"), "This task is paused"},
        {"revision", taskJson(7, "revision"), "Needs revision"},
        {"designing", taskJson(7, "designing"), std::nullopt},
    };
    // One panel is kept for all rows, so each setTask must also replace the callout left by the
    // row before; the designing row, coming last, proves that it is cleared.
    DetailPanel *shown = open(taskRowOf(taskJson(1)));
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        shown->setTask(taskRowOf(row.task));
        const std::optional<PanelCallout> &callout = shown->overview()->callout()->callout();
        // A missing callout is turned into an empty optional, so one comparison covers both a
        // wrong title and a callout that should not be there.
        EXPECT_EQ(callout ? std::optional(callout->title) : std::nullopt, row.title);
        EXPECT_EQ(shown->overview()->details()->isFlushTop(), !row.title) << "Details sits under the tab bar without a callout";
    }
}

TEST(DetailPanelRules, DueSoonIsAtMostThreeWholeDaysAhead)
{
    using namespace std::chrono;
    // A fixed time passed in as now keeps the bounds exact, whatever the clock says when the test
    // runs.
    const DateTime now = DateTime::local({.year = 2026, .month = 3, .day = 2, .hour = 9});
    struct Case {
        const char *name;
        std::optional<DateTime> due;
        bool soon;
    };
    // Hours are cut down to whole days: 3 days and 23 hours are 95 hours, which count as 3 days
    // and are still soon, while 96 hours count as 4 and are not. A date already past is not soon,
    // however near it is.
    const std::vector<Case> cases{
        {"three_days_23_hours", now + hours(3 * 24 + 23), true},
        {"now", now, true},
        {"four_days", now + hours(4 * 24), false},
        {"yesterday", now - hours(24), false},
        {"none", std::nullopt, false},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isDueSoon(row.due, now), row.soon);
    }
}

TEST_F(DetailPanelTest, TheDateShowsDueSoonOnlyForATaskDueWithinThreeDays)
{
    // The panel is given no time by the test, so the dates are set from the real clock. A whole
    // day of distance leaves room for slow runs: a few seconds later tomorrow is 23 hours and some
    // minutes ahead, still within the limit.
    const QString tomorrow = (DateTime::nowUtc() + std::chrono::hours(24)).toIso8601String();
    const QString yesterday = (DateTime::nowUtc() - std::chrono::hours(24)).toIso8601String();
    DetailPanel *shown = open(taskRowOf(withFields(taskJson(7), {{"dueDate", tomorrow.toStdString()}})));
    EXPECT_TRUE(oz::test::isShown(shown->overview(), "dueSoonBadge"));
    shown->setTask(taskRowOf(withFields(taskJson(7), {{"dueDate", yesterday.toStdString()}})));
    EXPECT_FALSE(oz::test::isShown(shown->overview(), "dueSoonBadge")) << "an overdue task has no badge";
    // The task has a due date here, yet the input shows another day: it does not read dueDate.
    EXPECT_EQ(shown->overview()->dateInput()->displayText(), QStringLiteral("5 Mar 2024")) << "the creation day when no date was set";
}

TEST_F(DetailPanelTest, SummariesAndCountsSayWhatACollapsedSectionHolds)
{
    // A spec without a quantity still counts as a size but adds no pieces, so the summary reads "1
    // size" with no "pcs" part.
    const tk::Json noQuantity = {{"id", 1}, {"taskId", 7}, {"ref", "A"}, {"size", "120×80 cm"}, {"quantity", nullptr}};
    const tk::Json five = {{"id", 2}, {"taskId", 7}, {"ref", "B"}, {"size", "60×40 cm"}, {"quantity", 5}};
    const tk::Json seven = {{"id", 3}, {"taskId", 7}, {"ref", "C"}, {"size", "60×40 cm"}, {"quantity", 7}};
    struct Case {
        const char *name;
        tk::Json fields;
        std::optional<int> specsCount;
        QString specs;
        std::optional<QString> description; // none: no section
        std::optional<int> discussionCount;
        QString discussion;
    };
    // A description of blanks counts as none, and a line break becomes a space in the summary.
    // Quantities are added up, 5 + 7 giving 12 pcs. Unread messages take the place of the total:
    // with 4 messages of which 2 are unread, the summary says "2 unread" and the count is 2, while
    // one message with no unread count set shows no count at all.
    const std::vector<Case> cases{
        {"nothing", {{"description", "   "}}, std::nullopt, "No sizes yet", std::nullopt, std::nullopt, "No messages yet"},
        {"one_spec_one_message",
         {{"printSpecs", tk::Json::array({noQuantity})}, {"description", "Front\nBack"}, {"messageCount", 1}},
         1, "1 size", "Front Back", std::nullopt, "1 message"},
        {"two_specs_two_unread",
         {{"printSpecs", tk::Json::array({five, seven})}, {"messageCount", 4}, {"unreadCount", 2}},
         2, "2 sizes · 12 pcs", std::nullopt, 2, "2 unread"},
    };
    DetailPanel *shown = open(taskRowOf(taskJson(7)));
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        shown->setTask(taskRowOf(withFields(taskJson(7), row.fields)));
        const OverviewTab *overview = shown->overview();
        EXPECT_EQ(overview->specs()->count(), row.specsCount);
        EXPECT_EQ(overview->specs()->summary(), std::optional(row.specs));
        EXPECT_EQ(!overview->description()->isHidden(), row.description.has_value());
        if (row.description) {
            EXPECT_EQ(overview->description()->summary(), row.description);
        }
        EXPECT_EQ(overview->discussion()->count(), row.discussionCount);
        // The highlight belongs to the section and is on in every row, also where there is no
        // count to show.
        EXPECT_TRUE(overview->discussion()->isCountHighlighted());
        EXPECT_EQ(overview->discussion()->summary(), std::optional(row.discussion));
    }
    // The toolbar's button is read after the loop, so it must match the last row, the one with 2
    // unread.
    EXPECT_EQ(shown->toolbar()->discussionButton()->toolTip(), QStringLiteral("2 unread"));
}

TEST_F(DetailPanelTest, ANameIsSavedAsTypedOnlyWhenItChangesAndAFailureIsPutBack)
{
    // The lane has to be loaded before the panel opens: cached(7) reads it, and the refusal of a
    // duplicate name below needs task 8 among the loaded tasks.
    loadLists();
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
    DetailPanel *shown = open(cached(7));

    // The comparison with the stored name ignores the blank at the end, so "Task 7 " is no change.
    rename(*shown, QStringLiteral("Task 7 "));
    // The round trip gives a PUT the time to reach the server; without it the empty list would
    // prove nothing.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/tasks/7")).isEmpty()) << "the same name with a blank";

    // The blank is ignored only when names are compared. A name that did change is sent and stored
    // with it.
    rename(*shown, QStringLiteral("Window vinyl "));
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("PUT", QStringLiteral("/tasks/7")).size() == 1; }, 5000));
    const tk::Json sent = tk::Json::parse(requestsTo("PUT", QStringLiteral("/tasks/7")).front().body.toStdString());
    EXPECT_EQ(sent["name"], "Window vinyl ") << "as typed";
    // The cache must hold the new name before the next steps, which expect the field to return to
    // exactly this value.
    ASSERT_TRUE(oz::test::waitUntil([this] { return cached(7)->name == QStringLiteral("Window vinyl "); }, 5000));

    // Another loaded task's name: a warning, the field put back, nothing sent.
    rename(*shown, QStringLiteral("Task 8"));
    // The toast is read without waiting, since the name is refused on the spot and no reply is
    // involved.
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Name not changed"));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Another task already has this name."));
    EXPECT_EQ(shown->header()->nameField()->text(), QStringLiteral("Window vinyl "));
    ASSERT_TRUE(fixture.transport.roundTrip());
    // The server's record grows over the whole test, so 1 is the earlier save and means that
    // nothing was added.
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/tasks/7")).size(), 1);

    // From here on the same route fails. The toast's title is the panel's own wording, and its
    // second line is the message from the reply.
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(500, R"({"message":"The server is busy"})"));
    rename(*shown, QStringLiteral("Banner"));
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t save the task"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("The server is busy"));
    EXPECT_EQ(shown->header()->nameField()->text(), QStringLiteral("Window vinyl ")) << "back to the stored name";
}

// One way to answer the question: the object name of the button to click, whether the pending
// leave then goes ahead, and whether the name is sent to the server.
struct NameAnswer {
    const char *name;
    const char *button;
    bool leaves;
    bool sends;
};

// Adds the answer as a parameter to the panel fixture, so each answer runs with its own server,
// cache and panel.
class TypedNameLeaving : public DetailPanelTest, public testing::WithParamInterface<NameAnswer>
{
};

// A way out that takes no click in the panel (the window closing, a sign-out, a key): the name
// still in the field is asked about, and the question leaves it typed until the answer.
TEST_P(TypedNameLeaving, ANameStillInTheFieldIsAskedAbout)
{
    loadLists();
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
    DetailPanel *shown = open(cached(7));
    auto *edit = qobject_cast<QLineEdit *>(shown->header()->nameField()->editor());
    edit->setFocus();
    edit->selectAll();
    // No Return follows, so the name is typed but not committed, which is the state the question
    // is about.
    QTest::keyClicks(edit, QStringLiteral("Window vinyl"));
    ASSERT_TRUE(shown->header()->hasTypedName());

    bool left = false;
    // The callback stands for the rest of the way out, such as closing the window; it may run only
    // once the typed name has been dealt with.
    tk::leaveThen(shown, [&left] { left = true; });
    ConfirmDialog *question = nullptr;
    // The question is found under the navigator, not under the panel. The pointer is assigned
    // inside the condition, so it is set as soon as the wait succeeds.
    ASSERT_TRUE(oz::test::waitUntil([&] { return (question = fixture.navigator->findChild<ConfirmDialog *>()) != nullptr; }));
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/tasks/7")).isEmpty()) << "asking sends nothing";
    question->findChild<QAbstractButton *>(QString::fromLatin1(GetParam().button))->click();
    if (GetParam().sends) {
        ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("PUT", QStringLiteral("/tasks/7")).size() == 1; }, 5000));
        EXPECT_EQ(tk::Json::parse(requestsTo("PUT", QStringLiteral("/tasks/7")).front().body.toStdString())["name"], "Window vinyl");
    }
    if (GetParam().leaves) {
        EXPECT_TRUE(oz::test::waitUntil([&left] { return left; }, 5000));
    }
    // Only after everything pending has run do the negative checks count: that Cancel did not
    // leave late, and that Discard did not send anything.
    ASSERT_TRUE(oz::test::runUntilIdle() && fixture.transport.roundTrip());
    EXPECT_EQ(left, GetParam().leaves);
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/tasks/7")).size(), GetParam().sends ? 1 : 0);
    // All three answers keep the typed text in the field, Discard included.
    EXPECT_EQ(shown->header()->nameField()->text(), QStringLiteral("Window vinyl"));
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Answers, TypedNameLeaving,
                         testing::Values(NameAnswer{"cancel_keeps_it_typed", "cancelButton", false, false},
                                         NameAnswer{"discard_leaves_without_sending", "otherButton", true, false},
                                         NameAnswer{"save_sends_then_leaves", "confirmButton", true, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(DetailPanelTest, ADateIsSavedOnlyWhenAnotherDayIsPickedAndAFailureIsPutBack)
{
    loadLists();
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
    DetailPanel *shown = open(cached(7));
    // Task 7 has no date of its own and shows its creation day. Picking that same day is still a
    // change, because it turns the fallback into a date that is set.
    pickDay(*shown, 0);
    QCoreApplication::processEvents();
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/tasks/7")).size(), 1) << "no date set yet: the creation day is saved";
    // The day is sent as its midnight, without a zone mark.
    EXPECT_EQ(tk::Json::parse(requestsTo("PUT", QStringLiteral("/tasks/7")).front().body.toStdString())["date"], "2024-03-05T00:00:00.000");
    // The next pick is judged against the stored date. Without this wait the cache might still
    // hold none, and the same day would be sent again.
    ASSERT_TRUE(oz::test::waitUntil([this] { return cached(7)->created.has_value(); }, 5000));

    pickDay(*shown, 0);
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(requestsTo("PUT", QStringLiteral("/tasks/7")).size(), 1) << "the day already set";

    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(500, R"({"message":"Locked"})"));
    // Two days on from 5 March is 7 March, so a request really goes out; its failure brings the
    // input back to 5 March.
    pickDay(*shown, 2);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t save the task"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Locked"));
    EXPECT_EQ(shown->overview()->dateInput()->displayText(), QStringLiteral("5 Mar 2024"));
}

TEST_F(DetailPanelTest, ACollapsedSectionStaysCollapsedOnTheNextTaskAndInANewPanel)
{
    DetailPanel *shown = open(taskRowOf(withFields(taskJson(7), {{"description", "Two\nlines"}})));
    PanelSection *specs = shown->overview()->specs();
    ASSERT_FALSE(specs->isCollapsed());
    QTest::mouseClick(specs->header(), Qt::LeftButton);
    EXPECT_TRUE(specs->isCollapsed());
    EXPECT_TRUE(specs->showsSummary());
    // The state is tried in both ways it can carry over: here the same panel gets another task,
    // and below a new panel is built.
    shown->setTask(taskRowOf(taskJson(8)));
    EXPECT_TRUE(shown->overview()->specs()->isCollapsed());
    close();
    EXPECT_TRUE(open(taskRowOf(taskJson(9)))->overview()->specs()->isCollapsed());
    // Expanding the section again also resets the memory that panels share, so later panels do not
    // start with it collapsed.
    QTest::mouseClick(panel->overview()->specs()->header(), Qt::LeftButton);
    EXPECT_FALSE(panel->overview()->specs()->isCollapsed());
    EXPECT_FALSE(PanelMemory::isCollapsed(QStringLiteral("specs")));
}

TEST_F(DetailPanelTest, TheHeaderHintNamesTheNextStepAndANonAdminsLaterStageStillRenders)
{
    struct Case {
        const char *name;
        tk::Json task;
        QString hint;
        bool badge;
    };
    // Cancelled billing outranks the next step: a designing task then reads "Stages locked". While
    // it is printing, the hint asks to deal with the print first. The badge follows the billing
    // alone, so paused and blocked tasks have none.
    const std::vector<Case> cases{
        {"cancelled_printing", withFields(taskJson(7, "printing"), {{"billingStatus", "cancelled"}}), "Finish or stop the print", true},
        {"cancelled", withFields(taskJson(7, "designing"), {{"billingStatus", "cancelled"}}), "Stages locked", true},
        {"completed", taskJson(7, "completed"), "All phases complete", false},
        {"paused", taskJson(7, "paused"), "Re-initialize to resume", false},
        {"blocked", taskJson(7, "blocked"), "Re-initialize to resume", false},
        {"pending", taskJson(7, "pending"), "Next: Designing", false},
        {"delivery", taskJson(7, "delivery"), "Next: Delivered", false},
    };
    signIn("member");
    DetailPanel *shown = open(taskRowOf(taskJson(1)));
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        shown->setTask(taskRowOf(row.task));
        EXPECT_EQ(shown->header()->hint().whole(), row.hint);
        EXPECT_EQ(oz::test::isShown(shown->header(), "cancelledBadge"), row.badge);
    }
    // This relies on the delivery row being the last one in the table; a row added after it would
    // change the label.
    EXPECT_EQ(shown->header()->stagePill()->label(), QStringLiteral("Out for Delivery")) << "the whole table's label";
}

TEST_F(DetailPanelTest, ThePropertiesShowTheAssigneeAndTheProjectOrTheirAbsence)
{
    loadLists();
    // The served members hold only m1. The unknown m2 comes first in the list and is passed over,
    // so the name shown is that of m1.
    DetailPanel *shown = open(taskRowOf(withFields(taskJson(7), {{"assignees", tk::Json::array({{{"id", "m2"}}, {{"id", "m1"}}})}})));
    EXPECT_EQ(shown->overview()->assigneeText(), QStringLiteral("Ada Stone"));
    EXPECT_EQ(shown->overview()->projectText(), QStringLiteral("Shop front"));
    EXPECT_EQ(shown->toolbar()->project()->name, QStringLiteral("Shop front"));
    // Nobody assigned, and a project not among the loaded ones: no other project's name.
    shown->setTask(taskRowOf(taskJson(7, "pending", "p9")));
    EXPECT_EQ(shown->overview()->assigneeText(), QStringLiteral("Unassigned"));
    EXPECT_EQ(shown->overview()->projectText(), QStringLiteral("No project"));
    EXPECT_FALSE(shown->toolbar()->project()) << "the breadcrumb shows only the reference";
}

TEST_F(DetailPanelTest, TheReferenceIsCopiedWithAToast)
{
    DetailPanel *shown = open(taskRowOf(taskJson(57)));
    CopyableId *reference = shown->toolbar()->copyableId();
    EXPECT_EQ(reference->text(), QStringLiteral("TASK-57"));
    EXPECT_EQ(reference->toolTip(), QStringLiteral("Copy task ID"));
    QTest::mouseClick(reference, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("TASK-57"));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Copied TASK-57"));
}

TEST_F(DetailPanelTest, TheCellsSaveAndTheRestOfThePanelFollowsTheSavedTask)
{
    loadLists();
    // The billing status has a route of its own, apart from the PUT on /tasks/7 that saves names
    // and dates.
    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":false})"));
    DetailPanel *shown = open(cached(7));
    EXPECT_FALSE(shown->overview()->billingCell()->isDimmed());
    EXPECT_FALSE(shown->overview()->priorityCell()->isDimmed());
    shown->overview()->billingCell()->toggleMenu();
    DropdownCellMenu *menu = shown->overview()->billingCell()->menu();
    ASSERT_TRUE(menu);
    // The entry is picked by its position, so this line depends on the order of the menu.
    QTest::mouseClick(menu->entries().at(1), Qt::LeftButton); // Cancelled
    // The badge sits in the header, outside the cell that was clicked, so its appearance shows
    // that the saved task has reached the rest of the panel.
    ASSERT_TRUE(oz::test::waitUntil([&] { return oz::test::isShown(shown->header(), "cancelledBadge"); }, 5000));
    EXPECT_EQ(shown->header()->hint().whole(), QStringLiteral("Stages locked"));
    EXPECT_EQ(shown->overview()->callout()->callout()->title, QStringLiteral("Billing cancelled · stages locked"));
}

TEST_F(DetailPanelTest, AnotherTaskInAnOpenPanelIsShownInTheSameViews)
{
    DetailPanel *shown = open(taskRowOf(taskJson(7)));
    // The count takes in all descendants, not just direct children. Together with the unchanged
    // overview pointer it shows that the views were filled again rather than rebuilt, even though
    // task 8 brings a description.
    const int widgets = int(shown->findChildren<QWidget *>().size());
    OverviewTab *overview = shown->overview();
    shown->setTask(taskRowOf(withFields(taskJson(8, "designing"), {{"description", "Gloss"}})));
    EXPECT_EQ(shown->overview(), overview);
    EXPECT_EQ(int(shown->findChildren<QWidget *>().size()), widgets) << "no tab was built again";
    EXPECT_EQ(shown->toolbar()->copyableId()->text(), QStringLiteral("TASK-8"));
    EXPECT_EQ(shown->header()->nameField()->text(), QStringLiteral("Task 8"));
}

TEST_F(DetailPanelTest, CompactIsAWindowOf700PointsOrLess)
{
    // The two widths lie on either side of the limit: 700 is still compact, 701 no longer. What
    // counts is the window, since at 701 the fixture gives the panel its fixed width.
    for (const int width : {701, 700}) {
        SCOPED_TRACE(width);
        DetailPanel *shown = open(taskRowOf(taskJson(7)), width, 844);
        EXPECT_EQ(shown->isCompact(), width == 700);
        EXPECT_EQ(shown->toolbar()->discussionButton()->showsWord(), width > 700);
        EXPECT_EQ(isShown(shown->toolbar(), "panelBack"), width == 700) << "a phone's panel closes with its back arrow";
        EXPECT_EQ(isShown(shown->toolbar(), "panelClose"), width != 700);
        close();
    }
}

// A task with a bit of everything, in the state the snapshot names.
tk::Json snapshotTask(const char *status, const char *billing)
{
    // The assignee m1 gets a name only if the lists are loaded first. The line break in the
    // description is there for the collapsed summary to flatten.
    return withFields(taskJson(57, status), {{"name", "Shopfront fascia, gloss vinyl"},
                                             {"billingStatus", billing},
                                             {"priority", 2},
                                             {"assignees", tk::Json::array({{{"id", "m1"}}})},
                                             {"description", "Matt laminate on the left panel.\nFit on Friday."},
                                             {"messageCount", 5},
                                             {"unreadCount", 2}});
}

TEST_F(DetailPanelTest, SnapshotsOfCalloutsCollapsedSectionsAndSkeletons)
{
    loadLists();
    struct Shot {
        const char *name;
        const char *status;
        const char *billing;
        bool collapse;
    };
    const std::vector<Shot> shots{{"cancelled_while_printing", "printing", "cancelled", false},
                                  {"blocked", "blocked", "invoiced", false},
                                  {"revision_collapsed", "revision", "quoteGiven", true}};
    for (const bool dark : {false, true}) {
        // The look lasts for one pass of the loop, so the panels and the skeleton are both built
        // and drawn while it holds.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        // 1280 and 390 fall on either side of the 700 limit, giving the wide and the compact form.
        for (const auto &[width, height, form] : {std::tuple{1280, 720, "desktop"}, std::tuple{390, 844, "phone"}}) {
            for (const Shot &shot : shots) {
                DetailPanel *shown = open(taskRowOf(snapshotTask(shot.status, shot.billing)), width, height);
                if (shot.collapse)
                    for (PanelSection *section : {shown->overview()->specs(), shown->overview()->description()})
                        section->toggle();
                // A picture taken while a section is still moving would differ from run to run.
                EXPECT_TRUE(waitForAnimationsToEnd(*shown));
                // The name is put together from shot, form and look, for example
                // blocked_phone_dark. An empty result counts as a failure.
                EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/panel/%1_%2%3").arg(QString::fromLatin1(shot.name),
                                                                                                      QString::fromLatin1(form), suffix))
                                 .isEmpty());
                // The collapsed state is remembered across panels, so the same two sections are
                // toggled back before the next shot opens.
                if (shot.collapse)
                    for (PanelSection *section : {shown->overview()->specs(), shown->overview()->description()})
                        section->toggle();
                close();
            }
            // The skeleton is drawn on its own, without navigator or window, so it gets its size
            // here: the full width on the phone, its own fixed width on the desktop.
            DetailPanelSkeleton skeleton(width <= 700);
            skeleton.resize(width <= 700 ? width : DetailPanelSkeleton::kWidth, height);
            EXPECT_FALSE(snapshot(&skeleton, QStringLiteral("task_panel/panel/skeleton_%1%2").arg(QString::fromLatin1(form), suffix)).isEmpty());
        }
    }
}

} // namespace
} // namespace oz::test
