/*
 * Paints a horizontal bar per row and, under the row that was clicked open, a box with its
 * quantities per material. Three tweens running from 0 to 1 drive the growth of the fills, the
 * turn of the chevrons and the fade of the boxes; shares, angles and heights are worked out from
 * them whenever needed. The open and the closing row are remembered by key, not by index, so an
 * open box stays with its row when setRows() brings a new order. Painting, hit testing and the
 * widget's height share boxHeight(), which keeps them in agreement while a box moves.
 */
#include "screens/reports/consumption_bars.h"

#include "components/clock_tween.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/reports/report_format.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace oz {
namespace {

constexpr std::array<QRgb, 8> kClientPalette = {0xFF0EA5E9, 0xFF2563EB, 0xFF8B5CF6, 0xFF10B981,
                                                0xFFF97316, 0xFFEC4899, 0xFFF59E0B, 0xFFEF4444};
constexpr int kBarsLabelWidth = 120;
constexpr int kBarsChevronWidth = 24;
constexpr int kBarsBoxIndent = 16;
constexpr int kBarsBoxGap = 8;
constexpr int kBarsBoxPadding = 10;
constexpr int kBarsBoxLine = 22;
constexpr QRgb kBarsTrack = 0xFFF1F5F9;
constexpr QRgb kBarsBox = 0xFFF8FAFC;

// A chevron pointing down, turned by `halfTurns` (1 points it up).
void paintBarsChevron(QPainter &painter, QPointF centre, double halfTurns, const QColor &colour)
{
    // The path is drawn around the origin, so moving there first makes it turn about its own
    // centre. Restoring keeps the shift and the rotation out of what is painted next.
    painter.save();
    painter.translate(centre);
    painter.rotate(180 * halfTurns);
    QPainterPath path(QPointF(-5, -2.5));
    path.lineTo(QPointF(0, 2.5));
    path.lineTo(QPointF(5, -2.5));
    painter.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

// A progress 0..1 that repaints the bars as it moves, and restarts from 0 on each `replay`.
ClockTween *barsProgress(int durationMs, ClockTween::Easing easing, QWidget *bars)
{
    return new ClockTween(1.0, std::chrono::milliseconds(durationMs), [bars](double) { bars->update(); }, bars, easing);
}

void replayBarsProgress(ClockTween *progress)
{
    // The jump back comes first, since a tween already resting at 1 would have no way left to go.
    progress->jumpTo(0);
    progress->moveTo(1);
}

} // namespace

// When all totals are zero the largest is zero too, and the share is 0 instead of a division by
// zero.
double ConsumptionBars::shareOf(double total, double largest) { return largest > 0 ? total / largest : 0; }

// A share of exactly 0.25, such as 30 out of 120, still takes the track's colour.
QRgb ConsumptionBars::figureColour(double share) { return share > 0.25 ? kFigureOnFill : kFigureOnTrack; }

// The palette starts over after its eight colours, so row 8 looks like row 0.
QRgb ConsumptionBars::clientColour(std::size_t row) { return kClientPalette[row % kClientPalette.size()]; }

std::vector<ConsumptionBars::Row> ConsumptionBars::projectRows(const std::vector<ReportProjectSummary> &projects)
{
    std::vector<Row> rows;
    // The first entries are taken in the order given; no sorting happens here, so the caller
    // decides which projects show.
    for (std::size_t i = 0; i < projects.size() && i < kShownRows; ++i)
        rows.push_back({projects[i].projectId, projects[i].name, QRgb(projects[i].color.rgba()), projects[i].total, projects[i].perMaterial});
    return rows;
}

std::vector<ConsumptionBars::Row> ConsumptionBars::clientRows(const std::vector<ReportClientSummary> &clients)
{
    std::vector<Row> rows;
    // A client's name doubles as its key, so a renamed client counts as a new row. The colour goes
    // with the position in the list and changes when the order does.
    for (std::size_t i = 0; i < clients.size() && i < kShownRows; ++i)
        rows.push_back({clients[i].name, clients[i].name, clientColour(i), clients[i].total, clients[i].perMaterial});
    return rows;
}

ConsumptionBars::ConsumptionBars(std::vector<Row> rows, MaterialLookups lookups, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_lookups(std::move(lookups))
    , m_theme(std::move(theme))
    , m_fill(barsProgress(kFillMs, &motion::easeOutCubic, this))
    , m_turn(barsProgress(kTurnMs, &motion::easeInOutCubic, this))
    // The boxes' heights follow their fades, so the rows below move with them.
    , m_fade(new ClockTween(1.0, std::chrono::milliseconds(kFadeMs),
                            [this](double) {
                                fitHeight();
                                update();
                            },
                            this))
{
    setObjectName(QStringLiteral("consumptionBars"));
    // Without tracking, move events arrive only while a button is held, and the cursor would not
    // change on a plain hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // This comes last because it restarts m_fill, which has to exist by then.
    setRows(std::move(rows));
}

void ConsumptionBars::setRows(std::vector<Row> rows)
{
    // Each fill grows from where the row of the same key stood, a new one from nothing.
    std::vector<double> from;
    // This must run before m_rows, m_largest and m_fromShares are replaced, because shownShare()
    // reads all of them. A bar caught at 0.4 on its way to 0.8 thus continues from 0.4 instead of
    // jumping.
    for (const Row &row : rows) {
        double shown = 0;
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            if (m_rows[i].key == row.key)
                shown = shownShare(i);
        }
        from.push_back(shown);
    }
    m_fromShares = std::move(from);
    m_rows = std::move(rows);
    m_largest = 0;
    for (const Row &row : m_rows)
        m_largest = std::max(m_largest, row.total);
    // The number of rows and of their materials may have changed, and an open box may have gone
    // with its row.
    fitHeight();
    replayBarsProgress(m_fill);
}

void ConsumptionBars::toggle(std::size_t row)
{
    if (row >= m_rows.size())
        return;
    // The old key has to be saved before it is overwritten. With A open, a click on B makes A the
    // closing row and B the open one; a second click on A closes it and opens nothing.
    m_closing = m_expanded;
    m_expanded = m_expanded == m_rows[row].key ? std::nullopt : std::optional(m_rows[row].key);
    replayBarsProgress(m_turn);
    replayBarsProgress(m_fade);
}

double ConsumptionBars::shownShare(std::size_t row) const
{
    const double from = row < m_fromShares.size() ? m_fromShares[row] : 0;
    // A blend of start and target: from 0.2 to 0.8 with the tween at 0.5 gives 0.5. The target is
    // read afresh, so it follows the current rows.
    return from + (share(row) - from) * m_fill->value();
}

double ConsumptionBars::boxShownOf(const Row &row) const
{
    if (m_expanded == row.key)
        return m_fade->value();
    // One tween serves both directions: while the open row's box goes from 0 to 1, the closing one
    // goes from 1 to 0. At rest the tween is 1, so a leftover closing key shows nothing.
    return m_closing == row.key ? 1 - m_fade->value() : 0;
}

double ConsumptionBars::boxShown(std::size_t row) const { return row < m_rows.size() ? boxShownOf(m_rows[row]) : 0; }

double ConsumptionBars::turnOf(const Row &row) const
{
    // The same rule as in boxShownOf(), but on a tween with its own duration and easing, so the
    // chevron and the box need not finish together.
    const double progress = m_turn->value();
    if (m_expanded == row.key)
        return progress;
    return m_closing == row.key ? 1 - progress : 0;
}

double ConsumptionBars::share(std::size_t row) const { return row < m_rows.size() ? shareOf(m_rows[row].total, m_largest) : 0; }

int ConsumptionBars::boxHeight(const Row &row) const
{
    // The height includes the gap above the box. Three materials give 8 + 20 + 66 = 94, and 47
    // when the box is half shown.
    const int full = kBarsBoxGap + 2 * kBarsBoxPadding + int(row.perMaterial.entries().size()) * kBarsBoxLine;
    return int(std::lround(full * boxShownOf(row)));
}

QRect ConsumptionBars::headerRect(std::size_t row) const
{
    int top = 0;
    // The tops depend on how far the boxes above are open, so they are summed anew on each call.
    // An index past the end gives the place after the last row.
    for (std::size_t i = 0; i < row && i < m_rows.size(); ++i)
        top += kBarHeight + boxHeight(m_rows[i]) + kRowSpacing;
    return {0, top, width(), kBarHeight};
}

std::optional<std::size_t> ConsumptionBars::rowAt(QPoint point) const
{
    // Only the headers count, so a click inside an open box or between rows does not toggle
    // anything.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        if (headerRect(i).contains(point))
            return i;
    }
    return std::nullopt;
}

