/*
 * Assembles the placeholder from nested layouts. A builder makes bones tied to one ShimmerScope
 * and wraps them in cards, and the ReportsSkeleton constructor stacks those cards in a column on
 * the scope. Layouts place most of the bones, while the plot and the bar tracks adopt theirs and
 * position them by hand on resize. Counts and sizes are constants, so nothing here depends on
 * report data.
 */
#include "screens/reports/reports_skeleton.h"

#include "components/slim_scroll_area.h"
#include "components/surface_card.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/reports_body.h"
#include "screens/reports/shimmer_scope.h"

#include <QBoxLayout>
#include <QPainter>

#include <array>

namespace oz {
namespace {

// Widths of the bars as shares of their track. barList takes entry row % 8, so a ninth row would
// start again at 0.85.
constexpr std::array<qreal, 8> kSkeletonBarShares = {0.85, 0.6, 0.72, 0.45, 0.9, 0.55, 0.38, 0.68};
// Height of both the axis box and the plot, which keeps the axis labels level with the plot beside
// them.
constexpr int kSkeletonPlotHeight = 180;
// Also the left margin of the month row, so that the months begin under the plot and not under the
// axis.
constexpr int kSkeletonAxisWidth = 42;

// Lays the pieces of the placeholder out; every shape is a bone of the one scope.
class SkeletonBuilder
{
public:
    // The scope is borrowed: the builder hands it to the bones it makes and never deletes it.
    SkeletonBuilder(ShimmerScope *scope, ScreenTheme theme) : m_scope(scope), m_theme(std::move(theme)) {}

    Bone *bone(int width, int height, qreal radius) const { return new Bone(m_scope, {width, height, radius}, m_theme); }
    // Has no width of its own: the layout it sits in, or the setGeometry call of the plot or track
    // that adopts it, decides the width.
    Bone *fullBone(int height, qreal radius) const { return new Bone(m_scope, {0, height, radius, true}, m_theme); }

    // A white rounded card with a light border around `inner`.
    QWidget *card(QLayout *inner, QMargins margins = {16, 16, 16, 16}) const
    {
        auto *card = new SurfaceCard(radius::k12, m_theme);
        inner->setContentsMargins(margins);
        // setLayout makes the card the owner of `inner` and the parent of the widgets in it, so
        // `inner` must not belong to another widget or layout yet.
        card->setLayout(inner);
        return card;
    }

    // The bones alone take 34 + 28 + 13 + 11 = 86 of height; the three gaps and the card's margins
    // come on top.
    QWidget *kpiCard() const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k8);
        column->addWidget(bone(34, 34, 8));
        column->addWidget(bone(80, 28, 5));
        column->addWidget(bone(100, 13, 4));
        column->addWidget(bone(120, 11, 4));
        return card(column);
    }

