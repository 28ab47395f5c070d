/*
 * Drives the task details page with mouse and key events and checks both what its labels show and
 * which requests reached the server. Most tests follow one path: open the page, open the
 * advance-stage card from the header, act on it, then wait for the move to be recorded and the
 * page to settle. Waiting matters because replies come back through the event loop, and where a
 * test claims that nothing was sent it makes a round trip first. TaskDetailsNotes runs the card's
 * note over a table of cases, and TaskDetailsUploads adds the server side of an upload. The card's
 * placement rule is also tested by itself with plain rectangles.
 */
#include "tests/app/screens/design_task_page/task_details_fixture.h"

#include "components/role_button.h"
#include "core/args/project_args.h"
#include "screens/design_task_page/advance_stage_popup.h"
#include "components/pill_switch.h"
#include "screens/design_task_page/task_details_rules.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <toolkit/channels/host_channels.h>
#include <toolkit/channels/method_channel.h>
#include <toolkit/json/json_document.h>

namespace oz::test {
namespace {

// The value shown by the details row of that name.
QString detailsRowValue(const QWidget *scope, const char *row)
{
    const auto *widget = scope->findChild<QWidget *>(QString::fromLatin1(row));
    const auto *value = widget ? widget->findChild<QLabel *>(QStringLiteral("value")) : nullptr;
    // A missing row or label gives "(none)" instead of a crash, so the comparison in the test
    // fails with a readable value.
    return value ? value->text() : QStringLiteral("(none)");
}

// The header's button of that name while the page offers it, else null.
QAbstractButton *shownButton(const TaskDetailsScreen *page, const char *name)
{
    auto *button = page->findChild<QAbstractButton *>(QLatin1String(name));
    // Visibility is asked relative to the page, so the answer does not depend on whether the
    // page's own ancestors are shown.
    return button && button->isVisibleTo(page) ? button : nullptr;
}

// Opens the card from the page's "Advance Stage" and waits for it to have grown.
AdvanceStagePopup *openCard(TaskDetailsScreen *page)
{
    EXPECT_NE(shownButton(page, "advanceStage"), nullptr);
    // EXPECT only records the failure, and ASSERT cannot be used in a function that returns a
    // value, so the function leaves by itself before clicking on null.
    if (!shownButton(page, "advanceStage"))
        return nullptr;
    QTest::mouseClick(shownButton(page, "advanceStage"), Qt::LeftButton);
    // Read straight after the click with no wait: the page has to create the card while it handles
    // the click.
    AdvanceStagePopup *card = page->popup();
    EXPECT_NE(card, nullptr);
    if (card) {
        // The card carries a graphics effect while it grows, and its removal is taken as the end
        // of the opening. Clicks on the card's buttons come after that.
        EXPECT_TRUE(oz::test::waitUntil([card] { return card->graphicsEffect() == nullptr; }, 3000));
    }
    return card;
}

TEST_F(TaskDetailsTest, TaskArgsBuildThePageAndAnyOtherArgumentNone)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->taskId(), 7);
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("taskName"))->text(), QStringLiteral("Shop window vinyl"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("projectName"))->text(), QStringLiteral("Project: Shop front"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("statusBadge"))->text(), QStringLiteral("Designing"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("description"))->text(), QStringLiteral("Frosted film, two panes"));

    fixture.navigator->pop();
    ASSERT_TRUE(runUntilIdle());
    // Remembered after the pop has settled, to compare with once the push with the wrong argument
    // type has been tried.
    QWidget *below = fixture.navigator->currentPage();
    (void)fixture.navigator->pushNamed(routes::kDesktopDesignTaskDetails, ProjectArgs{QStringLiteral("p1")});
    ASSERT_TRUE(runUntilIdle());
    // ProjectArgs builds no details page, so the page underneath stays the current one.
    EXPECT_EQ(fixture.navigator->currentPage(), below);
}

