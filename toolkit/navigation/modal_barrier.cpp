/*
 * Fills its whole rectangle with one colour and keeps each mouse press from its parent, turning a
 * left one into a signal when the options allow it.
 */
#include "toolkit/navigation/modal_barrier.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

ModalBarrier::ModalBarrier(BarrierOptions options, QWidget *parent) : QWidget(parent), m_options(std::move(options))
{
    setObjectName(QStringLiteral("modalBarrier"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAccessibleName(m_options.accessibleName);
}

void ModalBarrier::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_options.color);
}

void ModalBarrier::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // mayDismiss comes last, so it is asked only when a left click could dismiss.
    if (m_options.dismissible && event->button() == Qt::LeftButton && (!m_options.mayDismiss || m_options.mayDismiss()))
        emit dismissed();
}

} // namespace tk
