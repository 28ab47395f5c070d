/*
 * Drives the desktop reports page against a scripted server, and tests some of its parts on their
 * own. The page loads materials, then transactions, and computes its report from what the material
 * holder has. A later choice in the top bar recomputes from the held data without a request, so
 * tests that change the server's data fetch through the holder first and then look at the page.
 * Replies have to be scripted before the action that asks for them.
 */
#include "providers/material_provider.h"
#include "screens/reports/consumption_bars.h"
#include "screens/reports/kpi_row.h"
#include "screens/reports/monthly_trend_chart.h"
#include "screens/reports/report_card.h"
#include "screens/reports/reports_body.h"
#include "screens/reports/reports_message.h"
#include "screens/reports/reports_skeleton.h"
#include "screens/reports/shimmer_scope.h"
#include "screens/reports/tooltip_overlay.h"
#include "tests/app/screens/reports/reports_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QVariantAnimation>

#include <algorithm>

namespace oz::test {
namespace {

// Method and path, in the form requestPaths() returns, so the order of requests can be checked by
// comparing whole lists.
const QString kMaterialsRequest = QStringLiteral("GET /material/materials");
const QString kTransactionsRequest = QStringLiteral("GET /material/transactions");

TEST_F(ReportsScreenTest, OpensOnThePlaceholderAndLoadsMaterialsBeforeTransactions)
{
    // Long enough for the round trip below to pass while it is held, on a loaded machine too.
    materialsReply.delay = timeLimit(std::chrono::milliseconds(500));
    // Here the page is looked at in the middle of its load, so the test does its own waiting
    // further down.
    open(false);
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::skeleton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestPaths().contains(kMaterialsRequest); }, 5000));
    // Gives a transactions request sent too early the time to reach the server. Without it the
    // next check could pass merely because the request was still on its way.
    ASSERT_TRUE(fixture.transport.roundTrip());
    // Still waiting for the materials' reply: the transactions are not asked for yet.
    EXPECT_EQ(requestPaths(), QStringList{kMaterialsRequest});
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->face() != DesktopReportsScreen::Face::skeleton; }, 5000));
    EXPECT_EQ(requestPaths(), (QStringList{kMaterialsRequest, kTransactionsRequest}));
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::body);
    EXPECT_EQ(page->report().eventCount, 4);
    EXPECT_EQ(page->report().totalQty, 62.5);
    // The placeholder and its animation are gone with it.
    EXPECT_TRUE(page->findChildren<ShimmerScope *>().isEmpty());
    // The body's own fills grow and end; nothing endless is left running.
    const auto animations = page->findChildren<QVariantAnimation *>();
    // In Qt a loop count of -1 means an animation that repeats until it is stopped.
    EXPECT_TRUE(std::none_of(animations.begin(), animations.end(), [](const QVariantAnimation *animation) { return animation->loopCount() == -1; }));
}

TEST_F(ReportsScreenTest, TheTopBarStartsWithTheWholeYearAndNoFilter)
{
    open();
    const ReportsTopbar *bar = page->topbar();
    // The labels are what the user reads when nothing is narrowed down, and in that state no
    // dropdown may be marked active.
    const std::pair<FilterDropdown *, const char *> expected[] = {
        {bar->periodDropdown(), "Last 12 months"}, {bar->materialDropdown(), "All materials"}, {bar->projectDropdown(), "All projects"}};
    for (const auto &[dropdown, label] : expected) {
        EXPECT_EQ(dropdown->inputs().buttonLabel, QString::fromUtf8(label));
        EXPECT_FALSE(dropdown->inputs().active) << label;
    }
    QStringList materialOptions;
    for (const FilterOption &option : bar->materialDropdown()->inputs().options)
        materialOptions << option.label;
    EXPECT_EQ(materialOptions, (QStringList{"All materials", "Vinyl gloss", "Ink cyan", "Eyelets"}));
}

