/*
 * Checks the animated sign-in backdrop at three levels: the numbers of its scene, the text helper
 * that draws its card lines, and the repaints of a shown widget. The scene tests either call the
 * scene's static functions directly or give the widget a millisecond clock that the test moves by
 * hand, so no real time has to pass. The on-screen tests share a fixture that runs the widget on a
 * fake clock, notes the region of each paint event, and compares what was painted piece by piece
 * with a frame rendered in one go. Two tests also write pictures to disk for a person to look at.
 */
#include "screens/sign_in/background/login_background.h"

#include "screens/sign_in/background/card_canvas.h"

#include "tests/support/snapshot.h"

#include <toolkit/async/fake_clock.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace oz {
namespace {

// One row of the width table. The name becomes the end of the test's name, so it may hold only
// letters, digits and underscores and must differ from the other rows.
struct WidthCase {
    const char *name;
    int width;
    bool wide;
    QPointF focus; // as a fraction of the width and height
};

class LoginBackgroundWidth : public testing::TestWithParam<WidthCase> {};

// The rows at 745 and 746 pin the comparison: 745 is still narrow and 746 is already wide. At 746
// the focus is expected at 0.75 * 746 = 559.5 across and 0.45 * 720 = 324 down, while at 745 it is
// the plain middle, 372.5 and 360.
TEST_P(LoginBackgroundWidth, SwitchesShowcaseAndDotFocusAbove745)
{
    const WidthCase &row = GetParam();
    LoginBackground background;
    background.resize(row.width, 720);
    const LoginBackgroundScene scene = background.scene();
    EXPECT_EQ(scene.wide, row.wide);
    EXPECT_DOUBLE_EQ(scene.dotFocus.x(), row.focus.x() * row.width);
    EXPECT_DOUBLE_EQ(scene.dotFocus.y(), row.focus.y() * 720);
}

INSTANTIATE_TEST_SUITE_P(LoginBackground, LoginBackgroundWidth,
                         testing::Values(WidthCase{"narrow_600", 600, false, {0.5, 0.5}},
                                         WidthCase{"exactly_745", 745, false, {0.5, 0.5}},
                                         WidthCase{"first_wide_746", 746, true, {0.75, 0.45}},
                                         WidthCase{"window_1280", 1280, true, {0.75, 0.45}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LoginBackground, FirstFrameHidesCardsBelowTheirPlacesAndTheCaption)
{
    // The lambda holds a copy of the shared pointer, so writing to *now moves the widget's time on
    // after the widget has been built.
    auto now = std::make_shared<qint64>(0);
    LoginBackground background({}, [now] { return *now; });
    background.resize(1280, 720);
    // This call has to come before the clock moves. The first build starts the loops, so 1200
    // below means 1200 ms into the entrance; without it, the second scene would itself be the
    // first frame, with its cards still hidden.
    const LoginBackgroundScene first = background.scene();
    for (const LoginBackgroundScene::Float &card : first.cards) {
        EXPECT_DOUBLE_EQ(card.opacity, 0);
        EXPECT_DOUBLE_EQ(card.drop, 18);
    }
    EXPECT_DOUBLE_EQ(first.captionOpacity, 0);

    *now = 1200;
    // By 1200 ms the cards and the caption have all arrived. The values must be exactly 1 and 0,
    // so the entrance may not leave a remainder behind.
    const LoginBackgroundScene settled = background.scene();
    for (const LoginBackgroundScene::Float &card : settled.cards) {
        EXPECT_DOUBLE_EQ(card.opacity, 1);
        EXPECT_DOUBLE_EQ(card.drop, 0);
    }
    EXPECT_DOUBLE_EQ(settled.captionOpacity, 1);
}

TEST(LoginBackgroundScene, CardsRiseInTurnAndCaptionWaitsForFifteenPercent)
{
    // Entry eased to just over 0.15: only the board has started, the caption not yet visible.
    const LoginBackgroundScene early = LoginBackgroundScene::make({1280, 720}, 0, 0, 0.05);
    EXPECT_GT(early.cards[LoginBackgroundScene::BoardPreview].opacity, 0);
    EXPECT_DOUBLE_EQ(early.cards[LoginBackgroundScene::PrinterCard].opacity, 0);
    EXPECT_DOUBLE_EQ(early.cards[LoginBackgroundScene::QuoteCard].opacity, 0);
    // The last argument of make is the progress before easing and entry is the value after it:
    // 0.05 goes in, and what comes out must stay under 0.25.
    EXPECT_LT(early.entry, 0.15 + 0.1);

    const LoginBackgroundScene later = LoginBackgroundScene::make({1280, 720}, 0, 0, 0.5);
    // The order in which the cards start shows half-way as an order of opacity. The comparisons
    // are strict, so they need a progress at which the cards have not all reached 1.
    EXPECT_GT(later.cards[LoginBackgroundScene::PrinterCard].opacity, later.cards[LoginBackgroundScene::StockCard].opacity);
    EXPECT_GT(later.cards[LoginBackgroundScene::StockCard].opacity, later.cards[LoginBackgroundScene::QuoteCard].opacity);
    EXPECT_GT(later.captionOpacity, 0);
}

TEST(LoginBackgroundScene, ShowcaseFitsRightHalfAndPrinterFiguresFollowBreathe)
{
    // The second argument counts whole turns of the breathing loop, so 0.25 is a quarter turn,
    // where the sine peaks. An entry of 1 keeps the entrance out of the figures.
    const LoginBackgroundScene scene = LoginBackgroundScene::make({1280, 720}, 0.25, 0, 1);
    // The right half is 1280 / 2 = 640 wide. 86% of that is 550.4, and dividing by the unscaled
    // width of 560 gives a scale of about 0.983.
    EXPECT_DOUBLE_EQ(scene.showcaseScale, (0.86 * 640) / 560);
    // 280 is half the unscaled width, so this is the showcase's centre line: the origin lies at
    // 684.8, half the scaled width is 275.2, and together they make 960, the middle of the right
    // half.
    EXPECT_DOUBLE_EQ(scene.showcaseOrigin.x() + 280 * scene.showcaseScale, 960);
    EXPECT_DOUBLE_EQ(scene.printerProgress, 0.66); // s = sin(π/2) = 1
    EXPECT_DOUBLE_EQ(scene.captionBottom, 720 * 0.95);
}

struct DotCase {
    const char *name;
    double distance; // from the focus, in units of the shorter side
    bool dark;
    // Empty means that no opacity is returned, which the test keeps apart from an opacity of 0.
    std::optional<double> opacity;
};

class DotGridOpacity : public testing::TestWithParam<DotCase> {};

TEST_P(DotGridOpacity, FadesWithDistanceAndStopsAtTheRim)
{
    const DotCase &row = GetParam();
    // The focus is at (100, 100) and the shorter side is 400, so a distance of 0.425 puts the dot
    // at x = 100 + 170 = 270.
    const auto opacity = LoginBackgroundScene::dotOpacity({100 + row.distance * 400, 100}, {100, 100}, 400, row.dark);
    // A mismatch ends the test here, so the expected value below is read only when both sides hold
    // one.
    ASSERT_EQ(opacity.has_value(), row.opacity.has_value());
    if (opacity) {
        EXPECT_NEAR(*opacity, *row.opacity, 1e-12);
    }
}

// Half-way is 0.425 of a rim at 0.85. The light centre value 0.75 is expected to shrink there by a
// factor of 0.75 to 0.5625, as a fall with the square of the distance gives: 1 - 0.5 * 0.5. The
// rim itself already counts as outside.
INSTANTIATE_TEST_SUITE_P(LoginBackground, DotGridOpacity,
                         testing::Values(DotCase{"centre_light", 0, false, 0.75}, DotCase{"centre_dark", 0, true, 0.55},
                                         DotCase{"half_way_light", 0.425, false, 0.75 * 0.75},
                                         DotCase{"exactly_the_rim", 0.85, false, std::nullopt},
                                         DotCase{"beyond_the_rim", 1.0, true, std::nullopt}),
                         [](const auto &info) { return std::string(info.param.name); });

// The card lines keep their elision and width from one repaint to the next: what is kept must be
// what the font says, whether the line fits its box, is cut, or is measured without a box.
TEST(LoginBackgroundCardCanvas, KeptLinesCutAndMeasureAsTheFontDoes)
{
    const QFont font = card_canvas::font(12, 600);
    const QFontMetricsF metrics(font);
    const QString line = QStringLiteral("Spring Campaign · Gloss vinyl 1.37 m");
    QImage image(400, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The order matters: 400 leaves the line whole, 80 cuts it, the second 80 repeats the same
    // request, and the last 400 must bring back the whole line and not the cut one.
    for (const qreal box : {400.0, 80.0, 80.0, 400.0}) {
        SCOPED_TRACE(box);
        const qreal drawn = card_canvas::text(painter, QRectF(0, 0, box, 20), line, font, Qt::black);
        EXPECT_DOUBLE_EQ(drawn, metrics.horizontalAdvance(metrics.elidedText(line, Qt::ElideRight, box)));
    }
    EXPECT_LT(card_canvas::text(painter, QRectF(0, 0, 80, 20), line, font, Qt::black), 80);
    // This follows the cut draws of the same line and font, so a kept 80-wide result that leaked
    // into the unboxed measure would show here.
    EXPECT_DOUBLE_EQ(card_canvas::textWidth(line, font), metrics.horizontalAdvance(line));
    EXPECT_GT(card_canvas::textWidth(line, font), 80) << "a measure without a box is never cut";
}

TEST(LoginBackground, WritesSettledFrameToPng)
{
    auto now = std::make_shared<qint64>(0);
    LoginBackground background({}, [now] { return *now; });
    background.resize(1280, 720);
    (void)background.scene(); // the first build starts the loops
    *now = 4000;
    EXPECT_TRUE(QFileInfo(test::snapshot(&background, QStringLiteral("app_screens/login_background_light"))).size() > 0);
}

// A shown backdrop on a fake clock: time moves only when the test advances it, frame by frame,
// and every repaint is recorded with its region.
class LoginBackgroundOnScreen : public testing::Test, public QObject
{
protected:
    // The filter goes on before show(), so that the first paint is recorded too. Processing events
    // then lets that paint happen before a test body starts.
    LoginBackgroundOnScreen()
    {
        m_background.resize(1280, 720);
        m_background.installEventFilter(this);
        m_background.show();
        QCoreApplication::processEvents();
    }

    // Only watches: returning false lets each event go on to the backdrop, which still paints
    // itself.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted.push_back(static_cast<QPaintEvent *>(event)->region());
        return false;
    }

    // Runs the clock on in frame steps, letting every frame paint.
    void play(std::chrono::milliseconds duration)
    {
        // The step is read once per call, so a run that crosses from the entrance into the steady
        // rate keeps the entrance step to its end. A test that measures the steady rate needs a
        // separate call for it.
        const std::chrono::milliseconds step = m_background.frameInterval();
        for (std::chrono::milliseconds played{0}; played < duration; played += step) {
            m_clock.advance(step);
            // Qt merges update requests that wait in the queue together, so without this after
            // each step several frames would end up as one paint.
            QCoreApplication::processEvents();
        }
    }

    [[nodiscard]] static qint64 area(const QRegion &region)
    {
        qint64 pixels = 0;
        // The rectangles of a QRegion do not overlap, so the sum counts no pixel twice within one
        // repaint.
        for (const QRect &rect : region)
            pixels += qint64(rect.width()) * rect.height();
        return pixels;
    }

    // What the window system has been given: the backing store, not a new paint.
    [[nodiscard]] QImage onScreen() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(m_background.winId()).toImage();
    }

    // The order of these members matters: m_start reads m_clock, and the lambda given to
    // m_background reads both. Destruction runs backwards, so the backdrop goes before the clock
    // it reads.
    tk::FakeClock m_clock{QDateTime(QDate(2026, 3, 1), QTime(9, 0))};
    const QDateTime m_start = m_clock.now();
    LoginBackground m_background{{}, [this] { return m_start.msecsTo(m_clock.now()); }};
    std::vector<QRegion> m_painted;
};

TEST_F(LoginBackgroundOnScreen, AfterTheEntranceItRepaintsOnlyWhatMovedAtTheSteadyRate)
{
    EXPECT_EQ(m_background.frameInterval(), LoginBackground::kEntranceFrame);
    play(std::chrono::milliseconds(1300));
    EXPECT_EQ(m_background.frameInterval(), LoginBackground::kSteadyFrame);

    // Drops the repaints of the entrance, so that the share below covers the steady phase alone.
    m_painted.clear();
    const std::chrono::seconds steady(20);
    play(steady);
    const qint64 frames = steady / LoginBackground::kSteadyFrame;
    qint64 painted = 0;
    for (const QRegion &region : m_painted)
        painted += area(region);
    // The divisor is what full repaints would cost, 921600 pixels for each frame. A pixel painted
    // again in a later frame counts again.
    const double share = double(painted) / double(frames * 1280 * 720);
    // A full repaint of every frame would be a share of 1 (and frames came 2.5 times as often).
    EXPECT_LT(share, 0.15) << m_painted.size() << " repaints in " << frames << " frames";
    // A backdrop that never painted would pass the upper bound with a share of 0, so a lower bound
    // is needed as well.
    EXPECT_GT(m_painted.size(), 0u) << "the backdrop stood still";
}

TEST_F(LoginBackgroundOnScreen, WhatItRepaintsInPartsLooksLikeAWholeFrame)
{
    play(std::chrono::milliseconds(7300));
    const QImage shown = onScreen();
    // grab() renders the widget afresh, while the other image was built up by partial paints. The
    // fake clock stands still in between, so both show the same moment.
    const QImage whole = m_background.grab().toImage();
    // The loops below index both images by the size of the first, so a difference in size has to
    // end the test here.
    ASSERT_EQ(shown.size(), whole.size());
    const QImage a = shown.convertToFormat(QImage::Format_RGB32);
    const QImage b = whole.convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    int visible = 0; // pixels apart by more than rounding
    QPoint where;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int difference = std::max({std::abs(qRed(left[x]) - qRed(right[x])),
                                             std::abs(qGreen(left[x]) - qGreen(right[x])),
                                             std::abs(qBlue(left[x]) - qBlue(right[x]))});
            // A difference of 1 is ignored. A difference of 2 is within the limit for the worst
            // pixel but counts here, so at most 49 pixels may be that far apart.
            visible += difference > 1 ? 1 : 0;
            if (difference > worst) {
                worst = difference;
                where = {x, y};
            }
        }
    }
    const QDir folder(QDir(qEnvironmentVariable("OZ_BUILD_DIR")).filePath("snapshots/app_screens"));
    QDir().mkpath(folder.path());
    // Both images are saved before the expectations, so they are there to compare when one fails.
    a.save(folder.filePath("login_background_repainted_in_parts.png"));
    b.save(folder.filePath("login_background_whole_frame.png"));
    // Painting through a clip and into another image format may round a blended edge apart by
    // a level or two; a part left behind on screen would differ by far more, over many pixels.
    EXPECT_LE(worst, 2) << "largest difference of a colour channel, at " << where.x() << "," << where.y();
    EXPECT_LT(visible, 50) << "pixels apart by more than one level";
}

TEST_F(LoginBackgroundOnScreen, StopsWhenHiddenOrMinimisedAndGoesOnWhenShownAgain)
{
    EXPECT_TRUE(m_background.isAnimating());
    m_background.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_background.isAnimating());
    m_painted.clear();
    // Five seconds pass while the window is minimised; a frame still scheduled in that time would
    // have painted.
    m_clock.advance(std::chrono::seconds(5));
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_painted.empty());

    m_background.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_background.isAnimating());
    m_background.hide();
    EXPECT_FALSE(m_background.isAnimating());
    // The flag alone could be false with a timer still waiting, so the clock is asked for what is
    // pending on it.
    EXPECT_EQ(m_clock.pendingCount(), 0u) << "a frame is still due";
}

} // namespace
} // namespace oz