// Opened before the tasks and projects have come in (straight from its route), the page says the
// task is not among the loaded ones, then shows it, its project and its assignee once they arrive.
TEST_F(TaskDetailsTest, OpenedBeforeTheTasksArriveItShowsTheTaskOnceTheyDo)
{
    // The board below asks for the tasks too: the server knows of none until the page is open
    // and every answer to the board is in.
    (void)fixture.navigator->pushNamed(routes::kDesktopDesignTaskDetails, TaskArgs{7});
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(taskNotifierProvider).allPhase.isPending(); }, 5000));
    ASSERT_TRUE(runUntilIdle());
    auto *page = qobject_cast<TaskDetailsScreen *>(fixture.navigator->currentPage());
    ASSERT_NE(page, nullptr);
    // At this point the server's list is still empty, as tasks starts out as an empty array.
    EXPECT_EQ(shownLabel(page, "missingText"), QStringLiteral("This task is not among the loaded tasks"));
    EXPECT_EQ(shownLabel(page, "taskName"), QString());

    // The assignee is given only by the id m2. The test never loads the members itself, so the
    // name Ben Ode below has to come from a load that the pages started.
    tasks = tk::Json::array({detailsTask("designing", {{"assignees", tk::Json::array({{{"id", "m2"}}})}})});
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    waitForTask(fixture.container.notifier(projectNotifierProvider).load());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(shownLabel(page, "missingText"), QString());
    EXPECT_EQ(shownLabel(page, "taskName"), QStringLiteral("Shop window vinyl"));
    EXPECT_EQ(shownLabel(page, "projectName"), QStringLiteral("Project: Shop front"));
    EXPECT_EQ(detailsRowValue(page, "assignee"), QStringLiteral("Ben Ode"));
}

TEST_F(TaskDetailsTest, ConfirmingTheCardMovesADesigningTaskAndTheButtonGoes)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("advanceTo"))->text(), QStringLiteral("Advance to"));
    EXPECT_EQ(card->stageLabel()->text(), QStringLiteral("Awaiting Approval"));
    // The stage's colour is set through the palette's text role, so it is read from there. QColor
    // made from a QRgb ignores the alpha byte, which leaves #8B5CF6.
    EXPECT_EQ(card->stageLabel()->palette().color(QPalette::WindowText), QColor(0xFF8B5CF6));

    QTest::mouseClick(card->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return bodiesOf("PUT", kTaskDetailsMovePath).size() == 1; }, 5000));
    // The whole body is compared, so an additional key would fail the test as well as a wrong
    // value.
    EXPECT_EQ(bodiesOf("PUT", kTaskDetailsMovePath).front(), tk::Json({{"newStatus", "waitingApproval"}, {"isStageForward", true}}));
    // The reply to the move is "{}" and the served task still says designing, so the new status
    // comes from neither of them. The page has to show it on the strength of the accepted move
    // alone.
    EXPECT_TRUE(oz::test::waitUntil([page] { return shownButton(page, "advanceStage") == nullptr && !page->isMoving(); }, 5000));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("statusBadge"))->text(), QStringLiteral("Awaiting Approval"));
    EXPECT_FALSE(page->popup());
}

TEST_F(TaskDetailsTest, APrintingTaskOffersNoAdvance)
{
    TaskDetailsScreen *page = open(detailsTask("printing"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shownButton(page, "advanceStage"), nullptr);
    // Neither header button is offered in this stage: not the advance, and not the approval that a
    // waitingApproval task gets.
    EXPECT_EQ(shownButton(page, "approveDesign"), nullptr);
}

TEST_F(TaskDetailsTest, TheCardFollowsTheStatusAndConfirmsTheStageItShows)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);

    // The status changes under the open card. It opened for a designing task, whose next stage is
    // Awaiting Approval; after the reload the task is pending, whose next stage is Designing.
    tasks = tk::Json::array({detailsTask("pending")});
    waitForTask(fixture.container.notifier(taskNotifierProvider).loadAll());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(card->stageLabel()->text(), QStringLiteral("Designing"));

    QTest::mouseClick(card->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return bodiesOf("PUT", kTaskDetailsMovePath).size() == 1; }, 5000));
    // The stage sent is the one shown at the time of the click, not waitingApproval, which the
    // card showed when it opened.
    EXPECT_EQ(bodiesOf("PUT", kTaskDetailsMovePath).front()["newStatus"], "designing");
}

