/*
 * Drives the priority and billing cells of a task row as a user would, over a scripted server, and
 * checks three things after each choice: the request body, the pill's value and the toast. A route
 * is scripted first, then the page is opened, then a menu is opened and a label chosen; the save
 * runs asynchronously, so its outcome is waited for. Cancelling the billing of a task that is
 * printing puts a question between the choice and the request, and the answer decides the stop
 * flag or drops the change. The last tests compare the drawing of the cell widgets with that of
 * the painter and take pictures in both looks.
 */
#include "tests/app/screens/task_panel/task_cells_fixture.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/draggable_sheet.h"
#include "screens/task_panel/dropdown_cell_painter.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QLabel>
#include <QPainter>

namespace oz::test {
namespace {

// A priority change is sent as a full set of fields, with null for those left alone; here priority
// 2 is High. Both sides of the comparison go through parse and dump, so the spacing of this text
// does not matter.
const char *kPriorityHighBody = R"({"billingStatus":null,"ref":null,"quantity":null,"size":null,"date":null,)"
                                R"("updatedPrintSpecs":null,"newPrintSpecs":null,"deletePrintSpecId":null,"priority":2})";

// The body as sent, keys in the order written.
std::string bodyText(const RecordedRequest &request)
{
    // Parsing and dumping gives compact text, so an expected body can be written as a plain
    // literal as long as it has no spaces and keeps the same key order.
    return tk::Json::parse(request.body.toStdString()).dump();
}

// Three saves run in a row on one page, and each starts from the value the one before it left:
// Normal to High, High to High, then a refused Urgent that must leave High.
TEST_F(TaskCellsTest, ThePriorityMenuChecksTheCurrentValueAndEveryChoiceIsSent)
{
    // The reply is an empty object, so the pill's new value cannot be read from it and has to come
    // from the choice itself.
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(200, "{}"));
    CellsPage *cells = open(withFields(taskJson(7), {{"priority", 1}}));
    DropdownCellMenu *menu = openMenu(cells->priority);
    ASSERT_TRUE(menu);
    EXPECT_EQ(labelsOf(menu), (QStringList{"Urgent", "High", "Normal"}));
    // The index counts menu rows from the top, not priority values: priority 1 is Normal, the
    // third row, so 2 is expected.
    EXPECT_EQ(menu->currentIndex(), 2) << "the check on Normal";

    choose(menu, QStringLiteral("High"));
    // The save ends in a later turn of the event loop; the request count and body are only read
    // once the pill has changed.
    ASSERT_TRUE(oz::test::waitUntil([&] { return cells->priority->value() == TaskPriority::high; }, 5000));
    ASSERT_EQ(requestsTo("PUT", QStringLiteral("/tasks/7")).size(), 1);
    EXPECT_EQ(bodyText(requestsTo("PUT", QStringLiteral("/tasks/7")).front()), tk::Json::parse(kPriorityHighBody).dump());
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());

    // The current priority again is sent again.
    menu = openMenu(cells->priority);
    EXPECT_EQ(menu->currentIndex(), 1);
    choose(menu, QStringLiteral("High"));
    // The pill already shows High, so waiting for its value would end at once. The second request
    // is the only sign that this choice was acted on.
    ASSERT_TRUE(oz::test::waitUntil([&] { return requestsTo("PUT", QStringLiteral("/tasks/7")).size() == 2; }, 5000));
    EXPECT_EQ(bodyText(requestsTo("PUT", QStringLiteral("/tasks/7")).back()), tk::Json::parse(kPriorityHighBody).dump());

    // A failed save says so and keeps the pill.
    routes.set("PUT", QStringLiteral("/tasks/7"), ScriptedReply::json(500, R"({"message":"The database is busy"})"));
    choose(openMenu(cells->priority), QStringLiteral("Urgent"));
    // The pill is not meant to change here, so the toast is what marks the end of the failed save.
    // It was checked to be empty above, which means this text belongs to the refusal.
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Couldn’t update the priority"));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("The database is busy"));
    EXPECT_EQ(cells->priority->value(), TaskPriority::high);
}

