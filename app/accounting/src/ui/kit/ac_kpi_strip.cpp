/*
 * Shows a list of figures as cells in a grid inside one painted frame. The strip rebuilds its
 * cells in setItems and arranges them for the current width class, again whenever the phone watch
 * reports a change, telling each cell which separating rules to draw. A cell never changes its
 * data after construction, so a move from loading to loaded takes a new setItems. Painting,
 * tooltip and placeholders take their places from the same few measuring helpers and constants, so
 * a change in one of these moves all of them together.
 */
#include "accounting/src/ui/kit/ac_kpi_strip.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"
#include "accounting/src/ui/kit/ac_phone.h"
#include "accounting/src/ui/kit/ac_skeleton.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <toolkit/layout/elided_line.h>

#include <QGridLayout>
#include <QPainter>

#include <cmath>

namespace oz::accounting {
namespace {

constexpr int kCellPaddingX = 16;
constexpr int kCellPaddingY = 13;
constexpr int kChevron = 16;
constexpr int kLabelGap = 7;
constexpr qreal kValueSlot = 26.25;
constexpr qreal kNoteSlot = 16.8;
constexpr int kNoteGap = 3;
constexpr int kNoteDot = 6;
constexpr int kStripRadius = 6;

int eyebrowHeight()
{
    return QFontMetrics(AcText::eyebrow().font).height();
}

int figureHeight()
{
    return QFontMetrics(AcText::figure().font).height();
}

QFont noteFont()
{
    return acFont(12);
}

} // namespace

// The base class is initialised first, so it reads kpi.onTap before the move empties `kpi`; the
// body must use m_kpi.
AcKpiStrip::Cell::Cell(AcKpi kpi, QWidget *parent) : AcTapTarget(kpi.onTap, parent), m_kpi(std::move(kpi))
{
    setObjectName(QStringLiteral("acKpiCell"));
    setAccessibleName(m_kpi.label);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    if (m_kpi.loading) {
        m_valueSkeleton = acSkeleton(92, 17, this);
        m_noteSkeleton = acSkeleton(64, 9, this);
    }
}

void AcKpiStrip::Cell::setRules(bool top, bool left)
{
    m_ruleTop = top;
    m_ruleLeft = left;
    update();
}

int AcKpiStrip::Cell::contentWidth() const
{
    // A cell narrower than its two paddings, 32 together, gets zero instead of a negative width.
    return std::max(0, width() - 2 * kCellPaddingX);
}

qreal AcKpiStrip::Cell::valueScale() const
{
    // A figure 200 wide in a content width of 150 gives 0.75; one that fits, or an empty one,
    // gives 1.
    const qreal natural = QFontMetricsF(AcText::figure().font).horizontalAdvance(m_kpi.value);
    return natural <= contentWidth() || natural <= 0 ? 1.0 : contentWidth() / natural;
}

QRect AcKpiStrip::Cell::labelRoom() const
{
    // A cell that can be tapped gives up 16 + 4 = 20 on the right, so the label ends before the
    // chevron.
    const int chevronRoom = m_kpi.onTap ? kChevron + 4 : 0;
    return {kCellPaddingX, kCellPaddingY, contentWidth() - chevronRoom, eyebrowHeight()};
}

int AcKpiStrip::Cell::valueTop() const
{
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a label 14 high from 13
    // ends at 26, and the figure starts at 34.
    return labelRoom().bottom() + 1 + kLabelGap;
}

QRectF AcKpiStrip::Cell::noteRoom() const
{
    // A toned note starts after its dot, at 16 + 6 + 6 = 28. In a cell 160 wide that leaves it
    // 116, against 128 for a neutral one.
    const qreal left = kCellPaddingX + (m_kpi.tone != AcTone::neutral ? kNoteDot + 6 : 0);
    return {left, qreal(valueTop() + figureHeight() + kNoteGap), width() - kCellPaddingX - left,
            qreal(QFontMetrics(noteFont()).height())};
}

// Measures with the fonts and rooms that paintEvent uses, the label in capitals as it is painted;
// the two have to change together. When nothing is cut, the tooltip is cleared, so widening a cell
// removes it.
void AcKpiStrip::Cell::holdWholeTextsInToolTip()
{
    // The label and the note end in an ellipsis in a narrow cell: the whole of both stays a
    // hover away.
    const bool labelCut = QFontMetricsF(AcText::eyebrow().font).horizontalAdvance(m_kpi.label.toUpper()) > labelRoom().width();
    const bool noteCut = m_kpi.note && !m_kpi.loading && QFontMetricsF(noteFont()).horizontalAdvance(*m_kpi.note) > noteRoom().width();
    setToolTip(labelCut || noteCut ? (m_kpi.note && !m_kpi.loading ? m_kpi.label + QLatin1Char('\n') + *m_kpi.note : m_kpi.label) : QString());
}

QSize AcKpiStrip::Cell::sizeHint() const
{
    // A loading cell reserves fixed slots for figure and note, 26.25 + 3 + 16.8 = 46.05, rounded
    // up to 47. A loaded one without a note asks for the figure's height only.
    int body = 0;
    if (m_kpi.loading)
        body = int(std::ceil(kValueSlot + kNoteGap + kNoteSlot));
    else
        body = figureHeight() + (m_kpi.note ? kNoteGap + QFontMetrics(noteFont()).height() : 0);
    return {160, 2 * kCellPaddingY + eyebrowHeight() + kLabelGap + body};
}

QSize AcKpiStrip::Cell::minimumSizeHint() const
{
    // The width may shrink to the paddings alone, since the texts elide and the figure scales; the
    // height may not.
    return {2 * kCellPaddingX, sizeHint().height()};
}

void AcKpiStrip::Cell::resizeEvent(QResizeEvent *event)
{
    AcTapTarget::resizeEvent(event);
    holdWholeTextsInToolTip();
    // The constructor makes both placeholders or neither, so one test covers the two.
    if (!m_valueSkeleton)
        return;
    const qreal top = kCellPaddingY + eyebrowHeight() + kLabelGap;
    // Each placeholder is centred in its slot: one 17 high starts (26.25 - 17) / 2 = 4.625 below
    // the slot's top, before the cut to whole pixels.
    m_valueSkeleton->move(kCellPaddingX, int(top + (kValueSlot - m_valueSkeleton->height()) / 2));
    m_noteSkeleton->move(kCellPaddingX, int(top + kValueSlot + kNoteGap + (kNoteSlot - m_noteSkeleton->height()) / 2));
}

void AcKpiStrip::Cell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The hover ground comes first, or it would cover the rules drawn next. Hovering is tracked
    // for all cells but shows only on those with a callback.
    if (m_hovered && m_kpi.onTap)
        painter.fillRect(rect(), AcColors::surfaceAlt());
    if (m_ruleTop)
        painter.fillRect(QRect(0, 0, width(), 1), AcColors::line());
    if (m_ruleLeft)
        painter.fillRect(QRect(0, 0, 1, height()), AcColors::line());