TEST_F(TaskDetailsTest, TheBackdropCrossCancelAndEscapeEachDismissWithoutAMove)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    // One way of closing per entry. The point (4, 4) is the backdrop's top left corner, clear of
    // the card, which sits at the right edge of the window. Escape goes to the confirm button, so
    // the key is pressed from inside the card.
    const std::vector<std::function<void(AdvanceStagePopup *)>> dismissals{
        [](AdvanceStagePopup *card) { QTest::mouseClick(card->backdrop(), Qt::LeftButton, {}, QPoint(4, 4)); },
        [](AdvanceStagePopup *card) { QTest::mouseClick(card->closeButton(), Qt::LeftButton); },
        [](AdvanceStagePopup *card) { QTest::mouseClick(card->cancelButton(), Qt::LeftButton); },
        [](AdvanceStagePopup *card) { QTest::keyClick(card->confirmButton(), Qt::Key_Escape); },
    };
    for (std::size_t index = 0; index < dismissals.size(); ++index) {
        // Opening the card again in each round also shows that the dismissal before it left the
        // header's button working.
        AdvanceStagePopup *card = openCard(page);
        ASSERT_NE(card, nullptr) << index;
        dismissals[index](card);
        EXPECT_TRUE(oz::test::waitUntil([page] { return !page->popup(); }, 3000)) << index;
        // Only the card may close. An Escape that also popped the page would be caught here, and
        // the index in the message tells which way failed.
        EXPECT_EQ(fixture.navigator->currentPage(), page) << index;
    }
    // The round trip comes before the count, so that a move sent by mistake has time to reach the
    // record.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesOf("PUT", kTaskDetailsMovePath).empty());
}

// One row of the note table. An empty posted means that no message may be sent; a value is the
// exact text expected.
struct NotesCase {
    const char *name;
    bool flagOn;
    const char *typed;
    std::optional<std::string> posted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NotesCase. Failures then print the case's name rather than its raw bytes.
void PrintTo(const NotesCase &row, std::ostream *out)
{
    *out << row.name;
}

class TaskDetailsNotes : public TaskDetailsTest, public testing::WithParamInterface<NotesCase>
{
};

TEST_P(TaskDetailsNotes, TheNoteIsPostedAsTypedOnlyWithTheFlagOnAndText)
{
    const NotesCase &row = GetParam();
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);
    // The text is typed with the field shown, then the flag set as the case says.
    QTest::mouseClick(card->findChild<QWidget *>(QStringLiteral("addNotesRow")), Qt::LeftButton, {}, QPoint(200, 10));
    // The click landed on the row, not on the switch itself, so this checks that the row turns the
    // switch on.
    ASSERT_TRUE(card->notesToggle()->isChecked());
    // The field takes the focus by itself once the notes are opened; typing waits for that.
    ASSERT_TRUE(oz::test::waitUntil([card] { return card->notesField()->hasFocus(); }, 3000));
    QTest::keyClicks(card->notesField(), QString::fromLatin1(row.typed));
    // Switched off only after typing, so the text is still there to be posted. The case proves
    // that the flag decides and not the mere presence of text.
    if (!row.flagOn)
        card->notesToggle()->click();

    QTest::mouseClick(card->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([page] { return !page->isMoving() && shownButton(page, "advanceStage") == nullptr; }, 5000));
    // The move is over by now, but a note would be a request of its own, so a round trip comes
    // before the messages are counted.
    EXPECT_TRUE(fixture.transport.roundTrip());
    const QList<tk::Json> posted = bodiesOf("POST", QStringLiteral("/messages"));
    if (row.posted) {
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(posted.front(), tk::Json({{"message", *row.posted}, {"taskId", 7}}));
    } else {
        EXPECT_TRUE(posted.empty());
    }
}

// Two spaces are posted as two spaces: the text is neither trimmed nor taken as empty. The names
// become part of the test names, where GoogleTest allows no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TaskDetailsNotes,
                         testing::Values(NotesCase{"FlagOffAfterTyping", false, "Proof sent", std::nullopt},
                                         NotesCase{"FlagOnAndEmpty", true, "", std::nullopt},
                                         NotesCase{"FlagOnWithTwoSpaces", true, "  ", std::string("  ")}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TaskDetailsTest, ARefusalToastsItsTextAndApprovalSendsClientApproved)
{
    // The message in the refusal's body is what the toast must show as its second line.
    moveReply = ScriptedReply::json(400, R"({"message":"Stage locked by billing"})");
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);
    QTest::mouseClick(card->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == QStringLiteral("Couldn’t move the task"); }, 5000));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Stage locked by billing"));
    // The refused move leaves the status alone, so the task can still be advanced.
    EXPECT_NE(shownButton(page, "advanceStage"), nullptr);

    // The route reads moveReply per request, so from here on moves are accepted again.
    moveReply = ScriptedReply::json(200, "{}");
    fixture.navigator->pop();
    TaskDetailsScreen *waiting = open(detailsTask("waitingApproval"));
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(shownButton(waiting, "advanceStage"), nullptr);
    ASSERT_NE(shownButton(waiting, "approveDesign"), nullptr);
    EXPECT_EQ(shownButton(waiting, "approveDesign")->text(), QStringLiteral("Approve Deisgn Stage"));
    QTest::mouseClick(shownButton(waiting, "approveDesign"), Qt::LeftButton);
    // Two, because the refused move was recorded as well; back() below is the approval.
    EXPECT_TRUE(oz::test::waitUntil([this] { return bodiesOf("PUT", kTaskDetailsMovePath).size() == 2; }, 5000));
    EXPECT_EQ(bodiesOf("PUT", kTaskDetailsMovePath).back(), tk::Json({{"newStatus", "clientApproved"}, {"isStageForward", true}}));
}