// Unlike the priority menu, choosing the status the task already has sends nothing here. A real
// change sends the new status with stopPrinting false, since this task is not printing and no
// question is asked.
TEST_F(TaskCellsTest, TheBillingMenuSendsOnlyAChangeAndAPlainChangeShowsNoToast)
{
    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":false})"));
    CellsPage *cells = open(taskJson(7));
    DropdownCellMenu *menu = openMenu(cells->billing);
    ASSERT_TRUE(menu);
    EXPECT_EQ(labelsOf(menu), (QStringList{"–", "Cancelled", "FOC", "Invoiced", "Quoted"}));
    EXPECT_EQ(menu->currentIndex(), 0) << "the dash is checked while pending";

    choose(menu, QStringLiteral("–"));
    // Nothing happens that could be waited for when no request is sent. The round trip lets a
    // request that did go out arrive first; without it the list could be empty only because the
    // check came too early.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/tasks/7/billing-status")).isEmpty()) << "the status it has sends nothing";

    choose(openMenu(cells->billing), QStringLiteral("Invoiced"));
    ASSERT_TRUE(oz::test::waitUntil([&] { return cells->billing->value() == BillingStatus::invoiced; }, 5000));
    const QList<RecordedRequest> sent = requestsTo("PUT", QStringLiteral("/tasks/7/billing-status"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(bodyText(sent.front()), R"({"billingStatus":"invoiced","stopPrinting":false})");
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());

    // Back to pending through the dash, like any other status.
    choose(openMenu(cells->billing), QStringLiteral("–"));
    // The dash stands for pending and is sent by that name, not as null. Two requests are recorded
    // by now, so the latest one is read from the back of the list.
    ASSERT_TRUE(oz::test::waitUntil([&] { return cells->billing->value() == BillingStatus::pending; }, 5000));
    EXPECT_EQ(bodyText(requestsTo("PUT", QStringLiteral("/tasks/7/billing-status")).back()),
              R"({"billingStatus":"pending","stopPrinting":false})");
}

// Two ways of leaving the question are tried on the same page, the close button and a click on the
// barrier. The request list is checked once after both, so a request from either would show.
TEST_F(TaskCellsTest, CancellingAPrintingTasksBillingAsksFirstAndAnsweringNoneSendsNothing)
{
    // The explanation names the printer by looking up the task's printer id, so the printers have
    // to be loaded before the question is built.
    loadPrinters();
    CellsPage *cells = open(printingTask("a"));
    choose(openMenu(cells->billing), QStringLiteral("Cancelled"));
    CancelBillingPanel *asked = question();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(asked->isCompact()) << "a dialog in a wide window";
    // The angle brackets are part of the match: the name must be the whole content of an element
    // in the label's rich text, not just appear somewhere in a sentence.
    EXPECT_TRUE(asked->findChild<QLabel *>(QStringLiteral("cancelBillingExplanation"))->text().contains(QStringLiteral(">Big Roland<")));
    EXPECT_EQ(asked->findChild<QLabel *>(QStringLiteral("cancelBillingTask"))->text(), QStringLiteral("#7 · Task 7"));

    // "Keep billing as it is" (the dialog's close button) answers none.
    QWidget *keep = asked->findChild<QWidget *>(QStringLiteral("keepBillingClose"));
    ASSERT_TRUE(keep);
    EXPECT_EQ(keep->toolTip(), QStringLiteral("Keep billing as it is"));
    QTest::mouseClick(keep, Qt::LeftButton);
    // A closed question counts as gone only when its panel is no longer found under the navigator.
    // The next choice has to wait for that, or question() could find the old panel.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<CancelBillingPanel *>(); }, 2000));

    // A click beside it too.
    choose(openMenu(cells->billing), QStringLiteral("Cancelled"));
    ASSERT_TRUE(question());
    auto *barrier = fixture.navigator->findChild<tk::ModalBarrier *>();
    ASSERT_TRUE(barrier);
    // Without a position QTest clicks the middle of the widget; (4, 4) keeps the click in the
    // barrier's corner, beside the dialog.
    QTest::mouseClick(barrier, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<CancelBillingPanel *>(); }, 2000));

    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/tasks/7/billing-status")).isEmpty());
    EXPECT_EQ(cells->billing->value(), BillingStatus::pending);
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());

    // A printer the holder does not know is "its printer".
    fixture.navigator->pop();
    // No loaded printer has the id "zz", so the lookup finds no name and the general wording has
    // to step in. The earlier page was popped first, so only the new one is open.
    CellsPage *elsewhere = open(printingTask("zz"));
    choose(openMenu(elsewhere->billing), QStringLiteral("Cancelled"));
    asked = question();
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->findChild<QLabel *>(QStringLiteral("cancelBillingExplanation"))->text().contains(QStringLiteral(">its printer<")));
}