    // The card header (icon tile, title and subtitle), a divider, then `content`.
    QWidget *contentCard(QLayout *content) const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k12);
        auto *header = new QHBoxLayout;
        header->setSpacing(space::k10);
        header->addWidget(bone(28, 28, 7));
        auto *titles = new QVBoxLayout;
        titles->setSpacing(space::k6);
        titles->addWidget(bone(160, 13, 4));
        titles->addWidget(bone(220, 10, 4));
        header->addLayout(titles);
        header->addStretch(1);
        column->addLayout(header);
        column->addWidget(divider());
        // addLayout takes `content` over, so it has to arrive without a parent, as the layouts
        // from lineChart, donut, barList, stockHealth and tableRows do.
        column->addLayout(content);
        return card(column);
    }

    // Stacks three rows: chips, the axis beside the plot, and the months. They line up without a
    // grid because they share the plot height and the axis width.
    QLayout *lineChart() const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k12);
        auto *chips = new QHBoxLayout;
        chips->setSpacing(space::k8);
        for (int chip = 0; chip < 4; ++chip)
            chips->addWidget(bone(72, 26, 20));
        chips->addStretch(1);
        column->addLayout(chips);
        auto *area = new QHBoxLayout;
        area->setSpacing(0);
        auto *axis = new QVBoxLayout;
        axis->setContentsMargins(0, 0, space::k8, 0);
        for (int label = 0; label < 5; ++label) {
            // Stretches go between the labels, not before the first or after the last, so the
            // outer two touch the ends of the box. Five labels of 9 leave 180 - 45 = 135, or about
            // 34 for each of the four gaps.
            if (label > 0)
                axis->addStretch(1);
            axis->addWidget(bone(28, 9, 3), 0, Qt::AlignRight);
        }
        auto *axisBox = new QWidget;
        axisBox->setFixedSize(kSkeletonAxisWidth, kSkeletonPlotHeight);
        axisBox->setLayout(axis);
        area->addWidget(axisBox);
        area->addWidget(plot(), 1);
        column->addLayout(area);
        auto *months = new QHBoxLayout;
        months->setContentsMargins(kSkeletonAxisWidth, 0, 0, 0);
        // Equal stretch gives the months cells of equal width, with the 18 wide bone centred in
        // its cell.
        for (int month = 0; month < 12; ++month)
            months->addWidget(bone(18, 9, 3), 1, Qt::AlignHCenter);
        column->addLayout(months);
        return column;
    }

    QLayout *donut() const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k10);
        // A radius of half the side, 75 of 150, turns the square into a full disc.
        column->addWidget(bone(150, 150, 75), 0, Qt::AlignHCenter);
        for (int entry = 0; entry < 5; ++entry) {
            auto *line = new QHBoxLayout;
            line->setSpacing(space::k8);
            line->addWidget(bone(8, 8, 4));
            // The name widths run 80, 100, 120, 80, 100 over the five entries.
            line->addWidget(bone(80 + 20 * (entry % 3), 11, 4));
            line->addStretch(1);
            line->addWidget(bone(40, 11, 4));
            line->addWidget(bone(28, 11, 4));
            column->addLayout(line);
            column->addWidget(fullBone(4, 2));
        }
        return column;
    }

    QLayout *barList(int rows) const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k12);
        for (int row = 0; row < rows; ++row) {
            auto *line = new QHBoxLayout;
            line->setSpacing(space::k10);
            line->addWidget(bone(8, 8, 4));
            line->addWidget(bone(90, 13, 4));
            // The track is the one item with a stretch factor, so it takes the width that the dot,
            // name and end square leave over.
            line->addWidget(track(kSkeletonBarShares[std::size_t(row) % kSkeletonBarShares.size()]), 1);
            line->addWidget(bone(15, 15, 4));
            column->addLayout(line);
        }
        return column;
    }

    QLayout *stockHealth(int rows) const
    {
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k10);
        for (int row = 0; row < rows; ++row) {
            auto *line = new QHBoxLayout;
            line->setSpacing(space::k10);
            line->addWidget(bone(28, 18, 4));
            line->addWidget(bone(110, 13, 4));
            // Pushes the last bone to the right edge, above the end of the full-width bar that
            // follows.
            line->addStretch(1);
            line->addWidget(bone(80, 11, 4));
            column->addLayout(line);
            column->addWidget(fullBone(8, 4));
        }
        return column;
    }

    QLayout *tableRows(int rows, bool captionRow) const
    {
        // Stretch factors of the cells, 12 in total: 240 pixels left for cells would be split 60,
        // 40, 40, 40 and 60.
        static constexpr std::array<int, 5> kShares = {3, 2, 2, 2, 3};
        auto *column = new QVBoxLayout;
        column->setSpacing(space::k6);
        if (captionRow) {
            auto *caption = new QHBoxLayout;
            caption->setSpacing(space::k12);
            for (int cell = 0; cell < 5; ++cell)
                caption->addWidget(fullBone(9, 3), 1);
            column->addLayout(caption);
            column->addWidget(divider());
        }
        for (int row = 0; row < rows; ++row) {
            auto *line = new QHBoxLayout;
            line->setContentsMargins(12, 10, 12, 10);
            line->setSpacing(space::k12);
            line->addWidget(bone(7, 7, 4));
            // The last cell gets a bar of half the height, 6 instead of 12.
            for (std::size_t cell = 0; cell < kShares.size(); ++cell)
                line->addWidget(cell + 1 < kShares.size() ? fullBone(12, 4) : fullBone(6, 3), kShares[cell]);
            // Even rows are tinted, beginning with the first.
            column->addWidget(tableRow(line, row % 2 == 0));
        }
        return column;
    }

private:
    QWidget *divider() const
    {
        auto *line = new QWidget;
        line->setFixedHeight(1);
        // A plain QWidget does not fill its own ground; without this the palette colour set below
        // would not show.
        line->setAutoFillBackground(true);
        QPalette ground = line->palette();
        ground.setColor(QPalette::Window, m_theme(colours::kBorder));
        line->setPalette(ground);
        return line;
    }

    // The plot: 5 hairlines from top to bottom and three full-width bones 40, 90 and 130 down.
    QWidget *plot() const;
    // A light track 24 high holding a bone of `share` of its width.
    QWidget *track(qreal share) const;
    QWidget *tableRow(QLayout *cells, bool tinted) const;

    ShimmerScope *m_scope;
    ScreenTheme m_theme;
};

// Paints the hairlines itself and carries the three bones as children on top of them. There is no
// layout, so resizeEvent has to place the bones.
class SkeletonPlot final : public QWidget
{
public:
    SkeletonPlot(std::array<Bone *, 3> lines, ScreenTheme theme) : m_lines(lines), m_theme(std::move(theme))
    {
        setFixedHeight(kSkeletonPlotHeight);
        // From here on the plot owns the bones, and they move and disappear with it. Changing the
        // parent hides a widget, but as this happens before the plot is first shown, they appear
        // together with it.
        for (Bone *line : m_lines)
            line->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        constexpr std::array<int, 3> kTops = {40, 90, 130};
        // The width follows the plot while the tops stay fixed; the lowest bone ends at 130 + 6 =
        // 136, inside the height of 180.
        for (std::size_t position = 0; position < m_lines.size(); ++position)
            m_lines[position]->setGeometry(0, kTops[position], width(), 6);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Multiplying before dividing keeps the rounding from adding up: a height of 180 gives 0,
        // 44, 89, 134 and 179, so the last line lands on the bottom pixel row.
        for (int line = 0; line < 5; ++line)
            painter.fillRect(QRect(0, line * (height() - 1) / 4, width(), 1), m_theme(colours::kSurfaceMuted));
    }

private:
    std::array<Bone *, 3> m_lines;
    ScreenTheme m_theme;
};

