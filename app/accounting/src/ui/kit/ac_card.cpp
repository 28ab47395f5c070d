/*
 * Puts one widget inside a frame with even margins; the layout makes that widget the card's child.
 */
#include "accounting/src/ui/kit/ac_card.h"

#include <QVBoxLayout>

namespace oz::accounting {

AcCard::AcCard(QWidget *child, QWidget *parent) : AcFrame(parent)
{
    setObjectName(QStringLiteral("acCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->addWidget(child);
}

} // namespace oz::accounting