// One answer to the question and all that must follow from it. The name becomes the suffix of the
// test's name, so it may hold only letters, digits and underscores; the button is the object name
// to click, and sent is compared as exact text with the request body.
struct CancelAnswerCase {
    const char *name;
    const char *button;
    const char *reply;
    const char *sent;
    // What the server reported, not what the user asked for: the third row asks to stop, yet
    // expects false here because the reply says nothing was stopped.
    bool stopped;
    const char *toast;
    const char *subtitle;
};

// Adds a parameter to the cells fixture, so that a TEST_P can use its helpers together with
// GetParam().
class CancelAnswers : public TaskCellsTest, public testing::WithParamInterface<CancelAnswerCase>
{
};

// Runs once for each row. The route must be scripted before the answer is clicked, because the
// stoppedPrinting value in the reply decides both the toast and what happens to the task and its
// printer.
TEST_P(CancelAnswers, TheAnswerSetsTheStopFlagAndTheToastSaysWhatHappened)
{
    const CancelAnswerCase &row = GetParam();
    loadPrinters();
    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(200, row.reply));
    CellsPage *cells = open(printingTask("a"));
    choose(openMenu(cells->billing), QStringLiteral("Cancelled"));
    CancelBillingPanel *asked = question();
    ASSERT_TRUE(asked);
    QTest::mouseClick(asked->findChild<QWidget *>(QString::fromLatin1(row.button)), Qt::LeftButton);
    // The cell turns to Cancelled in all rows, stopped or not, so this wait suits each of them;
    // the differences are checked afterwards.
    ASSERT_TRUE(oz::test::waitUntil([&] { return cells->billing->value() == BillingStatus::cancelled; }, 5000));
    EXPECT_EQ(bodyText(requestsTo("PUT", QStringLiteral("/tasks/7/billing-status")).front()), row.sent);
    EXPECT_EQ(ScreenFlowFixture::toast(), QString::fromUtf8(row.toast));
    EXPECT_EQ(toastSubtitle(), QString::fromUtf8(row.subtitle));
    const TaskRow &task = cells->task();
    const auto &printers = fixture.container.read(printerNotifierProvider).printers;
    // Relies on loadPrinters() having put printer "a" in the list, as the result of the search is
    // read directly.
    const std::optional<int> job = std::ranges::find(printers, QStringLiteral("a"), &Printer::id)->currentJobId();
    // The task and the printer hold the same link from two sides and have to agree. After a stop
    // the task waits for printing with no printer, and the printer has no job; otherwise the task
    // is still printing and the printer still has job 7.
    if (row.stopped) {
        EXPECT_EQ(task->status(), TaskStatus::waitingPrinting);
        EXPECT_FALSE(task->printerId);
        EXPECT_EQ(job, std::nullopt) << "the printers holder let the task go";
    } else {
        EXPECT_EQ(task->status(), TaskStatus::printing);
        EXPECT_EQ(job, std::optional<int>(7));
    }
}