TEST_F(TaskDetailsTest, TheCardsShowTheTasksOwnDateAssigneeAndTimeline)
{
    // The first assignee is not among the members and is passed over, so the second, m2, gives Ben
    // Ode; m1 after it is not shown. The times are at noon UTC, which stays the same calendar day
    // in time zones less than twelve hours away.
    TaskDetailsScreen *page = open(detailsTask("designing", {{"created", "2026-12-10T12:00:00Z"},
                                                             {"updatedAt", "2026-12-12T12:00:00Z"},
                                                             {"assignees", tk::Json::array({{{"id", "someone-gone"}}, {{"id", "m2"}}, {{"id", "m1"}}})}}));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(detailsRowValue(page, "assignee"), QStringLiteral("Ben Ode"));
    EXPECT_EQ(detailsRowValue(page, "created"), QStringLiteral("Dec 10, 2026"));
    EXPECT_EQ(detailsRowValue(page, "totalArtworks"), QStringLiteral("0"));
    const auto *created = page->findChild<QWidget *>(QStringLiteral("createdEntry"));
    const auto *status = page->findChild<QWidget *>(QStringLiteral("statusEntry"));
    ASSERT_NE(created, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(created->findChild<QLabel *>(QStringLiteral("entryTitle"))->text(), QStringLiteral("Task created"));
    EXPECT_EQ(created->findChild<QLabel *>(QStringLiteral("entryWhen"))->text(), QStringLiteral("Dec 10, 2026"));
    EXPECT_EQ(status->findChild<QLabel *>(QStringLiteral("entryTitle"))->text(), QStringLiteral("Status changed to Designing"));
    // The status entry is dated by updatedAt, the 12th, while the created entry above keeps the
    // 10th.
    EXPECT_EQ(status->findChild<QLabel *>(QStringLiteral("entryWhen"))->text(), QStringLiteral("Dec 12, 2026"));
}

TEST_F(TaskDetailsTest, WithoutItsOwnDateOrAChangeTheTaskShowsWhenItWasMadeAndNoAssignee)
{
    TaskDetailsScreen *page = open(detailsTask("pending"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(detailsRowValue(page, "assignee"), QStringLiteral("Unassigned"));
    // detailsTask sets no date of its own, so this one comes from the base task that taskJson
    // builds.
    EXPECT_EQ(detailsRowValue(page, "created"), QStringLiteral("Mar 5, 2024"));
    // With no updatedAt given there is no change to date, and the timeline leaves the status entry
    // out altogether.
    EXPECT_EQ(page->findChild<QWidget *>(QStringLiteral("statusEntry")), nullptr);
}

// Plays the server's part in an upload, which takes three requests for a file: presign for an
// upload address, a PUT of the content to that address, and a POST that confirms it. Confirmed
// files are added to files, so the next fetch of the attachments lists them.
class TaskDetailsUploads : public TaskDetailsTest
{
protected:
    TaskDetailsUploads()
    {
        server().route("POST", QStringLiteral("/tasks/7/attachments/presign"), [this](const RecordedRequest &request) {
            const std::string name = tk::Json::parse(request.body.toStdString())["fileName"].get<std::string>();
            // The upload address points back at this same server, so the PUT is answered by the
            // fallback below. For a.png the path is /storage/a.png and the key is k/a.png.
            return ScriptedReply::json(200, bodyOf({{"uploadUrl", server().baseUrl().toString().toStdString() + "/storage/" + name},
                                                    {"objectKey", "k/" + name}}));
        });
        server().route("POST", QStringLiteral("/tasks/7/attachments"), [this](const RecordedRequest &request) {
            const tk::Json body = tk::Json::parse(request.body.toStdString());
            // The id is taken from the size before the file is added: with one file already there
            // the uploads get 11, 12 and 13, clear of that file's id 1.
            tk::Json stored = fileJson(int(files.size()) + 10, body["fileName"].get<std::string>(), false);
            files.push_back(stored);
            return ScriptedReply::json(201, bodyOf({{"result", stored}, {"changes", tk::Json::object()}}));
        });
        // The storage path ends in the file's name, so it is matched by its prefix here rather
        // than by a fixed route. Anything else without a route gets a 404.
        server().setFallback([](const RecordedRequest &request) {
            return request.method == "PUT" && request.path.startsWith(QStringLiteral("/storage/")) ? ScriptedReply::json(200, "")
                                                                                                    : ScriptedReply::json(404, "{}");
        });
    }

    static tk::Json fileJson(int id, const std::string &name, bool specSheet)
    {
        return {{"id", id},          {"fileName", name},         {"url", "https://files.example/" + name}, {"sizeBytes", 10},
                {"mimeType", "image/png"}, {"uploadedByName", "Ada"}, {"createdAt", "2026-02-01T09:00:00Z"}, {"isSpecSheet", specSheet}};
    }

    // Makes a real file for the page to read. It is closed, and so written out, when the QFile
    // goes out of scope on return.
    QString fileOf(const QString &name)
    {
        const QString path = QDir(folder.path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("artwork");
        return path;
    }

    void pick(TaskDetailsScreen *page, const QStringList &paths)
    {
        // The picker's answer has to be in place before the click, since the click is what asks
        // for it. An empty list stands for a cancelled picker.
        fixture.transport.host.setOpenPaths(paths);
        QTest::mouseClick(page->uploadButton(), Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([page] { return !page->isUploading(); }, 10000));
        EXPECT_TRUE(fixture.transport.roundTrip());
        EXPECT_TRUE(runUntilIdle());
    }

    // Deletes the directory and the files in it when the test ends.
    QTemporaryDir folder;
};

TEST_F(TaskDetailsUploads, ThreePickedFilesAreUploadedOneAfterAnotherAndListedAsArtworks)
{
    // A spec sheet is there from the start and must not count as an artwork: the list is empty
    // now, and after three uploads the total is 3 and not 4.
    files = tk::Json::array({fileJson(1, "sheet.png", true)});
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->artworks().empty());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("artworksEmpty"))->isVisible());

    pick(page, {fileOf(QStringLiteral("a.png")), fileOf(QStringLiteral("b.png")), fileOf(QStringLiteral("c.pdf"))});

    // One dialog serves all three files, while presign and confirm are sent once for each file.
    ASSERT_EQ(fixture.transport.host.fileDialogs().size(), 1);
    EXPECT_EQ(fixture.transport.host.fileDialogs().front().method, "openFiles");
    EXPECT_EQ(bodiesOf("POST", QStringLiteral("/tasks/7/attachments/presign")).size(), 3);
    const QList<tk::Json> confirms = bodiesOf("POST", QStringLiteral("/tasks/7/attachments"));
    ASSERT_EQ(confirms.size(), 3);
    EXPECT_EQ(confirms.front()["isSpecSheet"], false);
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("3 file(s) uploaded"));
    // The list is waited for separately, as the toast alone does not show that the page has the
    // new files.
    EXPECT_TRUE(oz::test::waitUntil([page] { return page->artworks().size() == 3; }, 5000));
    EXPECT_EQ(detailsRowValue(page, "totalArtworks"), QStringLiteral("3"));
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("artworkBadge"))->text(), QStringLiteral("3"));
}