    // The label in capitals, with the chevron of a cell that opens something.
    const AcTextStyle eyebrow = AcText::eyebrow();
    painter.setFont(eyebrow.font);
    painter.setPen(eyebrow.color);
    const QRect labelRect = labelRoom();
    tk::drawElidedLine(painter, labelRect, Qt::AlignLeft | Qt::AlignVCenter, m_kpi.label.toUpper());
    if (m_kpi.onTap)
        paintAcIcon(painter, AcIcon::chevronRight,
                    QRectF(width() - kCellPaddingX - kChevron, labelRect.center().y() - kChevron / 2.0 + 0.5, kChevron, kChevron),
                    m_hovered ? AcColors::blue() : AcColors::lineStrong());
    // The placeholder children fill the rest of a loading cell.
    if (m_kpi.loading)
        return;

    // The figure, shrunk (never grown) to the cell's width.
    const AcTextStyle figure = AcText::figure();
    const qreal scale = valueScale();
    painter.save();
    // Centres the shrunk figure in its full height: 30 high at a scale of 0.75 leaves 7.5 free, so
    // it moves down by 3.75.
    painter.translate(kCellPaddingX, valueTop() + (figureHeight() * (1 - scale)) / 2);
    painter.scale(scale, scale);
    painter.setFont(figure.font);
    painter.setPen(figure.color);
    // The rectangle is in scaled units, so the width is divided by the scale: 150 / 0.75 = 200,
    // the figure's natural width.
    painter.drawText(QRectF(0, 0, contentWidth() / scale, figureHeight()), Qt::AlignLeft | Qt::AlignVCenter, m_kpi.value);
    painter.restore();
    if (!m_kpi.note)
        return;

