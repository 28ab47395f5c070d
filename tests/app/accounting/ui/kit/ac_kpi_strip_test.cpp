/*
 * Checks how a strip of key figures lays out and draws its cells: how they share rows at a given
 * width, which of them carry separating rules, what a loading figure shows, and how over-long
 * texts are shrunk or cut. The strip sits in a real window, because its arrangement follows the
 * width it is given. Tests fill it through setItems, which also settles the layout, and then read
 * the cells back. A test that resizes the window has to call settle itself before it measures
 * again.
 */
#include "accounting/src/ui/kit/ac_kpi_strip.h"

#include "accounting/src/ui/kit/ac_skeleton.h"
#include "tests/support/snapshot.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QCoreApplication>
#include <QVBoxLayout>

#include <map>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// A strip in a window of `width`, laid out as it would show there.
class KpiStripWindow
{
public:
    explicit KpiStripWindow(int width)
    {
        window.resize(width, 400);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(strip);
        column->addStretch();
        window.show();
        QCoreApplication::processEvents();
    }

    void setItems(std::vector<AcKpi> items)
    {
        strip->setItems(std::move(items));
        settle();
    }
    // Lets the strip's own layout follow what changed.
    void settle()
    {
        // Events run both before and after the layout is activated, because giving the strip a new
        // size can post further layout work for its cells; measuring too early could read old
        // geometry.
        QCoreApplication::processEvents();
        window.layout()->activate();
        QCoreApplication::processEvents();
    }
    // The rectangle is relative to the cell's parent, so it serves to compare cells with one
    // another, not to place them in the window. An index out of range makes at() throw.
    [[nodiscard]] QRect cellGeometry(int index) const { return strip->cells().at(std::size_t(index))->geometry(); }

    QWidget window;
    // Member initialisers run before the constructor's body, so the strip exists when the layout
    // takes it; from then on the window owns and deletes it.
    AcKpiStrip *strip = new AcKpiStrip;
};

std::vector<AcKpi> threeFigures()
{
    return {{.label = "Drafts", .value = "AED 1,200.00", .note = "2 drafts"},
            {.label = "Outstanding", .value = "AED 48.5K", .note = "7 open", .tone = AcTone::info},
            {.label = "Overdue", .value = "AED 3,000.00", .note = "1 overdue", .tone = AcTone::negative, .onTap = [] {}}};
}

TEST(AcKpiStrip, ThreeCellsOnAPhoneAreTwoHalvesAndAFullCellWithATopRule)
{
    KpiStripWindow phone(390);
    phone.setItems(threeFigures());
    const QRect first = phone.cellGeometry(0);
    const QRect second = phone.cellGeometry(1);
    const QRect third = phone.cellGeometry(2);
    EXPECT_EQ(first.top(), second.top());
    // An odd width can't be halved evenly, so the halves may differ by one pixel.
    EXPECT_NEAR(first.width(), second.width(), 1);
    EXPECT_GT(third.top(), first.top());
    EXPECT_NEAR(third.width(), first.width() + second.width(), 1);
    const auto &cells = phone.strip->cells();
    EXPECT_FALSE(cells[0]->hasTopRule() || cells[0]->hasLeftRule());
    EXPECT_TRUE(cells[1]->hasLeftRule());
    EXPECT_FALSE(cells[1]->hasTopRule());
    EXPECT_TRUE(cells[2]->hasTopRule());
    EXPECT_FALSE(cells[2]->hasLeftRule());
    oz::test::snapshot(&phone.window, QStringLiteral("accounting/kpi_strip_390"));

    phone.window.resize(1280, 400);
    phone.settle();
    EXPECT_EQ(phone.cellGeometry(2).top(), phone.cellGeometry(0).top()) << "wider than a phone: one row";
    EXPECT_TRUE(cells[2]->hasLeftRule());
    EXPECT_FALSE(cells[2]->hasTopRule());
}

