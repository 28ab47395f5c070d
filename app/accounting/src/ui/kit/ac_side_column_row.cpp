#include "accounting/src/ui/kit/ac_side_column_row.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {

AcSideColumnRow::AcSideColumnRow(QWidget *main, QWidget *side, int sideWidth, QWidget *parent)
    : AcAdaptive(parent), m_main(main), m_side(side), m_sideWidth(sideWidth)
{
    main->setParent(this);
    side->setParent(this);
    adapt();
}

QLayout *AcSideColumnRow::layoutFor(bool phone)
{
    auto *box = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(space::k16);
    m_main->setMinimumWidth(1);
    m_side->setMinimumWidth(1);
    m_side->setMaximumWidth(QWIDGETSIZE_MAX);
    if (!phone)
        m_side->setFixedWidth(m_sideWidth);
    box->addWidget(m_main, phone ? 3 : 1);
    box->addWidget(m_side, phone ? 2 : 0);
    return box;
}

} // namespace oz::accounting