void ConsumptionBars::fitHeight()
{
    int height = 0;
    for (const Row &row : m_rows)
        height += kBarHeight + boxHeight(row) + kRowSpacing;
    // The spacing after the last row is taken off again; without rows that would be negative,
    // hence the lower bound of 0.
    setFixedHeight(std::max(0, height - kRowSpacing));
}

void ConsumptionBars::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont labelFont = AppFonts::ui(12, 600);
    const QFont figureFont = AppFonts::ui(10, 700);
    const QFont boxFont = AppFonts::ui(12, 500);
    const QFont boxFigureFont = AppFonts::ui(12, 700);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        const QRect header = headerRect(i);
        const QColor colour = m_theme(row.colour);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(4, header.center().y() + 0.5), 4, 4);
        painter.setFont(labelFont);
        painter.setPen(m_theme(colours::kInk));
        painter.drawText(QRect(16, header.top(), kBarsLabelWidth - 8, header.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetrics(labelFont).elidedText(row.label, Qt::ElideRight, kBarsLabelWidth - 8));
        // At a width of 400 the track starts at 136 and is 240 wide, which leaves 24 for the
        // chevron. The bound of 0 prevents a negative width in a narrow widget.
        const QRectF track(16 + kBarsLabelWidth, header.top(), std::max(0, width() - 16 - kBarsLabelWidth - kBarsChevronWidth),
                           kBarHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(kBarsTrack));
        painter.drawRoundedRect(track, 5, 5);
        // The figure's colour goes by the final share, not the shown one, so it does not flip
        // while the fill grows.
        const double rowShare = share(i);
        const double shown = shownShare(i);
        // Skipping an empty fill avoids a thin outline at the track's left edge.
        if (shown > 0) {
            painter.setPen(QPen(faded(colour, 0.5), 0.5));
            painter.setBrush(faded(colour, 0.75));
            painter.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * shown, track.height()), 5, 5);
        }
        if (row.total > 0) {
            painter.setFont(figureFont);
            // White stays white over the fill in both looks; the grey follows the theme.
            const QRgb figure = figureColour(rowShare);
            painter.setPen(figure == kFigureOnFill ? QColor::fromRgba(figure) : m_theme(figure));
            painter.drawText(track.adjusted(8, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, fmtQty(row.total));
        }
        paintBarsChevron(painter, QPointF(width() - kBarsChevronWidth / 2.0, header.center().y() + 0.5), turnOf(row),
                         m_theme(colours::kInkMuted));
        const double boxPart = boxShownOf(row);
        // Early in the fade the height may not even cover the gap: 94 at 0.05 rounds to 5, under
        // 8, which would give the box a negative height.
        if (boxPart <= 0 || boxHeight(row) <= kBarsBoxGap)
            continue;
        // QRect::bottom() is the last row of pixels inside the header, so 1 is added to reach its
        // real lower edge.
        const QRectF box(kBarsBoxIndent, header.bottom() + 1 + kBarsBoxGap, width() - kBarsBoxIndent,
                         boxHeight(row) - kBarsBoxGap);
        painter.save();
        // The lines are laid out at their full distances even while the box is still growing, so
        // the clip hides those that do not fit yet.
        painter.setClipRect(box);
        painter.setOpacity(boxPart);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(kBarsBox));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
        qreal top = box.top() + kBarsBoxPadding;
        for (const auto &[materialId, quantity] : row.perMaterial.entries()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(m_lookups.colour(materialId)));
            painter.drawEllipse(QPointF(box.left() + kBarsBoxPadding + 3, top + kBarsBoxLine / 2.0), 3, 3);
            const QString figure = fmtQty(quantity) + QLatin1Char(' ') + m_lookups.unit(materialId);
            painter.setFont(boxFigureFont);
            painter.setPen(m_theme(colours::kInk));
            const QRectF line(box.left() + kBarsBoxPadding + 14, top, box.width() - 2 * kBarsBoxPadding - 14, kBarsBoxLine);
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, figure);
            painter.setFont(boxFont);
            painter.setPen(m_theme(colours::kInkSoft));
            // The figure is never shortened: the name gets what it leaves, less a gap of 8, and is
            // elided to fit.
            const int nameWidth = std::max(0, int(line.width()) - QFontMetrics(boxFigureFont).horizontalAdvance(figure) - 8);
            painter.drawText(QRectF(line.left(), top, nameWidth, kBarsBoxLine), Qt::AlignLeft | Qt::AlignVCenter,
                             QFontMetrics(boxFont).elidedText(m_lookups.name(materialId), Qt::ElideRight, nameWidth));
            top += kBarsBoxLine;
        }
        // Ends the clip and the opacity, which would otherwise carry over to the next row.
        painter.restore();
    }
}

void ConsumptionBars::mousePressEvent(QMouseEvent *event)
{
    // The toggle happens on the press, whichever button it was.
    if (const auto row = rowAt(event->position().toPoint()))
        toggle(*row);
}

void ConsumptionBars::mouseMoveEvent(QMouseEvent *event)
{
    // Uses the same rowAt() as the press, so the hand appears exactly where a click would toggle a
    // row.
    setCursor(rowAt(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

} // namespace oz
