// The monthly trend: which lines it draws and keeps switched off, its scale and axis, which dot
// the pointer is on, the painted areas and curves, and that it repaints only on a change.
#include "screens/reports/monthly_trend_chart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>
#include <toolkit/async/fake_clock.h>

#include <cmath>

namespace oz::test {
namespace {

ReportMonthBucket trendMonth(int month, std::vector<std::pair<QString, double>> quantities)
{
    return {2025, month, QuantityByMaterial(std::move(quantities))};
}

MaterialLookups trendLookups()
{
    return {.colour = [](const QString &id) { return id == QStringLiteral("m1") ? QRgb(0xFF2563EB) : QRgb(0xFF10B981); },
            .name = [](const QString &id) { return QStringLiteral("name of ") + id; },
            .unit = [](const QString &) { return QStringLiteral("m"); }};
}

std::vector<std::optional<QString>> idsOf(const TrendSeries &trend)
{
    std::vector<std::optional<QString>> ids;
    for (const LineSeries &line : trend.series)
        ids.push_back(line.id);
    return ids;
}

// Materials m1..m<count>, m1 the most used.
std::vector<ReportMonthBucket> trendMonthsOf(int count)
{
    std::vector<std::pair<QString, double>> quantities;
    for (int i = 1; i <= count; ++i)
        quantities.emplace_back(QStringLiteral("m%1").arg(i), 100.0 - i);
    return {trendMonth(1, quantities), trendMonth(2, quantities)};
}

TEST(TrendSeries, TheFourMostUsedMaterialsAndOtherForTheRest)
{
    EXPECT_EQ(idsOf(buildTrendSeries(trendMonthsOf(1), trendLookups(), {})), (std::vector<std::optional<QString>>{QStringLiteral("m1")}));
    EXPECT_EQ(buildTrendSeries(trendMonthsOf(4), trendLookups(), {}).series.size(), 4u);

    const TrendSeries six = buildTrendSeries(trendMonthsOf(6), trendLookups(), {});
    ASSERT_EQ(six.series.size(), 5u);
    EXPECT_EQ(six.series[0].name, QStringLiteral("name of m1"));
    EXPECT_EQ(six.series[0].colour, 0xFF2563EBu);
    const LineSeries &other = six.series.back();
    EXPECT_EQ(other.id, std::nullopt);
    EXPECT_EQ(other.name, QStringLiteral("Other"));
    EXPECT_EQ(other.colour, kOtherSeriesColour);
    EXPECT_EQ(other.values, (std::vector<double>{95 + 94, 95 + 94}));
}

TEST(TrendSeries, OrdersByTotalAndFillsMissingMonthsWithZero)
{
    const std::vector<ReportMonthBucket> months = {trendMonth(1, {{QStringLiteral("a"), 1}}),
                                                   trendMonth(2, {{QStringLiteral("b"), 5}, {QStringLiteral("a"), 2}})};
    const TrendSeries trend = buildTrendSeries(months, trendLookups(), {});
    EXPECT_EQ(idsOf(trend), (std::vector<std::optional<QString>>{QStringLiteral("b"), QStringLiteral("a")}));
    EXPECT_EQ(trend.series[0].values, (std::vector<double>{0, 5}));
}

TEST(TrendSeries, ASwitchedOffLineStaysOffWhileDrawnAndANewOneStartsShown)
{
    TrendSeries trend = buildTrendSeries(trendMonthsOf(2), trendLookups(), {});
    trend.visible[QStringLiteral("m2")] = false;
    const TrendSeries next = buildTrendSeries(trendMonthsOf(3), trendLookups(), trend.visible);
    EXPECT_FALSE(next.visible.at(QStringLiteral("m2")));
    EXPECT_TRUE(next.visible.at(QStringLiteral("m1")));
    EXPECT_TRUE(next.visible.at(QStringLiteral("m3")));
    // Gone from the chart, its switch is dropped: it comes back shown.
    const TrendSeries without = buildTrendSeries(trendMonthsOf(1), trendLookups(), next.visible);
    EXPECT_FALSE(without.visible.contains(QStringLiteral("m2")));
    EXPECT_TRUE(buildTrendSeries(trendMonthsOf(2), trendLookups(), without.visible).visible.at(QStringLiteral("m2")));
}

TEST(TrendSeries, TheAxisReadsTheTruncatedQuartersOfTheScale)
{
    TrendSeries trend = buildTrendSeries({trendMonth(1, {{QStringLiteral("m1"), 10}}), trendMonth(2, {{QStringLiteral("m1"), 3}})},
                                         trendLookups(), {});
    EXPECT_EQ(trendMaxValue(trend), 10);
    EXPECT_EQ(trendAxisLabels(trendMaxValue(trend)), (QStringList{"10", "7", "5", "2", "0"}));
    trend.visible[QStringLiteral("m1")] = false;
    EXPECT_EQ(trendMaxValue(trend), 1);
    EXPECT_EQ(trendAxisLabels(trendMaxValue(trend)), (QStringList{"1", "0", "0", "0", "0"}));
    EXPECT_EQ(hoveredTrendPoint({trendMonth(1, {}), trendMonth(2, {})}, trend, {75, 0}, 300), std::nullopt);
}

TEST(TrendSeries, HoverTakesTheNearestDotStrictlyWithinReach)
{
    // Two months over 200: slots of 100, dots at x 50 and 150; the scale is 10.
    const std::vector<ReportMonthBucket> months = {trendMonth(3, {{QStringLiteral("a"), 10}, {QStringLiteral("b"), 10}}),
                                                   trendMonth(4, {{QStringLiteral("a"), 0}, {QStringLiteral("b"), 5}})};
    const TrendSeries trend = buildTrendSeries(months, trendLookups(), {});
    struct Case {
        QPointF pointer;
        std::optional<QString> seriesId;
        const char *month;
    };
    const Case cases[] = {
        {{50, 20}, std::nullopt, ""},                  // exactly 20 away
        {{50, 19.9}, QStringLiteral("b"), "Mar"},      // a and b tie: the first series, b, the larger
        {{150, 180}, std::nullopt, ""},                // a's zero month has no dot, b's is 90 away
        {{150, 95}, QStringLiteral("b"), "Apr"},
    };
    for (const Case &c : cases) {
        const std::optional<HoveredPoint> point = hoveredTrendPoint(months, trend, c.pointer, 200);
        EXPECT_EQ(point ? point->seriesId : std::nullopt, c.seriesId) << c.pointer.x() << "," << c.pointer.y();
        if (point && c.seriesId) {
            EXPECT_EQ(point->monthName, QString::fromLatin1(c.month));
        }
    }
    const std::optional<HoveredPoint> dot = hoveredTrendPoint(months, trend, {150, 95}, 200);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->value, 5);
    EXPECT_EQ(QPointF(dot->x, dot->y), QPointF(150, 90));
}

class TrendChartTest : public testing::Test
{
protected:
    // A line that falls to nothing in its middle month: dots at x 50, 150, 250 over 300.
    std::vector<ReportMonthBucket> months = {trendMonth(1, {{QStringLiteral("m1"), 10}}), trendMonth(2, {{QStringLiteral("m1"), 0}}),
                                             trendMonth(3, {{QStringLiteral("m1"), 10}})};
    tk::FakeClock clock{QDateTime(QDate(2025, 3, 15), QTime(12, 0), Qt::UTC)};
    MonthlyTrendChart chart{months, trendLookups(), ScreenTheme{}};