TEST_F(ReportsScreenTest, APeriodOrFilterChangeRecomputesWithoutARequest)
{
    open();
    // The number of requests after loading is the baseline; it must be the same at the end.
    const qsizetype sent = server().requests().size();
    // The option's value is the number of months as text. None of the held stock-outs falls in the
    // last three, so the page turns to its empty face.
    choose(page->topbar()->periodDropdown(), QStringLiteral("3"));
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::empty);
    EXPECT_EQ(page->topbar()->periodDropdown()->inputs().buttonLabel, QStringLiteral("Last 3 months"));
    // Unlike the filters, the period is not marked active even when it differs from the one the
    // page opened with.
    EXPECT_FALSE(page->topbar()->periodDropdown()->inputs().active);
    choose(page->topbar()->periodDropdown(), QStringLiteral("12"));
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::body);
    choose(page->topbar()->materialDropdown(), QStringLiteral("m1"));
    EXPECT_EQ(page->report().totalQty, 12.5);
    EXPECT_TRUE(page->topbar()->materialDropdown()->inputs().active);
    EXPECT_EQ(page->topbar()->materialDropdown()->inputs().buttonLabel, QStringLiteral("Vinyl gloss"));
    // The round trip flushes out a request that a choice might have started, so the count below is
    // not read too soon.
    ASSERT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(server().requests().size(), sent);
}

TEST_F(ReportsScreenTest, APeriodChangeKeepsTheSwitchedOffLineAndTheOpenRow)
{
    open();
    auto *body = page->findChild<ReportsBody *>();
    ASSERT_NE(body, nullptr);
    auto *chart = body->findChild<MonthlyTrendChart *>();
    // The card is found by its object name, and its content is cast because the card holds it as a
    // general widget.
    auto *projects = qobject_cast<ConsumptionBars *>(body->findChild<ReportCard *>(QStringLiteral("projectsCard"))->content());
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(projects, nullptr);
    const auto vinyl = std::ranges::find(chart->trend().series, std::optional(QStringLiteral("m1")), &LineSeries::id);
    ASSERT_NE(vinyl, chart->trend().series.end());
    // The series is switched by its position, but looked up by id, since positions may shift when
    // a material drops out of the period.
    chart->toggleSeries(std::size_t(vinyl - chart->trend().series.begin()));
    const auto p1 = std::ranges::find(projects->rows(), QStringLiteral("p1"), &ConsumptionBars::Row::key);
    ASSERT_NE(p1, projects->rows().end());
    projects->toggle(std::size_t(p1 - projects->rows().begin()));

    // Six months still hold vinyl and p1, but not September's eyelets.
    choose(page->topbar()->periodDropdown(), QStringLiteral("6"));
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::body);
    // The page has to update its body in place. A rebuilt body would lose the switched-off line
    // and the open row, and would leave the pointers taken above dangling.
    EXPECT_EQ(page->findChild<ReportsBody *>(), body);
    EXPECT_EQ(body->findChild<MonthlyTrendChart *>(), chart);
    EXPECT_EQ(page->report().months.size(), 6u);
    // Looked up afresh, because the new period brings a new set of series and the earlier iterator
    // belongs to the old one.
    const auto vinylAfter = std::ranges::find(chart->trend().series, std::optional(QStringLiteral("m1")), &LineSeries::id);
    ASSERT_NE(vinylAfter, chart->trend().series.end());
    EXPECT_FALSE(isShown(chart->trend().visible, *vinylAfter));
    EXPECT_EQ(projects->expanded(), QStringLiteral("p1"));
    const auto subtitle = body->findChild<ReportCard *>(QStringLiteral("trendCard"))->findChild<QLabel *>(QStringLiteral("cardSubtitle"));
    EXPECT_TRUE(subtitle->text().startsWith(QStringLiteral("Last 6 months"))) << subtitle->text().toStdString();
}

