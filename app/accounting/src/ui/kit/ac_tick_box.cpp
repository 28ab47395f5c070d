/*
 * Paints a square box in its ticked or empty state, which changes through setTicked alone; setting
 * the state it already has costs no repaint.
 */
#include "accounting/src/ui/kit/ac_tick_box.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace oz::accounting {
namespace {

constexpr int kTickBoxSide = 16;

} // namespace

AcTickBox::AcTickBox(bool ticked, QWidget *parent) : QWidget(parent), m_ticked(ticked)
{
    setFixedSize(kTickBoxSide, kTickBoxSide);
}

void AcTickBox::setTicked(bool ticked)
{
    if (m_ticked == ticked)
        return;
    m_ticked = ticked;
    update();
}

void AcTickBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before anything is drawn, so the fill, check and outline all fade together.
    if (!isEnabled())
        painter.setOpacity(0.45);
    // A pen 1 wide is centred on its path, so the half-pixel inset puts the straight edges on
    // whole pixels: the 16 square becomes 15 by 15, starting at 0.5. The check gets 11 by 11 of
    // that.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(box, 3.5, 3.5);
    if (m_ticked) {
        painter.fillPath(outline, AcColors::blue());
        paintAcIcon(painter, AcIcon::check, box.adjusted(2, 2, -2, -2), Qt::white);
    } else {
        painter.fillPath(outline, AcColors::surface());
        painter.setPen(QPen(AcColors::lineStrong(), 1));
        painter.drawPath(outline);
    }
}

} // namespace oz::accounting
