/*
 * Paints the bar in SalesSplitBar and leaves the three figures below it to SplitBarStat children,
 * kept clear of the bar by the layout's top margin. Bar, marker and figures all work from one
 * m_split, whose scale is the larger of sales and spending, so the fully grown segments fill the
 * track whether or not sales cover the costs. The growth object's callback asks for a repaint, and
 * painting reads its progress. The figures' texts are set once in the constructor and do not grow.
 */
#include "accounting/src/ui/kit/charts/sales_split_bar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/charts/chart_colors.h"
#include "accounting/src/ui/kit/charts/chart_growth.h"
#include "components/flow_layout.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace oz::accounting {

namespace {

// The bar's box is 46 high; the label over the marker stands 4 above it, so the box starts 4 down.
constexpr qreal kSplitLabelRoom = 4;
constexpr qreal kSplitBoxHeight = 46;
constexpr qreal kSplitTrackTop = 14;
constexpr qreal kSplitTrackHeight = 30;
constexpr qreal kSplitSwatch = 10;
constexpr qreal kSplitSwatchGap = 8;

// An amount of 3000 against sales of 8000 gives "37.5% of sales". The amount's sign is dropped,
// and zero sales give an empty text since there is nothing to divide by.
QString splitShare(qint64 amount, qint64 sales)
{
    if (sales == 0)
        return {};
    return QString::number(double(std::abs(amount)) / double(sales) * 100, 'f', 1) + QStringLiteral("% of sales");
}

QFont splitValueFont()
{
    QFont font = AcText::amount().font;
    font.setWeight(QFont::DemiBold);
    return font;
}

} // namespace

// Negative costs are raised to zero, so spending is never below zero, while sales are taken as
// given. The three stats must exist before showStats, which reaches them by index.
SalesSplitBar::SalesSplitBar(qint64 sales, qint64 costOfSales, qint64 otherExpenses, Money money, QWidget *parent)
    : QWidget(parent), m_split{sales, std::max<qint64>(costOfSales, 0), std::max<qint64>(otherExpenses, 0)},
      m_money(std::move(money)), m_growth(new ChartGrowth(this, std::chrono::milliseconds(700), [this] { update(); }))
{
    setObjectName(QStringLiteral("salesSplitBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, int(kSplitLabelRoom + kSplitBoxHeight), 0, 0);
    column->setSpacing(0);
    auto *figures = new QWidget;
    auto *flow = new FlowLayout(28, 12, figures);
    flow->setContentsMargins(0, 12, 0, 0);
    for (int i = 0; i < 3; ++i) {
        m_stats.push_back(new SplitBarStat);
        flow->addWidget(m_stats.back());
    }
    column->addWidget(figures);
    showStats();
}

qreal SalesSplitBar::progress() const { return m_growth->progress(); }

void SalesSplitBar::showStats()
{
    const Split &split = m_split;
    m_stats[0]->setFigure({QStringLiteral("Cost of sales"), chartExpense, m_money.format(split.cost),
                           splitShare(split.cost, split.sales), nullptr});
    m_stats[1]->setFigure({QStringLiteral("Other expenses"), chartOtherExpense, m_money.format(split.other),
                           splitShare(split.other, split.sales), nullptr});
    // With sales of 1000, costs of 700 and other expenses of 500, kept() is -200, so the third
    // figure shows 200 in red as 20.0% of sales. Keeping exactly zero still counts as kept.
    if (split.kept() < 0) {
        const qint64 beyond = split.spent() - split.sales;
        m_stats[2]->setFigure({QStringLiteral("Spent beyond sales"), AcColors::red700, m_money.format(beyond),
                               splitShare(beyond, split.sales), AcColors::red700});
    } else {
        m_stats[2]->setFigure({QStringLiteral("Kept as net"), chartIncome, m_money.format(split.kept()),
                               splitShare(split.kept(), split.sales), nullptr});
    }
}

std::optional<qreal> SalesSplitBar::markerX() const
{
    if (m_split.sales >= m_split.spent())
        return std::nullopt;
    // Taking off 1 centres the marker, which is 2 wide, on the end of sales. Sales of 800 against
    // spending of 1000 on a width of 500 put that end at 400 and the marker at 399.
    return double(m_split.sales) / double(m_split.scale()) * width() - 1;
}

void SalesSplitBar::paintSegments(QPainter &painter, const QRectF &track) const
{
    const Split &split = m_split;
    struct Segment {
        qint64 amount;
        QColor color;
    };
    // Only positive amounts are listed, so the last entry is the last segment to be seen and the
    // one without a divider.
    std::vector<Segment> shown;
    if (split.cost > 0)
        shown.push_back({split.cost, chartExpense()});
    if (split.other > 0)
        shown.push_back({split.other, chartOtherExpense()});
    if (split.kept() > 0)
        shown.push_back({split.kept(), chartIncome()});
    qreal x = track.left();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Widths shrink with progress and x advances by the shrunken width, so the segments grow
        // together and stay joined. With sales of 1000, costs of 300 and 200 and a track of 400,
        // the full widths are 120, 80 and 200; at half progress they are 60, 40 and 100.
        const qreal width = split.scale() > 0 ? double(shown[i].amount) / double(split.scale()) * track.width() * progress() : 0;
        const QRectF segment(x, track.top(), width, track.height());
        QLinearGradient gradient(segment.topLeft(), segment.bottomLeft());
        gradient.setColorAt(0, charts::towardWhite(shown[i].color, 0.12));
        gradient.setColorAt(1, shown[i].color);
        painter.fillRect(segment, gradient);
        // Every segment but the last carries a white divider inside its right edge.
        if (i + 1 < shown.size() && width > 0)
            painter.fillRect(QRectF(segment.right() - std::min<qreal>(2, width), track.top(), std::min<qreal>(2, width), track.height()),
                             Qt::white);
        x += width;
    }
}

void SalesSplitBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal top = kSplitLabelRoom;
    const QRectF track(0, top + kSplitTrackTop, width(), kSplitTrackHeight);
    QPainterPath clip;
    clip.addRoundedRect(track, 8, 8);
    painter.fillPath(clip, AcColors::slate100());
    // The rounded clip holds for the segments only. It has to be lifted before the marker and its
    // label, which reach outside the track.
    painter.save();
    painter.setClipPath(clip);
    paintSegments(painter, track);
    painter.restore();
    if (const std::optional<qreal> marker = markerX()) {
        // Runs from 10 to 48 inside the box, so it stands out 4 above and 4 below the track, which
        // spans 14 to 44.
        painter.fillRect(QRectF(*marker, top + 10, 2, 38), AcColors::ink());
        const QFont font = acFont(11, 600);
        painter.setFont(font);
        painter.setPen(AcColors::ink2());
        const qreal labelHeight = QFontMetricsF(font).height();
        // The label's box is 120 wide and centred on the marker, but never starts left of the
        // widget: a marker at 30 gets a box from 0, with its text centred at 60.
        painter.drawText(QRectF(std::max<qreal>(*marker - 60, 0), top - 4, 120, labelHeight), Qt::AlignCenter,
                         QStringLiteral("Sales end here"));
    }
}