TEST_F(ReportsScreenTest, AStockOutHeldLaterWaitsForTheNextChoice)
{
    open();
    std::vector<TransactionSpec> more = kReportStockOuts;
    more.push_back(stockOut("t5", 100, "2025-03-10T09:00:00Z", "m1"));
    setTransactions(more);
    // The holder now has the extra 100, but the page keeps the report it computed: still 62.5
    // below, and 162.5 only after the next choice.
    waitForTask(fixture.container.notifier(materialNotifierProvider).fetchTransactions());
    ASSERT_TRUE(runUntilIdle());
    EXPECT_EQ(page->report().totalQty, 62.5);
    // Choosing the same value again still computes afresh.
    choose(page->topbar()->materialDropdown(), kAllItemsValue);
    EXPECT_EQ(page->report().totalQty, 162.5);
}

TEST_F(ReportsScreenTest, AChosenMaterialThatVanishedKeepsTheFilterButReadsAsAll)
{
    open();
    choose(page->topbar()->materialDropdown(), QStringLiteral("m2"));
    // The new list leaves out the second material, m2, which is the one being filtered on.
    setMaterials({kReportMaterials[0], kReportMaterials[2]});
    waitForTask(fixture.container.notifier(materialNotifierProvider).fetchMaterials());
    ASSERT_TRUE(runUntilIdle());
    FilterDropdown *material = page->topbar()->materialDropdown();
    // The label falls back because no held material has the chosen id, yet the id itself stays in
    // force: the dropdown is active and the total is m2's 4, not the 62.5 of all materials.
    EXPECT_EQ(material->inputs().buttonLabel, QStringLiteral("All materials"));
    EXPECT_TRUE(material->inputs().active);
    EXPECT_EQ(page->report().totalQty, 4);
    QTest::mouseClick(material, Qt::LeftButton);
    ASSERT_NE(material->menu(), nullptr);
    // -1 means that no row is ticked, not even the one for all materials, because the filter's
    // value is not among the options.
    EXPECT_EQ(material->menu()->checkedRow(), -1);
    material->menu()->close();
}

TEST_F(ReportsScreenTest, TheLookUpsReadTheMaterialListOfTheMoment)
{
    std::vector<MaterialSpec> eleven;
    // Eleven materials are enough to see the colours repeat: the one at index 10 gets the same
    // colour as the one at index 0, while its neighbour at index 1 differs.
    for (int number = 1; number <= 11; ++number)
        eleven.push_back({.id = "m" + std::to_string(number), .name = "material " + std::to_string(number), .type = "liters"});
    setMaterials(eleven);
    open();
    // An id that is not held falls back to the id as its name, an empty unit and a fixed blue.
    EXPECT_EQ(page->matName(QStringLiteral("deleted")), QStringLiteral("deleted"));
    EXPECT_EQ(page->matUnit(QStringLiteral("deleted")), QString());
    EXPECT_EQ(page->matColor(QStringLiteral("deleted")), 0xFF2563EBu);
    EXPECT_EQ(page->matColor(QStringLiteral("m1")), page->matColor(QStringLiteral("m11")));
    EXPECT_NE(page->matColor(QStringLiteral("m1")), page->matColor(QStringLiteral("m2")));
    EXPECT_EQ(page->matColor(QStringLiteral("m2")), 0xFF10B981u);
    EXPECT_EQ(page->matName(QStringLiteral("m3")), QStringLiteral("Material 3"));
}

TEST_F(ReportsScreenTest, AFailedFirstLoadWithNothingHeldSaysSoAndTriesAgain)
{
    transactionsReply = ScriptedReply::json(500, R"({"message":"Database unavailable"})");
    open();
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::loadError);
    const QList<QLabel *> lines = page->content()->findChildren<QLabel *>(QStringLiteral("messageLine"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_FALSE(lines[0]->text().isEmpty());
    // Scripted before the click, since the click sends the request again.
    setTransactions(kReportStockOuts);
    auto *retry = page->content()->findChild<QWidget *>(QStringLiteral("messageButton"));
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->face() == DesktopReportsScreen::Face::body; }, 5000));
    // One request failed and one came from the button, so nothing was retried without being asked.
    EXPECT_EQ(requestPaths().count(kTransactionsRequest), 2);
}

