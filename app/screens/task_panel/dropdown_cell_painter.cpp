#include "screens/task_panel/dropdown_cell_painter.h"

#include "components/form_kit/form_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

constexpr int kCellPillPadding = space::k8;
constexpr int kCellChevronSide = 12;
constexpr int kCellLabelWeight = 600;

QFont pillFont(int weight)
{
    return AppFonts::ui(12, weight);
}

} // namespace

qreal paintCellPill(QPainter &painter, qreal left, qreal centreY, qreal maxWidth, const CellPill &pill, int weight)
{
    const QFont font = pillFont(weight);
    const QFontMetricsF metrics(font);
    const qreal room = std::max<qreal>(0, maxWidth - 2 * kCellPillPadding);
    const QString shown = metrics.elidedText(pill.label, Qt::ElideRight, room);
    const qreal width = std::min(maxWidth, metrics.horizontalAdvance(shown) + 2 * kCellPillPadding);
    const QRectF box(left, centreY - kCellPillHeight / 2.0, width, kCellPillHeight);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (pill.fill) {
        // Fill and border are one colour: the border only keeps the edge crisp.
        painter.setPen(QPen(*pill.fill, 1));
        painter.setBrush(*pill.fill);
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
    }
    painter.setFont(font);
    painter.setPen(pill.ink);
    const QRectF text = box.adjusted(kCellPillPadding, 0, -kCellPillPadding, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, shown);
    // A pill's label is a word of a short fixed list: its column is sized to show it whole.
    tk::PaintedTextProbe::report(painter, text, pill.label, shown, tk::PaintedTextProbe::Cut::notAsked);
    painter.restore();
    return width;
}

void paintDropdownCell(QPainter &painter, const QRectF &cell, const DropdownCellPaint &paint)
{
    painter.save();
    if (paint.dimmed)
        painter.setOpacity(painter.opacity() * kDimmedCellOpacity);
    const qreal centreY = cell.center().y();
    const qreal chevronLeft = cell.right() - kCellTrail - kCellChevronSide;
    // The chevron's room is kept whether it shows or not, so the pill does not change on hover;
    // the pill's own inner padding parts its label from the chevron, so that the longest label,
    // "Cancelled", shows whole in the billing column's 100 points.
    const qreal pillRoom = chevronLeft - (cell.left() + kCellLead);
    paintCellPill(painter, cell.left() + kCellLead, centreY, pillRoom, paint.pill, kCellLabelWeight);
    if (paint.hovered) {
        painter.setRenderHint(QPainter::Antialiasing);
        paintFormIcon(painter, FormIcon::ChevronDown, QRectF(chevronLeft, centreY - kCellChevronSide / 2.0, kCellChevronSide, kCellChevronSide),
                      paint.pill.chevron);
    }
    painter.restore();
}

int dropdownCellWidthFor(const CellPill &pill)
{
    const qreal label = QFontMetricsF(pillFont(kCellLabelWeight)).horizontalAdvance(pill.label);
    return int(std::ceil(kCellLead + label + 2 * kCellPillPadding + kCellChevronSide + kCellTrail));
}

} // namespace oz