    const AcToneColors tone = AcToneColors::of(m_kpi.tone);
    const QRectF note = noteRoom();
    if (m_kpi.tone != AcTone::neutral) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(tone.dot);
        painter.drawEllipse(QRectF(kCellPaddingX, note.top() + (note.height() - kNoteDot) / 2.0, kNoteDot, kNoteDot));
    }
    painter.setFont(noteFont());
    painter.setPen(m_kpi.tone == AcTone::neutral ? AcColors::slate500() : tone.color);
    tk::drawElidedLine(painter, note, Qt::AlignLeft | Qt::AlignVCenter, *m_kpi.note);
}

void AcKpiStrip::Cell::enterEvent(QEnterEvent *event)
{
    AcTapTarget::enterEvent(event);
    m_hovered = true;
    update();
}

void AcKpiStrip::Cell::leaveEvent(QEvent *event)
{
    AcTapTarget::leaveEvent(event);
    m_hovered = false;
    update();
}

AcKpiStrip::AcKpiStrip(QWidget *parent) : QWidget(parent), m_grid(new QGridLayout(this))
{
    setObjectName(QStringLiteral("acKpiStrip"));
    // Child widgets paint over their parent, so a margin of one keeps the cells off the strip's
    // outline.
    m_grid->setContentsMargins(1, 1, 1, 1);
    m_grid->setSpacing(0);
    // The strip may be lower than its hint but never grows taller, so spare height goes to the
    // rest of the page.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    m_phone = new AcPhoneWatch(this, [this](bool phone) { arrange(phone); });
}

void AcKpiStrip::setItems(std::vector<AcKpi> items)
{
    // Deleting a cell also takes it out of the grid. Pointers got earlier from cells() are invalid
    // after this.
    for (Cell *cell : m_cells)
        delete cell;
    m_cells.clear();
    for (AcKpi &item : items)
        m_cells.push_back(new Cell(std::move(item), this));
    arrange(m_phone->isPhone());
}

void AcKpiStrip::arrange(bool phone)
{
    for (Cell *cell : m_cells)
        m_grid->removeWidget(cell);
    // A grid layout never lowers its column count, so old stretches would live on: going from four
    // cells in a row to two columns, columns 2 and 3 would still claim width.
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnStretch(column, 0);
    const int count = int(m_cells.size());
    for (int index = 0; index < count; ++index) {
        Cell *cell = m_cells[std::size_t(index)];
        if (!phone) {
            m_grid->addWidget(cell, 0, index);
            m_grid->setColumnStretch(index, 1);
            cell->setRules(false, index > 0);
            continue;
        }
        // Two to a row; an odd last cell takes the whole row.
        const bool lastAlone = index == count - 1 && count % 2 == 1;
        // With five cells, index 3 goes to row 1, column 1, and index 4 to row 2, column 0, across
        // both columns.
        m_grid->addWidget(cell, index / 2, lastAlone ? 0 : index % 2, 1, lastAlone ? 2 : 1);
        // Rules go only between cells: on top from the second row on, at the left for the
        // right-hand column.
        cell->setRules(index >= 2, !lastAlone && index % 2 == 1);
    }
    if (phone) {
        m_grid->setColumnStretch(0, 1);
        m_grid->setColumnStretch(1, 1);
    }
}

void AcKpiStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AcColors::line(), 1));
    painter.setBrush(AcColors::surface());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kStripRadius, kStripRadius);
}

} // namespace oz::accounting
