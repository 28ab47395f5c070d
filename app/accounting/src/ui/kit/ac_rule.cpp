/*
 * Calls the colour function at each paint instead of storing a colour, so a repaint picks up a
 * changed palette; the function must not be empty.
 */
#include "accounting/src/ui/kit/ac_rule.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

AcRule::AcRule(QWidget *parent) : AcRule(&AcColors::line, parent) {}

AcRule::AcRule(std::function<QColor()> color, QWidget *parent) : QWidget(parent), m_color(std::move(color))
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AcRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_color());
}

} // namespace oz::accounting
