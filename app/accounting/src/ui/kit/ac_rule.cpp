#include "accounting/src/ui/kit/ac_rule.h"

#include "accounting/src/ui/kit/ac_colors.h"

#include <QPainter>

namespace oz::accounting {

AcRule::AcRule(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AcRule::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), AcColors::line());
}

} // namespace oz::accounting
