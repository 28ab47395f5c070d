/*
 * A widget of fixed size that shows the tag drawn by paintYouTag.
 */
#include "screens/people/you_tag.h"

#include "screens/people/member_marks.h"

#include <QPainter>

#include <cmath>

namespace oz::people {

YouTag::YouTag(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("youTag"));
    setAccessibleName(QStringLiteral("YOU"));
    setFixedSize(sizeHint());
}

QSize YouTag::sizeHint() const
{
    const QSizeF size = youTagSize();
    // Rounded up so that no part of the tag is cut off: a width of 30.2 gives 31.
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void YouTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintYouTag(painter, rect(), m_theme);
}

} // namespace oz::people