// The second and third rows send the same body and differ only in the reply. Together they show
// that the toast and the state follow the server's answer: with stopPrinting true but
// stoppedPrinting false, the outcome is the same as letting the job finish.
INSTANTIATE_TEST_SUITE_P(
    TaskCells, CancelAnswers,
    testing::Values(CancelAnswerCase{"let_it_finish", "letItFinishButton", R"({"stoppedPrinting":false})",
                                     R"({"billingStatus":"cancelled","stopPrinting":false})", false,
                                     "Billing cancelled · still printing", "Finish or stop the job from the task panel."},
                    CancelAnswerCase{"stop_and_stopped", "stopPrintingButton", R"({"stoppedPrinting":true})",
                                     R"({"billingStatus":"cancelled","stopPrinting":true})", true,
                                     "Billing cancelled · print job stopped", "Back to Hand to Printing"},
                    CancelAnswerCase{"stop_but_not_stopped", "stopPrintingButton", R"({"stoppedPrinting":false})",
                                     R"({"billingStatus":"cancelled","stopPrinting":true})", false,
                                     "Billing cancelled · still printing", "Finish or stop the job from the task panel."}),
    [](const auto &info) { return std::string(info.param.name); });

// The task starts with a status other than pending, so a pill that kept its value can be told
// apart from one that fell back to the default.
TEST_F(TaskCellsTest, ARefusedBillingChangeSaysWhyAndKeepsTheOldPill)
{
    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(409, R"({"message":"Locked"})"));
    CellsPage *cells = open(withFields(taskJson(7), {{"billingStatus", "quoteGiven"}}));
    choose(openMenu(cells->billing), QStringLiteral("Invoiced"));
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Couldn’t update the billing status"));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Locked"));
    EXPECT_EQ(cells->billing->value(), BillingStatus::quoteGiven);
}

// The two widths sit on either side of the limit: 701 still gives the dialog and 700 already gives
// the sheet. Each is left in its own way, Escape for the dialog and a drag for the sheet, and
// neither may send a request.
TEST_F(TaskCellsTest, TheQuestionIsASheetUpTo700PointsAndDraggingItDownAnswersNone)
{
    loadPrinters();
    for (const int width : {701, 700}) {
        SCOPED_TRACE(width);
        fixture.window.resize(width, 720);
        // A resize reaches the navigator later than the call. The form of the question depends on
        // the width, so the page is opened only once the new width has arrived.
        ASSERT_TRUE(oz::test::waitUntil([&] { return fixture.navigator->width() == width; }, 2000));
        CellsPage *cells = open(printingTask("a"));
        choose(openMenu(cells->billing), QStringLiteral("Cancelled"));
        CancelBillingPanel *asked = question();
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->isCompact(), width == 700);
        auto *sheet = fixture.navigator->findChild<DraggableSheet *>();
        EXPECT_EQ(sheet != nullptr, width == 700);
        if (sheet) {
            EXPECT_EQ(sheet->width(), width) << "the sheet spans the window";
            EXPECT_TRUE(asked->findChild<QWidget *>(QStringLiteral("keepBillingButton")));
            QWidget *handle = sheet->handle();
            QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(handle->width() / 2, 8));
            QTest::mouseMove(handle, QPoint(handle->width() / 2, 60));
            // The press was at y = 8, so this point lies kDismissDistance + 10 below it. The drag
            // passes the limit by 10 whatever the constant is, and the release happens at the same
            // point.
            QTest::mouseMove(handle, QPoint(handle->width() / 2, 8 + DraggableSheet::kDismissDistance + 10));
            QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(handle->width() / 2, 8 + DraggableSheet::kDismissDistance + 10));
        } else {
            QTest::keyClick(asked, Qt::Key_Escape);
        }
        ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<CancelBillingPanel *>(); }, 2000));
        fixture.navigator->pop();
    }
    // Checked once after both widths; the round trip gives a request from either of them time to
    // show up.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_TRUE(requestsTo("PUT", QStringLiteral("/tasks/7/billing-status")).isEmpty());
}