TEST_F(ReportsScreenTest, AFailedLoadWithMovementsHeldReportsOnWhatIsHeld)
{
    open();
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::body);

    // Opened anew with the server down: the movements of the first visit are still held.
    transactionsReply = ScriptedReply::json(500, R"({"message":"Database unavailable"})");
    open();
    // The second request has to be seen first. Otherwise the wait for the phase below could be
    // satisfied by the finished load of the first visit.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestPaths().count(kTransactionsRequest) == 2; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([this] { return !fixture.container.read(materialNotifierProvider).stockPhase.isPending(); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->face() != DesktopReportsScreen::Face::skeleton; }, 5000));
    EXPECT_EQ(page->face(), DesktopReportsScreen::Face::body);
    EXPECT_EQ(page->report().eventCount, 4);
}

TEST(ReportKpiFigures, SayWhatIsMissing)
{
    // Without a unit, the caption of the top material starts with the bare space that would follow
    // it, as in " – highest volume" below.
    const auto unitOf = [](const QString &) { return QString(); };
    const std::array<KpiFigure, 4> none = kpiFigures({}, unitOf);
    EXPECT_EQ(none[1], (KpiFigure{"–", "Top Material", "No data"}));
    EXPECT_EQ(none[2], (KpiFigure{"0", "Active Projects", "No project data"}));
    EXPECT_EQ(none[3].value, QStringLiteral("0"));
    EXPECT_EQ(none[0].caption, QStringLiteral("0 stock-out events"));

    // There is no fixture here, so the test sets up its own zone and clock, the zone first, and
    // keeps both alive while the report is computed.
    const ReportTimeZone zone;
    const tk::FakeClock clock(localMoment("2025-03-15T12:00:00"));
    const std::vector<MaterialModel> materials = materialsOf({{.id = "m2", .name = "ink cyan", .type = "liters"}});
    // No projects are passed, so "gone" cannot be named, but it still counts as one active
    // project.
    const ReportsData report = computeReports(materials, {}, transactionsOf({stockOut("a", 1.5, "2025-03-02T10:00:00Z", "m2", "gone")}),
                                              kAllItemsValue, kAllItemsValue, ConsumptionPeriod::months12);
    const std::array<KpiFigure, 4> litre = kpiFigures(report, unitOf);
    EXPECT_EQ(litre[1], (KpiFigure{"1.50", "Ink cyan", " – highest volume"}));
    EXPECT_EQ(litre[2], (KpiFigure{"1", "Active Projects", "Unknown Project uses most"}));
    EXPECT_EQ(litre[3].value, QStringLiteral("1.50"));
}

TEST(ReportsEmptyView, NamesThePeriodInLowerCase)
{
    const ReportsMessage::Content content = ReportsMessage::emptyReports(ConsumptionPeriod::months6);
    EXPECT_EQ(content.title, QStringLiteral("No consumption data"));
    ASSERT_EQ(content.lines.size(), 2);
    EXPECT_TRUE(content.lines[0].endsWith(QStringLiteral("last 6 months."))) << content.lines[0].toStdString();
}

