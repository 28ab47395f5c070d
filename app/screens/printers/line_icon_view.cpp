/*
 * Paints one line drawing over the whole widget; the drawing is held by pointer, so its data must
 * outlive the view.
 */
#include "screens/printers/line_icon_view.h"

#include "components/app_icon.h"

#include <QPainter>

namespace oz {

LineIconView::LineIconView(const char *drawing, int side, QRgb colour, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_drawing(drawing)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setFixedSize(side, side);
    // Clicks pass through to what lies beneath, so the icon does not block its parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineIconView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintLineDrawing(painter, m_drawing, QRectF(rect()), m_theme(m_colour));
}

} // namespace oz