    TrendChartTest()
    {
        chart.resize(342, 400);
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }

    [[nodiscard]] QImage plotImage() const
    {
        QImage image(chart.plot()->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        chart.plot()->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }
};

TEST_F(TrendChartTest, TheAreaIsFaintAndTheCurveMeetsTheBaselineAtAnEmptyMonth)
{
    ASSERT_EQ(chart.plot()->width(), 300);
    const QImage image = plotImage();
    // Under the first dot, well inside the area: the line's colour at alpha 15.
    const QColor area = image.pixelColor(50, 120);
    EXPECT_EQ(area.alpha(), 15);
    // At that alpha the stored colour keeps only a few bits: blue over red and green.
    EXPECT_GT(area.blue(), area.red());
    EXPECT_GT(area.blue(), area.green());
    // At the empty month the curve runs along the bottom and nothing lies above it.
    EXPECT_EQ(image.pixelColor(150, 170).alpha(), 0);
    EXPECT_GT(image.pixelColor(150, 179).alpha(), 100);
}

TEST_F(TrendChartTest, HoverShowsTheTooltipAndLeavingClearsIt)
{
    // Qt drops a move to where the pointer already is, which an earlier test may have left it.
    QTest::mouseMove(chart.plot(), QPoint(1, 1));
    QTest::mouseMove(chart.plot(), QPoint(50, 5));
    ASSERT_TRUE(chart.hovered());
    EXPECT_EQ(chart.hovered()->monthName, QStringLiteral("Jan"));
    EXPECT_NE(chart.plot()->findChild<TooltipOverlay *>(), nullptr);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart.plot(), &leave);
    EXPECT_FALSE(chart.hovered());
    EXPECT_EQ(chart.plot()->findChild<TooltipOverlay *>(), nullptr);
}

TEST_F(TrendChartTest, TheHoveredDotGrowsAndASwitchedOffLineLeavesThePicture)
{
    chart.hoverAt({50, 5});
    ASSERT_TRUE(chart.hovered());
    // Just under the dot: the large dot's white ring, then the faint area once it is left.
    const QPoint underDot(50, qRound(chart.hovered()->y + 5));
    EXPECT_EQ(plotImage().pixelColor(underDot).alpha(), 255);
    chart.clearHover();
    EXPECT_LT(plotImage().pixelColor(underDot).alpha(), 100);
    chart.toggleSeries(0);
    EXPECT_EQ(plotImage().pixelColor(50, 120).alpha(), 0);
}

TEST_F(TrendChartTest, AChipClickSwitchesItsLineOffAndClearsTheHover)
{
    chart.hoverAt({50, 5});
    ASSERT_TRUE(chart.hovered());
    // The first chip stands at the legend's top left.
    QTest::mouseClick(&chart, Qt::LeftButton, {}, QPoint(14, 12));
    EXPECT_FALSE(chart.trend().visible.at(QStringLiteral("m1")));
    EXPECT_FALSE(chart.hovered());
    EXPECT_EQ(chart.maxValue(), 1);
    // The chip takes on its switched-off look over 150 ms.
    EXPECT_EQ(chart.chipLook(0), 1);
    clock.advance(std::chrono::milliseconds(75));
    EXPECT_GT(chart.chipLook(0), 0);
    EXPECT_LT(chart.chipLook(0), 1);
    clock.advance(std::chrono::milliseconds(75));
    EXPECT_EQ(chart.chipLook(0), 0);
    chart.toggleSeries(0);
    clock.advance(std::chrono::milliseconds(150));
    EXPECT_EQ(chart.chipLook(0), 1);
}

TEST_F(TrendChartTest, RepaintsOnlyWhenSomethingChanged)
{
    QApplication::processEvents();
    const int painted = chart.plot()->paintCount();
    chart.hoverAt({250, 250}); // far from every dot, as nothing was hovered
    chart.setMonths(months);   // the same months again
    QApplication::processEvents();
    EXPECT_EQ(chart.plot()->paintCount(), painted);
    chart.hoverAt({250, 5});
    QApplication::processEvents();
    EXPECT_GT(chart.plot()->paintCount(), painted);
}

} // namespace
} // namespace oz::test