TEST(ReportTooltip, StaysInsideThePlot)
{
    struct Case {
        qreal x, y, plotWidth;
        QPoint placed;
    };
    // The box is 130 by 52. It is centred on the point and put 10 above it, so (300, 120) gives
    // 300 - 65 = 235 and 120 - 62 = 58. The left edge is held between 0 and 600 - 130 = 470. With
    // too little room above, it goes 10 below the point: 40 becomes 50, while 62 just fits at 0.
    // In a plot narrower than the box the left edge wins and stays at 0.
    for (const Case &c : {Case{10, 120, 600, {0, 58}}, Case{300, 120, 600, {235, 58}}, Case{590, 120, 600, {470, 58}},
                          Case{300, 40, 600, {235, 50}}, Case{300, 62, 600, {235, 0}}, Case{50, 100, 100, {0, 38}}}) {
        const QPoint placed = TooltipOverlay::placement({.x = c.x, .y = c.y}, c.plotWidth);
        EXPECT_EQ(placed, c.placed) << c.x << "," << c.y << " in " << c.plotWidth;
    }
    QWidget plot;
    plot.resize(100, 180);
    const TooltipOverlay overlay({.seriesName = "Vinyl", .value = 2.5, .x = 50, .y = 10}, plot.width(), {}, &plot);
    // The widget reaches past its box on every side for the shadow.
    constexpr int room = TooltipOverlay::kShadowRoom;
    // A point at y 10 has no room above, so the box starts at 10 + 10 = 20. The shadow's room is
    // taken off first, as it is part of the widget but not of the box.
    EXPECT_EQ(overlay.geometry().marginsRemoved(QMargins(room, room, room, room)), QRect(0, 20, 130, 52));
    // Mouse events pass through to the plot, so the tooltip does not take the pointer away from
    // what is under it.
    EXPECT_TRUE(overlay.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// The colour a bone shows at a fraction of its width.
QColor boneColourAt(Bone *bone, qreal fraction)
{
    // The picture is measured in its own pixels, so the fraction holds under display scaling too.
    // The last pixel is width - 1, and the middle row keeps clear of the corners.
    const QImage picture = bone->grab().toImage();
    return picture.pixelColor(int(fraction * (picture.width() - 1)), picture.height() / 2);
}

TEST(ReportsShimmer, EveryBoneFollowsTheOneBand)
{
    ReportsSkeleton skeleton{ScreenTheme{}};
    skeleton.resize(1280, 660);
    skeleton.show();
    QVariantAnimation *controller = skeleton.scope()->controller();
    EXPECT_EQ(controller->duration(), 1400);
    EXPECT_EQ(controller->loopCount(), -1);
    // One animation for the whole skeleton is what keeps the bones in step.
    EXPECT_EQ(skeleton.findChildren<QVariantAnimation *>().size(), 1);
    // Once paused, the animation moves only when the test sets its time, so the colours do not
    // depend on how fast the machine is.
    controller->pause();
    const QList<Bone *> bones = skeleton.findChildren<Bone *>();
    ASSERT_GT(bones.size(), 100);
    const auto wide = std::ranges::max_element(bones, {}, &QWidget::width);
    // At least 60 wide, so that a fraction still picks out a meaningful pixel, and at most half
    // the widest, so that a band measured in pixels instead of fractions would show.
    const auto narrow = std::ranges::find_if(bones, [&](Bone *bone) { return bone->width() >= 60 && bone->width() * 2 <= (*wide)->width(); });
    ASSERT_NE(narrow, bones.end());
    // Mid-sweep: the band stands at the same fraction of every bone, whatever its width.
    controller->setCurrentTime(560);
    // 560 of 1400 ms is 0.4 of the cycle, within the three quarters in which the band moves.
    for (qreal fraction : {0.1, 0.3, 0.5, 0.7}) {
        const QColor a = boneColourAt(*wide, fraction);
        const QColor b = boneColourAt(*narrow, fraction);
        // The three channels together may differ by 6, because the same fraction rounds to
        // slightly different places in bones of different widths.
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 6) << fraction;
    }
    // Makes sure the band is really visible at this time; plain bones would pass the comparison
    // above without proving anything.
    EXPECT_NE(boneColourAt(*wide, 0.5), QColor(0xE2E8F0));
    // From three quarters of the cycle on, the bones are plain.
    controller->setCurrentTime(1120);
    // 1120 of 1400 ms is 0.8 of the cycle, past the end of the sweep.
    for (Bone *bone : {*wide, *narrow})
        for (qreal fraction : {0.1, 0.5, 0.9})
            EXPECT_EQ(boneColourAt(bone, fraction), QColor(0xE2E8F0)) << fraction;
}

} // namespace
} // namespace oz::test
