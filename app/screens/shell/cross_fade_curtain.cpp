/*
 * Paints a change of page from two pictures and one progress value. The setters store what they
 * are given and ask for a repaint; paintEvent then mixes the pictures by opacity over the page
 * colour.
 */
#include "screens/shell/cross_fade_curtain.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>

#include <utility>

namespace oz {

CrossFadeCurtain::CrossFadeCurtain(QPixmap leaving, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_leaving(std::move(leaving)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("crossFadeCurtain"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Qt may skip clearing the background because paintEvent starts by filling the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CrossFadeCurtain::setIncoming(QPixmap incoming)
{
    m_incoming = std::move(incoming);
    update();
}

void CrossFadeCurtain::setProgress(qreal progress)
{
    m_progress = progress;
    update();
}

void CrossFadeCurtain::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPage));
    // The incoming page starts 1 % of the width to the right.
    const int slide = qRound(width() * 0.01 * (1.0 - m_progress));
    if (!hasIncoming()) {
        painter.drawPixmap(0, 0, m_leaving);
        return;
    }
    // At progress 0.25 the leaving picture has opacity 0.75 and the incoming one 0.25.
    painter.setOpacity(1.0 - m_progress);
    painter.drawPixmap(0, 0, m_leaving);
    painter.setOpacity(m_progress);
    painter.drawPixmap(slide, 0, m_incoming);
}

} // namespace oz
