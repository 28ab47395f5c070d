/*
 * Everything the donut shows is prepared in the constructor: arcs, colours, legend texts and the
 * fixed height. Painting then draws the ring, the centre text and the legend from those members,
 * with colours passed through the theme at that moment. The one thing that changes afterwards is
 * the legend tween, whose ticks repaint the widget while the bars grow; the ring does not take
 * part in that growth.
 */
#include "screens/reports/material_donut.h"

#include "components/clock_tween.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_format.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace oz {
namespace {

// The legend starts 166 below the top, 150 for the ring and 16 of air; the fixed height and the
// painting both count from here.
constexpr int kDonutLegendTop = MaterialDonut::kRingHeight + 16;
constexpr int kDonutLegendLineHeight = 34;
constexpr int kDonutPercentSlot = 44;

} // namespace

MaterialDonut::MaterialDonut(const std::vector<ReportMaterialSummary> &summaries, double totalQuantity,
                             const MaterialLookups &lookups, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_centre(fmtQty(totalQuantity))
    , m_theme(std::move(theme))
    , m_legendFill(new ClockTween(0, std::chrono::milliseconds(kLegendFillMs), [this](double) { update(); }, this, &motion::easeOutCubic))
{
    setObjectName(QStringLiteral("materialDonut"));
    std::vector<double> values;
    // Colours are stored for the whole list, not just the legend's six lines, because an arc finds
    // its colour through its index into the summaries.
    for (const ReportMaterialSummary &summary : summaries) {
        values.push_back(summary.total);
        m_colours.push_back(lookups.colour(summary.material.id.value_or(QString())));
    }
    m_arcs = donutArcs(values);
    for (std::size_t i = 0; i < summaries.size() && i < kLegendLines; ++i) {
        const ReportMaterialSummary &summary = summaries[i];
        // Percentages are rounded line by line, so they need not add up to 100: three equal thirds
        // read 33%, 33% and 33%. The unrounded share is kept for the bar.
        const double share = shareOfTotal(summary.total, totalQuantity);
        // std::lround rounds halves away from zero.
        m_legend.push_back({summary.material.name(), fmtQty(summary.total) + QLatin1Char(' ') + summary.material.unitShort(),
                            QString::number(std::lround(share * 100)) + QLatin1Char('%'), m_colours[i], share});
    }
    // Follows the number of legend lines: six give 166 + 6 × 34 = 370, none leaves 166.
    setFixedHeight(kDonutLegendTop + int(m_legend.size()) * kDonutLegendLineHeight);
    m_legendFill->moveTo(1);
}

double MaterialDonut::legendProgress() const { return m_legendFill->value(); }

void MaterialDonut::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF ringArea((width() - kRingHeight) / 2.0, 0, kRingHeight, kRingHeight);
    // The pen straddles the circle it follows, so the radius gives up half the stroke to keep the
    // ring's outer edge inside its square.
    const qreal radius = kRingHeight / 2.0 - kDonutStroke / 2;
    const QRectF circle(ringArea.center().x() - radius, ringArea.center().y() - radius, 2 * radius, 2 * radius);
    // Converts radians to Qt's unit, where a full turn is 5760: a sweep of π/2 becomes 1440, and
    // the minus sign below makes it clockwise.
    constexpr double kSixteenthsPerRadian = 180 * 16 / std::numbers::pi;
    for (const DonutArc &arc : m_arcs) {
        painter.setPen(QPen(m_theme(m_colours[arc.index]), kDonutStroke, Qt::SolidLine, Qt::RoundCap));
        // Qt turns counter-clockwise in sixteenths of a degree; the arcs run clockwise.
        painter.drawArc(circle, int(std::lround(-arc.start * kSixteenthsPerRadian)), int(std::lround(-arc.sweep * kSixteenthsPerRadian)));
    }
    const QFont totalFont = AppFonts::ui(22, 800);
    const QFont captionFont = AppFonts::ui(11, 500);
    painter.setFont(totalFont);
    painter.setPen(m_theme(colours::kInk));
    painter.drawText(QRectF(ringArea.left(), ringArea.center().y() - 22, ringArea.width(), 28), Qt::AlignCenter, m_centre);
    painter.setFont(captionFont);
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(ringArea.left(), ringArea.center().y() + 6, ringArea.width(), 16), Qt::AlignCenter, QStringLiteral("total"));

    const QFont nameFont = AppFonts::ui(12, 600);
    const QFont figureFont = AppFonts::ui(11, 500);
    for (std::size_t i = 0; i < m_legend.size(); ++i) {
        const LegendLine &line = m_legend[i];
        const qreal top = kDonutLegendTop + qreal(i) * kDonutLegendLineHeight;
        const QColor colour = m_theme(line.colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(4, top + 9), 4, 4);
        painter.setFont(figureFont);
        const QFontMetrics figures(figureFont);
        const int quantityWidth = figures.horizontalAdvance(line.quantity);
        painter.setPen(colour);
        painter.drawText(QRectF(width() - kDonutPercentSlot, top, kDonutPercentSlot, 18), Qt::AlignRight | Qt::AlignVCenter, line.percent);
        painter.setPen(m_theme(colours::kInkMuted));
        // The line is laid out from the right, and the name gets what is left. At a width of 300
        // with a quantity 50 wide, the quantity starts at 300 - 44 - 8 - 50 = 198 and the name has
        // 198 - 8 - 14 = 176; in a very narrow widget it drops to 0 rather than below.
        const qreal quantityLeft = width() - kDonutPercentSlot - 8 - quantityWidth;
        painter.drawText(QRectF(quantityLeft, top, quantityWidth, 18), Qt::AlignRight | Qt::AlignVCenter, line.quantity);
        painter.setFont(nameFont);
        painter.setPen(m_theme(colours::kInk));
        const int nameWidth = std::max(0, int(quantityLeft) - 8 - 14);
        painter.drawText(QRectF(14, top, nameWidth, 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(nameFont).elidedText(line.name, Qt::ElideRight, nameWidth));
        const QRectF track(0, top + 22, width(), 4);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kSurfaceMuted));
        painter.drawRoundedRect(track, 2, 2);
        // A share above 1 is held to the full track. Halfway through the growth a share of 0.4
        // fills 0.2 of it, and a fill of zero draws nothing.
        if (const double fill = std::min(line.share, 1.0) * legendProgress(); fill > 0) {
            painter.setBrush(colour);
            painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * fill, track.height()), 2, 2);
        }
    }
}

} // namespace oz
