/*
 * Draws a caption with an optional icon in one colour. The drawing sits in a static method that
 * takes all it needs as arguments, so the widget and other painters share it. Measuring and
 * painting use the same font and the same label offset, which keeps the hinted width in step with
 * what is drawn.
 */
#include "components/dashboard/dash_label_chip.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
QFont dashLabelChipFont()
{
    QFont font = AppFonts::ui(11, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    return font;
}

QRectF dashLabelChipIcon(const QRectF &box)
{
    // Centred by height: in a box 18 high the 13-point icon starts at 2.5.
    return {box.left() + DashLabelChip::kIndent, box.center().y() - DashLabelChip::kIconSide / 2.0, qreal(DashLabelChip::kIconSide),
            qreal(DashLabelChip::kIconSide)};
}
} // namespace

DashLabelChip::DashLabelChip(QString label, QColor colour, const char *icon, QWidget *parent)
    : QWidget(parent), m_label(std::move(label)), m_colour(std::move(colour)), m_icon(icon)
{
    setObjectName(QStringLiteral("dashLabelChip"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QRectF DashLabelChip::iconRect() const { return m_icon ? dashLabelChipIcon(QRectF(rect())) : QRectF(); }

QSize DashLabelChip::sizeHint() const
{
    // With an icon the label starts at 14 + 13 + 6 = 33, and another 14 follow it.
    return {labelLeft() + QFontMetrics(dashLabelChipFont()).horizontalAdvance(m_label) + kIndent, kHeight};
}

void DashLabelChip::paintChip(QPainter &painter, const QRectF &box, const QString &label, const QColor &colour, const char *icon)
{
    // The painter may belong to a caller, so its pen, font and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (icon)
        paintLineDrawing(painter, icon, dashLabelChipIcon(box), colour);
    const qreal left = box.left() + labelLeftFor(icon != nullptr);
    // A box of 40 with an icon would leave 40 - 14 - 33 = -7, hence the floor at 0.
    const qreal room = std::max<qreal>(0, box.right() - kIndent - left);
    painter.setFont(dashLabelChipFont());
    painter.setPen(colour);
    painter.drawText(QRectF(left, box.top(), room, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(painter.font()).elidedText(label, Qt::ElideRight, int(room)));
    painter.restore();
}

void DashLabelChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintChip(painter, QRectF(rect()), m_label, m_colour, m_icon);
}

} // namespace oz