TEST(AcKpiStrip, FourCellsOnAPhoneAreTwoRowsOfTwo)
{
    KpiStripWindow phone(390);
    std::vector<AcKpi> four = threeFigures();
    four.push_back({.label = "Paid, last 30 days", .value = "AED 12.0K"});
    phone.setItems(four);
    const auto &cells = phone.strip->cells();
    EXPECT_EQ(phone.cellGeometry(2).top(), phone.cellGeometry(3).top());
    EXPECT_TRUE(cells[2]->hasTopRule() && cells[3]->hasTopRule());
    EXPECT_TRUE(cells[1]->hasLeftRule() && cells[3]->hasLeftRule());
    EXPECT_FALSE(cells[2]->hasLeftRule());
}

TEST(AcKpiStrip, ALoadingFigureShowsItsLabelAndPlaceholdersOnly)
{
    KpiStripWindow desktop(1280);
    desktop.setItems({{.label = "Overdue", .value = "AED 3,000.00", .note = "1 overdue", .onTap = [] {}, .loading = true}});
    const AcKpiStrip::Cell *cell = desktop.strip->cells().front();
    EXPECT_FALSE(cell->showsValue());
    EXPECT_EQ(cell->findChildren<PulseLight *>().size(), 2);
}

TEST(AcKpiStrip, AFigureTooLongForItsCellShrinksToFit)
{
    KpiStripWindow narrow(420);
    narrow.setItems({{.label = "Revenue", .value = "AED 123,456,789,012.00"}, {.label = "Costs", .value = "AED 1.00"}});
    const auto &cells = narrow.strip->cells();
    EXPECT_LT(cells[0]->valueScale(), 1.0);
    EXPECT_DOUBLE_EQ(cells[1]->valueScale(), 1.0) << "a short figure is never grown";
}

// The dashboard's five figures at the program's width: the long labels and notes end in an
// ellipsis, report what they drew, and keep their whole texts in the tooltip.
TEST(AcKpiStrip, ACutLabelOrNoteKeepsItsWholeTextInTheCellsTooltip)
{
    KpiStripWindow window(990);
    window.setItems({{.label = "Cash & bank", .value = "AED 12.5M", .note = "1 account"},
                     {.label = "Payables", .value = "AED 28.2M", .note = "AED 28.2M due within 7 days", .tone = AcTone::warning},
                     {.label = "Revenue, year to date", .value = "AED 545.5K", .note = "Gross margin 66.3%"},
                     {.label = "Net profit, year to date", .value = "AED 123.3K", .note = "Net margin 22.6%", .onTap = [] {}},
                     {.label = "Receivables", .value = "AED 28.2M", .note = "AED 28.2M overdue"}});
    // Keyed by the whole text, so a text drawn twice keeps its last shown form. A text that was
    // not drawn reads as an empty string, which fails the checks below.
    std::map<QString, QString> drawn;
    tk::PaintedTextProbe::listen([&drawn](const tk::PaintedTextProbe::Drawn &cell) { drawn[cell.whole] = cell.shown; });
    // Grabbing paints the window at once, while the probe is listening; the picture itself is not
    // needed.
    static_cast<void>(window.window.grab());
    // The listener holds a reference to the local map, so it is taken off before the map goes out
    // of scope.
    tk::PaintedTextProbe::listen({});
    // The probe reports labels in the capitals they are drawn in, while the tooltips below keep
    // the spelling of the items.
    EXPECT_EQ(drawn["CASH & BANK"], "CASH & BANK");
    EXPECT_TRUE(drawn["NET PROFIT, YEAR TO DATE"].endsWith(QChar(0x2026))) << drawn["NET PROFIT, YEAR TO DATE"].toStdString();
    EXPECT_TRUE(drawn["AED 28.2M due within 7 days"].endsWith(QChar(0x2026)));
    const auto &cells = window.strip->cells();
    EXPECT_EQ(cells[0]->toolTip(), "") << "everything shows";
    EXPECT_EQ(cells[1]->toolTip(), "Payables\nAED 28.2M due within 7 days");
    EXPECT_EQ(cells[3]->toolTip(), "Net profit, year to date\nNet margin 22.6%");
    window.window.resize(1600, 400);
    window.settle();
    EXPECT_EQ(cells[1]->toolTip(), "") << "a wider strip shows them whole";
}

} // namespace
} // namespace oz::accounting