// Dimming changes only how the cell looks. The first half saves through a dimmed cell on the page,
// the second measures the opacity on a cell of its own.
TEST_F(TaskCellsTest, ADimmedCellIsDrawnAt45PercentAndStillOpensAndSaves)
{
    routes.set("PUT", QStringLiteral("/tasks/7/billing-status"), ScriptedReply::json(200, R"({"stoppedPrinting":false})"));
    CellsPage *cells = open(withFields(taskJson(7), {{"billingStatus", "invoiced"}}), true);
    ASSERT_TRUE(cells->billing->isDimmed());
    choose(openMenu(cells->billing), QStringLiteral("FOC"));
    EXPECT_TRUE(oz::test::waitUntil([&] { return cells->billing->value() == BillingStatus::foc; }, 5000));

    // On a clear ground the pill's middle is its fill at 45 % of its alpha.
    BillingDropdownCell dimmed(BillingStatus::invoiced, true, {}, ScreenTheme{});
    dimmed.resize(120, DropdownCell::kHeight);
    QImage image(dimmed.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out the window background, which render() would otherwise paint.
    // The ground stays clear, and the alpha read below is that of the pill only.
    dimmed.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const QColor pill = image.pixelColor(kCellLead + 4, DropdownCell::kHeight / 2);
    // The tolerance covers rounding to 8 bits: 45 % of 255 is 114.75, which is stored as 114 or
    // 115 and reads back as about 0.447 or 0.451.
    EXPECT_NEAR(pill.alphaF(), kDimmedCellOpacity, 0.01);
}

// The same cell can be drawn by a widget or directly by paintDropdownCell(), and the two must not
// drift apart. Each value of both menus is compared, plain and dimmed, at one fixed size.
TEST_F(TaskCellsTest, TheWidgetAndThePainterDrawTheSamePixels)
{
    // The widget drawn as a row would draw it: on a clear ground, without a window's.
    const auto drawn = [](QWidget &cell) {
        QImage image(cell.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        cell.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const auto painted = [](const DropdownCellPaint &paint, QSize size) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paintDropdownCell(painter, QRectF(QPointF(0, 0), size), paint);
        return image;
    };
    const QSize size(110, DropdownCell::kHeight);
    for (const bool dimmed : {false, true}) {
        for (TaskPriority priority : kPriorityMenuOrder) {
            PriorityDropdownCell cell(priority, dimmed, {}, ScreenTheme{});
            cell.resize(size);
            // QImage compares size and contents, so a single differing pixel fails. Both images
            // use the same format and start out transparent for that reason.
            EXPECT_EQ(drawn(cell), painted({.pill = cellPill(priority, ScreenTheme{}), .dimmed = dimmed}, size));
        }
        for (BillingStatus status : kBillingMenuOrder) {
            BillingDropdownCell cell(status, dimmed, {}, ScreenTheme{});
            cell.resize(size);
            EXPECT_EQ(drawn(cell), painted({.pill = cellPill(status, ScreenTheme{}), .dimmed = dimmed}, size));
        }
    }
    // A narrow cell cuts the label rather than overflowing its room.
    const CellPill cancelled = cellPill(BillingStatus::cancelled, ScreenTheme{});
    // Makes sure the next check means something: the full label needs more than 60 points, so a
    // cell of 60 really has to cut it.
    EXPECT_GT(dropdownCellWidthFor(cancelled), 60);
    const QImage narrow = painted({.pill = cancelled}, QSize(60, DropdownCell::kHeight));
    // The point is 2 inside the trail at the right edge, halfway down, where a label that ran over
    // would leave colour.
    EXPECT_EQ(narrow.pixelColor(60 - kCellTrail + 2, DropdownCell::kHeight / 2).alpha(), 0) << "the trail stays clear";
}

// Every value of both cells as it rests, hovered and dimmed, in rows.
class CellGallery final : public QWidget
{
public:
    CellGallery()
    {
        // One row for each value and three columns: with three priorities and five statuses that
        // is 3 * 130 + 24 = 414 wide and 8 * 34 + 24 = 296 high.
        setFixedSize(3 * kColumn + 2 * kMargin, int(kPriorityMenuOrder.size() + kBillingMenuOrder.size()) * kRow + 2 * kMargin);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Read at each paint rather than kept, so the gallery takes the look that is in force when
        // its picture is made.
        const ScreenTheme theme = ScreenTheme::current();
        QPainter painter(this);
        painter.fillRect(rect(), theme(colours::kSurface));
        std::vector<CellPill> pills;
        for (TaskPriority priority : kPriorityMenuOrder)
            pills.push_back(cellPill(priority, theme));
        for (BillingStatus status : kBillingMenuOrder)
            pills.push_back(cellPill(status, theme));
        for (std::size_t row = 0; row < pills.size(); ++row) {
            for (int column = 0; column < 3; ++column) {
                // Each cell is 12 narrower than its column, which leaves the gap between columns.
                // Row 1 in column 2 starts at x = 12 + 2 * 130 = 272 and y = 12 + 34 = 46.
                const QRectF cell(kMargin + column * kColumn, kMargin + int(row) * kRow, kColumn - 12, kRow);
                paintDropdownCell(painter, cell, {.pill = pills[row], .hovered = column == 1, .dimmed = column == 2});
            }
        }
    }

private:
    static constexpr int kColumn = 130;
    static constexpr int kRow = 34;
    static constexpr int kMargin = 12;
};

// Each look goes through the wide window with its dialog, then the narrow one with its sheet. Both
// pages are popped and the size is put back, so the second look starts as the first did.
TEST_F(TaskCellsTest, SnapshotsOfTheCellsTheirMenusAndTheQuestion)
{
    loadPrinters();
    for (const bool dark : {false, true}) {
        // Has to come before the gallery and the page are built, and lasts to the end of this pass
        // of the loop.
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        CellGallery gallery;
        EXPECT_FALSE(snapshot(&gallery, QStringLiteral("task_panel/cells/values") + suffix).isEmpty());

        CellsPage *cells = open(printingTask("a"));
        ASSERT_TRUE(openMenu(cells->priority));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/cells/priority_menu") + suffix).isEmpty());
        cells->priority->menu()->dismiss();
        ASSERT_TRUE(openMenu(cells->billing));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/cells/billing_menu") + suffix).isEmpty());
        choose(cells->billing->menu(), QStringLiteral("Cancelled"));
        ASSERT_TRUE(question());
        // Lets the events already waiting run, so the dialog is laid out and painted as it will
        // stay before the picture is taken.
        QTest::qWait(0);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/cells/question_dialog") + suffix).isEmpty());
        QTest::keyClick(question(), Qt::Key_Escape);
        ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<CancelBillingPanel *>(); }, 2000));
        fixture.navigator->pop();

        // 390 is below the limit of 700, so the same choice now gives the sheet.
        fixture.window.resize(390, 844);
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->width() == 390; }, 2000));
        cells = open(printingTask("a"));
        choose(openMenu(cells->billing), QStringLiteral("Cancelled"));
        ASSERT_TRUE(question());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/cells/question_sheet") + suffix).isEmpty());
        QTest::keyClick(question(), Qt::Key_Escape);
        ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.navigator->findChild<CancelBillingPanel *>(); }, 2000));
        fixture.navigator->pop();
        // Without this the dark pass would open its menus and its dialog in the narrow window.
        fixture.window.resize(1280, 720);
        ASSERT_TRUE(oz::test::waitUntil([this] { return fixture.navigator->width() == 1280; }, 2000));
    }
}

} // namespace
} // namespace oz::test