SplitBarStat::SplitBarStat(QWidget *parent) : QWidget(parent) {}

void SplitBarStat::setFigure(Figure figure)
{
    // Equal figures end here, which saves a layout pass. A changed one needs both calls below,
    // since its texts decide the size hint as well as the picture.
    if (figure == m_figure)
        return;
    m_figure = std::move(figure);
    updateGeometry();
    update();
}

QSize SplitBarStat::sizeHint() const
{
    const QFontMetricsF muted(AcText::muted().font);
    const QFontMetricsF value(splitValueFont());
    const qreal text = std::max({muted.horizontalAdvance(m_figure.label), value.horizontalAdvance(m_figure.amount),
                                 muted.horizontalAdvance(m_figure.share)});
    // Wide enough for the swatch, its gap and the longest of the three texts, and as high as two
    // muted lines and one value line. paintEvent must keep to the same fonts and offsets for the
    // text to fit, and rounding up avoids losing a fraction of a pixel.
    return {int(std::ceil(kSplitSwatch + kSplitSwatchGap + text)), int(std::ceil(2 * muted.height() + value.height()))};
}

void SplitBarStat::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The figure holds colour functions, not colours, so they are called at each paint. A default
    // figure has no swatch function, hence the test before the call.
    painter.setBrush(m_figure.swatch ? m_figure.swatch() : QColor());
    painter.drawRoundedRect(QRectF(0, 3, kSplitSwatch, kSplitSwatch), 3, 3);
    const AcTextStyle muted = AcText::muted();
    const QFontMetricsF mutedMetrics(muted.font);
    const QFontMetricsF valueMetrics(splitValueFont());
    const qreal left = kSplitSwatch + kSplitSwatchGap;
    qreal y = 0;
    painter.setFont(muted.font);
    painter.setPen(muted.color);
    // Text drawn at a point stands on its baseline, so each line adds its font's ascent to the
    // line's top, and y then moves on by the full height.
    painter.drawText(QPointF(left, y + mutedMetrics.ascent()), m_figure.label);
    y += mutedMetrics.height();
    painter.setFont(splitValueFont());
    painter.setPen(m_figure.valueColor ? m_figure.valueColor() : AcText::amount().color);
    painter.drawText(QPointF(left, y + valueMetrics.ascent()), m_figure.amount);
    y += valueMetrics.height();
    painter.setFont(muted.font);
    painter.setPen(muted.color);
    painter.drawText(QPointF(left, y + mutedMetrics.ascent()), m_figure.share);
}

} // namespace oz::accounting
