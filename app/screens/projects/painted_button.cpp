/*
 * Gives a button its shared name, label, cursor and focus settings, and turns the Enter keys into
 * clicks; other keys go to the base class.
 */
#include "screens/projects/painted_button.h"

#include <QKeyEvent>

namespace oz {

PaintedButton::PaintedButton(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(objectName);
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The button is exactly its sizeHint(), so a subclass must call updateGeometry() when the hint
    // changes.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PaintedButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace oz
