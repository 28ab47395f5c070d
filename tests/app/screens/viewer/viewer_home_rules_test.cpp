/*
 * Pins the numbers and letters behind the viewer's waiting page without building a widget or
 * asking a server. The project figures, animation values and initials come straight from their
 * arguments, so those tests pass in lists, times and names and compare the results. The role check
 * runs on time instead, which a fake clock moves by hand. The logo is painted into an image whose
 * pixels are then sampled.
 */
#include "screens/viewer/logo_painter.h"
#include "screens/viewer/role_update_check.h"
#include "screens/viewer/viewer_project_figures.h"
#include "screens/viewer/waiting_motion.h"
#include "screens/viewer/waiting_texts.h"

#include <toolkit/async/fake_clock.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

using enum TaskStatus;

TEST(ViewerProjectFiguresTest, NineDoneOfTenShowNinetyPercent)
{
    std::vector<TaskStatus> statuses(9, completed);
    // The pending task lands at index 9, behind the completed ones at 0 to 8. As the single
    // unfinished task it fills the preview alone, which leaves nothing for the "more" text.
    statuses.push_back(pending);
    const ViewerProjectFigures figures = ViewerProjectFigures::of(statuses);
    EXPECT_DOUBLE_EQ(figures.progress, 0.9);
    EXPECT_EQ(figures.percentText(), "90%");
    EXPECT_EQ(figures.total, 10);
    EXPECT_EQ(figures.done, 9);
    EXPECT_EQ(figures.previewed, std::vector<std::size_t>{9});
    EXPECT_EQ(figures.moreText(), "");
}

TEST(ViewerProjectFiguresTest, TheDominantStatusWinsByCountThenByFirstOccurrence)
{
    // Printing and designing have two tasks each; printing starts at index 1 and designing at 2,
    // so the tie goes to 1. Those four count as active, the pending one does not. The preview
    // stops after three of the five, which leaves 2 for the text.
    const ViewerProjectFigures tied = ViewerProjectFigures::of({pending, printing, designing, printing, designing});
    EXPECT_EQ(tied.dominant, std::optional<std::size_t>(1)) << "printing occurs first among the tied";
    EXPECT_EQ(tied.active, 4);
    EXPECT_EQ(tied.previewed, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(tied.moreText(), "+ 2 more tasks");

    EXPECT_EQ(ViewerProjectFigures::of({completed, completed}).dominant, std::optional<std::size_t>(0)) << "all done: the first";
    EXPECT_EQ(ViewerProjectFigures::of({}).dominant, std::nullopt);
    EXPECT_EQ(ViewerProjectFigures::of({}).percentText(), "0%");
    EXPECT_EQ(ViewerProjectFigures::of({waitingApproval, clientApproved, completed}).waiting, 2);
}

TEST(RoleUpdateCheckTest, ASecondClickIsIgnoredAndTheCheckEndsAfter1400Ms)
{
    tk::FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    int changes = 0;
    // The callback runs once when a check starts and once when it ends. A refused start must not
    // call it, so the count is still 1 after the second `start`.
    RoleUpdateCheck check([&changes] { ++changes; });
    EXPECT_TRUE(check.start());
    EXPECT_TRUE(check.isRefreshing());
    EXPECT_FALSE(check.start());
    EXPECT_EQ(changes, 1);
    clock.advance(std::chrono::milliseconds(1399));
    EXPECT_TRUE(check.isRefreshing());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_FALSE(check.isRefreshing());
    EXPECT_EQ(changes, 2);
}

TEST(WaitingMotionTest, TheAnimationsFollowTheClock)
{
    const QDateTime opened(QDate(2026, 6, 1), QTime(9, 0));
    const auto at = [&opened](int ms) { return opened.addMSecs(ms); };
    WaitingMotion motion(opened);
    EXPECT_DOUBLE_EQ(motion.entry(at(0)), 0.0);
    EXPECT_DOUBLE_EQ(motion.entry(at(450)), 0.5);
    EXPECT_DOUBLE_EQ(motion.entry(at(5000)), 1.0) << "played once";

    EXPECT_DOUBLE_EQ(motion.pulse(at(700)), 0.5);
    EXPECT_DOUBLE_EQ(motion.pulse(at(1400)), 1.0);
    EXPECT_DOUBLE_EQ(motion.pulse(at(2100)), 0.5) << "and back";
    EXPECT_DOUBLE_EQ(motion.pulse(at(2800)), 0.0);

    EXPECT_DOUBLE_EQ(motion.placeholder(at(750)), 1.0) << "750 ms to the second grey";
    EXPECT_DOUBLE_EQ(motion.placeholder(at(1200)), 0.0) << "450 ms back";
    EXPECT_NEAR(motion.placeholder(at(375)), 0.5, 1e-9) << "the sine's middle";

    EXPECT_DOUBLE_EQ(motion.spin(at(100)), 0.0) << "idle until a check runs";
    // The turn is measured from this start: 1450 is 450 ms in, half of 900, and at 1900 a full
    // turn wraps to 0 instead of reading 1.
    motion.startSpin(at(1000));
    EXPECT_DOUBLE_EQ(motion.spin(at(1450)), 0.5);
    EXPECT_DOUBLE_EQ(motion.spin(at(1900)), 0.0) << "one turn per 900 ms";
    motion.stopSpin();
    EXPECT_DOUBLE_EQ(motion.spin(at(2200)), 0.0) << "back at its start";
}

TEST(WaitingTextsTest, InitialsTakeTheFirstLettersOfTheFirstTwoWords)
{
    // A tab separates words as a space does, a third word is ignored, and a single word gives one
    // letter even when it has two capitals.
    const struct {
        const char *text;
        const char *expected;
    } rows[] = {{"", "?"}, {"   ", "?"}, {"ann", "A"}, {"ann bee", "AB"}, {"  ann \t bee  cee ", "AB"}, {"MS", "M"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(initials(QString::fromUtf8(row.text)), QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(organizationLetter(QString()), "O");
    EXPECT_EQ(organizationLetter(QStringLiteral("northwind")), "N");
    EXPECT_EQ(personLetter(std::nullopt), "?");
}

TEST(LogoPainterTest, PaintsTheDotsTheCurveAndTheTickInProportion)
{
    // Canvas and target are both 100 units wide and high, so the points below read as percentages
    // of the logo.
    QImage canvas(100, 100, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    LogoPainter::paint(painter, QRectF(0, 0, 100, 100));
    painter.end();
    const struct {
        const char *where;
        QPoint at;
        int alpha;
    } rows[] = {{"the tick's corner, opaque", {48, 65}, 255},
                {"the first dot, below the curve", {19, 70}, 128},
                {"the second dot, above the curve", {48, 29}, 178},
                {"the curve between them", {30, 47}, 89},
                {"nothing", {90, 90}, 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.where);
        const QColor pixel = canvas.pixelColor(row.at);
        EXPECT_NEAR(pixel.alpha(), row.alpha, 6);
        // A fully transparent premultiplied pixel keeps no colour and would read as black, so
        // whiteness is asked of painted pixels alone.
        if (pixel.alpha() > 0) {
            EXPECT_EQ(pixel.toRgb().lightness(), 255) << "white";
        }
    }
}

} // namespace
} // namespace oz::test