TEST_F(TaskDetailsUploads, ACancelledPickerUploadsNothingAndShowsNothing)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    pick(page, {});
    // The dialog did open, so the lack of uploads comes from its empty answer and not from a click
    // that missed.
    EXPECT_EQ(fixture.transport.host.fileDialogs().size(), 1);
    EXPECT_TRUE(bodiesOf("POST", QStringLiteral("/tasks/7/attachments/presign")).isEmpty());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
}

TEST_F(TaskDetailsUploads, AFailingPickerSaysSoAndUploadsNothing)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    // Takes the place of the handler on the file selector's channel, so the picker answers with an
    // error instead of paths.
    tk::MethodChannel(tk::host::kFileSelector).setMethodCallHandler([](const tk::MethodCall &, tk::MethodResult result) {
        result.error(QStringLiteral("denied"), QStringLiteral("The folder cannot be read"));
    });
    QTest::mouseClick(page->uploadButton(), Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast().startsWith(QStringLiteral("Error picking files: ")); }, 5000));
    // The test fixes only the start of the toast and that it contains the picker's message,
    // leaving the wording between them open.
    EXPECT_TRUE(ScreenFlowFixture::toast().contains(QStringLiteral("The folder cannot be read"))) << ScreenFlowFixture::toast().toStdString();
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(bodiesOf("POST", QStringLiteral("/tasks/7/attachments/presign")).isEmpty());
}

