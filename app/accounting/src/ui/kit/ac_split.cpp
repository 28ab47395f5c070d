/*
 * Arranges two panels in a box layout that layoutFor builds anew for the phone or the desktop
 * form, while the panels themselves stay the same children throughout.
 */
#include "accounting/src/ui/kit/ac_split.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {

AcSplit::AcSplit(QWidget *main, QWidget *side, int sideWidth, QWidget *parent)
    : AcAdaptive(parent), m_main(main), m_side(side), m_sideWidth(sideWidth)
{
    setObjectName(QStringLiteral("acSplit"));
    main->setParent(this);
    side->setParent(this);
    adapt();
}

QLayout *AcSplit::layoutFor(bool phone)
{
    auto *box = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(space::k16);
    if (phone) {
        // The desktop form's setFixedWidth set both limits, so both are lifted here; otherwise the
        // side would keep its column width on a phone.
        m_side->setMinimumWidth(0);
        m_side->setMaximumWidth(QWIDGETSIZE_MAX);
        box->addWidget(m_side);
        box->addWidget(m_main);
    } else {
        m_side->setFixedWidth(m_sideWidth);
        box->addWidget(m_main, 1, Qt::AlignTop);
        box->addWidget(m_side, 0, Qt::AlignTop);
    }
    return box;
}

} // namespace oz::accounting