// Paints the rounded track and adopts the bar on it, again without a layout.
class SkeletonTrack final : public QWidget
{
public:
    SkeletonTrack(Bone *bar, qreal share, ScreenTheme theme) : m_bar(bar), m_share(share), m_theme(std::move(theme))
    {
        setFixedHeight(24);
        m_bar->setParent(this);
    }

protected:
    // The share is applied anew at each resize and rounded down: a track 190 wide with a share of
    // 0.55 gets a bar of 104.
    void resizeEvent(QResizeEvent *) override { m_bar->setGeometry(0, 0, int(width() * m_share), height()); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(QRectF(rect()), 5, 5);
    }

private:
    Bone *m_bar;
    qreal m_share;
    ScreenTheme m_theme;
};

// Draws the ground and outline of a table row behind the cells, which its layout owns and places.
class SkeletonTableRow final : public QWidget
{
public:
    SkeletonTableRow(QLayout *cells, bool tinted, ScreenTheme theme) : m_tinted(tinted), m_theme(std::move(theme)) { setLayout(cells); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(m_theme(colours::kSurfaceMuted), 1));
        painter.setBrush(m_theme(m_tinted ? colours::kPage : colours::kSurface));
        // The outline is 1 wide and centred on its path, so the inset of half a pixel keeps it
        // inside the widget: at a width of 100 the path runs from 0.5 to 99.5 and the stroke from
        // 0 to 100.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    }

private:
    bool m_tinted;
    ScreenTheme m_theme;
};

// Defined after SkeletonPlot because creating one needs the complete class. The bone height of 6
// is repeated in that class's resizeEvent, so change both together.
QWidget *SkeletonBuilder::plot() const
{
    return new SkeletonPlot({fullBone(6, 3), fullBone(6, 3), fullBone(6, 3)},
                            m_theme);
}

// The bone height matches the fixed height of the track, which the bar fills from top to bottom.
QWidget *SkeletonBuilder::track(qreal share) const
{
    return new SkeletonTrack(fullBone(24, 5), share, m_theme);
}

QWidget *SkeletonBuilder::tableRow(QLayout *cells, bool tinted) const
{
    return new SkeletonTableRow(cells, tinted, m_theme);
}

} // namespace

// The scope is created without a parent and filled with the cards first; setWidget at the end
// hands it to the scroll area, which then owns it.
ReportsSkeleton::ReportsSkeleton(ScreenTheme theme, QWidget *parent) : QScrollArea(parent), m_scope(new ShimmerScope)
{
    setObjectName(QStringLiteral("reportsSkeleton"));
    setFrameShape(QFrame::NoFrame);
    // Lets the scope follow the width of the viewport. Without it the scope would keep its own
    // size and the stretch factors below would not react to the window.
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport paints no ground of its own, so what lies behind the skeleton shows between the
    // cards.
    viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(this, theme);
    const SkeletonBuilder pieces(m_scope, theme);
    auto *column = new QVBoxLayout(m_scope);
    column->setContentsMargins(ReportsBody::kMargin, ReportsBody::kMargin, ReportsBody::kMargin, ReportsBody::kMargin);
    column->setSpacing(space::k16);
    auto *kpis = new QHBoxLayout;
    kpis->setSpacing(space::k16);
    for (int card = 0; card < 4; ++card)
        kpis->addWidget(pieces.kpiCard(), 1);
    column->addLayout(kpis);
    auto *charts = new QHBoxLayout;
    charts->setSpacing(space::k16);
    // The factors 3 and 2 split the width as in the report body. Top alignment leaves both cards
    // at their own height; otherwise the shorter would be stretched to match the taller.
    charts->addWidget(pieces.contentCard(pieces.lineChart()), 3, Qt::AlignTop);
    charts->addWidget(pieces.contentCard(pieces.donut()), 2, Qt::AlignTop);
    column->addLayout(charts);
    auto *bars = new QHBoxLayout;
    bars->setSpacing(space::k16);
    bars->addWidget(pieces.contentCard(pieces.barList(6)), 1);
    bars->addWidget(pieces.contentCard(pieces.barList(5)), 1);
    column->addLayout(bars);
    column->addWidget(pieces.contentCard(pieces.tableRows(5, false)));
    column->addWidget(pieces.contentCard(pieces.stockHealth(6)));
    column->addWidget(pieces.contentCard(pieces.tableRows(8, true)));
    // Takes up spare height in a tall window, so that the cards are not pulled apart.
    column->addStretch(1);
    setWidget(m_scope);
}

} // namespace oz