TEST_F(TaskDetailsTest, AutoAdvanceIsOffAtEveryOpening)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->autoAdvance()->isChecked());
    QTest::mouseClick(page->autoAdvance(), Qt::LeftButton);
    EXPECT_TRUE(page->autoAdvance()->isChecked());
    fixture.navigator->pop();
    TaskDetailsScreen *again = open(detailsTask("designing"));
    ASSERT_NE(again, nullptr);
    // The switch was on when the first page was popped; the new page starts with it off, so the
    // setting is not carried over.
    EXPECT_FALSE(again->autoAdvance()->isChecked());
}

TEST(AdvanceCardPlace, OpensAboveOnlyWithLittleRoomBelowAndMoreAboveAndKeepsInsideTheWindow)
{
    const QSize window(1280, 800);
    // Near the bottom: above, the full card's height and the gap over the button.
    EXPECT_EQ(advanceCardPlace(QRect(600, 700, 120, 38), window), (AdvanceCardPlace{{490, 288}, true}));
    // Near the top: below it.
    EXPECT_EQ(advanceCardPlace(QRect(600, 20, 120, 38), window), (AdvanceCardPlace{{490, 70}, false}));
    // At the edges the card keeps 16 points in.
    EXPECT_EQ(advanceCardPlace(QRect(0, 20, 40, 38), window).topLeft.x(), 16);
    // Centred under this button the card would start at 1240 + 20 - 170 = 1090 and run past the
    // window, so it is held at 1280 - 340 - 16 = 924.
    EXPECT_EQ(advanceCardPlace(QRect(1240, 20, 40, 38), window).topLeft.x(), 1280 - 356);
    // Less than 400 below but no more above: below, pushed up to stay inside.
    EXPECT_EQ(advanceCardPlace(QRect(600, 300, 120, 38), QSize(1280, 640)), (AdvanceCardPlace{{490, 224}, false}));
}

TEST_F(TaskDetailsTest, TheCardOpensBelowTheHeadersButtonAndNothingOpensForAHiddenOne)
{
    TaskDetailsScreen *page = open(detailsTask("designing"));
    ASSERT_NE(page, nullptr);
    AdvanceStagePopup *card = openCard(page);
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->opensAbove());
    // Both rectangles must be in the coordinates of the card's parent to be compared, so the
    // button's corner goes through global coordinates.
    const QRect button(card->parentWidget()->mapFromGlobal(shownButton(page, "advanceStage")->mapToGlobal(QPoint(0, 0))), shownButton(page, "advanceStage")->size());
    // The card as painted: the widget reaches past it by its shadow's margin.
    const int margin = AdvanceStagePopup::kShadowMargin;
    const QRect painted = card->geometry().marginsRemoved(QMargins(margin, margin, margin, margin));
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the button's
    // real edge before the gap of 12.
    EXPECT_EQ(painted.top(), button.bottom() + 1 + 12);
    EXPECT_EQ(painted.width(), 340);
    // The button is near the right edge, so the card is held 16 points in. right() names the last
    // column inside, hence the further 1: 1263.
    EXPECT_EQ(painted.right(), 1280 - 16 - 1);
    card->dismiss();

    // Never shown, so the card has nothing visible to open beside and show() must return null.
    QWidget hidden;
    EXPECT_EQ(AdvanceStagePopup::show(&hidden, Task::fromJson(tk::JsonDocument::parse(detailsTask("designing").dump())->root()), {}), nullptr);
}

} // namespace
} // namespace oz::test
