/*
 * Paints a caption and a value directly instead of using child labels. setValue stores the text
 * with an optional colour function, and each paint asks that function again through valueColor.
 * sizeHint and paintEvent rely on the same fonts and the same gap, so a change to one has to be
 * made in the other.
 */
#include "accounting/src/ui/screens/documents/allocation_figure.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kAllocationFigureGap = 2;

QFont allocationFigureLabelFont()
{
    return acFont(11.5);
}

} // namespace

AllocationFigure::AllocationFigure(QString label, bool strong, QWidget *parent)
    : QWidget(parent), m_label(std::move(label)), m_strong(strong)
{
    // Fixed in both directions: a layout gives it exactly its size hint, which is why setValue has
    // to announce a new one.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void AllocationFigure::setValue(const QString &value, std::function<QColor()> color)
{
    const bool wider = value.size() != m_value.size();
    m_value = value;
    // Called without a colour, this drops the earlier function, and the value goes back to ink.
    m_color = std::move(color);
    if (wider)
        updateGeometry();
    update();
}

QColor AllocationFigure::valueColor() const
{
    return m_color ? m_color() : AcColors::ink();
}

QFont AllocationFigure::valueFont() const
{
    return acFont(m_strong ? 15 : 13.5, 700);
}

QSize AllocationFigure::sizeHint() const
{
    const QFontMetrics label(allocationFigureLabelFont());
    const QFontMetrics value(valueFont());
    // The wider of the two texts sets the width, so neither is cut.
    const int width = std::max(label.horizontalAdvance(m_label), value.horizontalAdvance(m_value));
    return {width + 2, label.height() + kAllocationFigureGap + value.height()};
}

void AllocationFigure::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont labelFont = allocationFigureLabelFont();
    const int labelHeight = QFontMetrics(labelFont).height();
    painter.setFont(labelFont);
    painter.setPen(AcColors::slate500());
    painter.drawText(QRect(0, 0, width(), labelHeight), Qt::AlignRight | Qt::AlignVCenter, m_label);
    painter.setFont(valueFont());
    painter.setPen(valueColor());
    // The value gets all the height below the caption and the gap, and is centred in it if the
    // widget is taller than its hint.
    painter.drawText(QRect(0, labelHeight + kAllocationFigureGap, width(), height() - labelHeight - kAllocationFigureGap),
                     Qt::AlignRight | Qt::AlignVCenter, m_value);
}

} // namespace oz::accounting
