#include "accounting/src/ui/kit/ac_side_column_row.h"

#include "core/theme/theme_tokens.h"

#include <QBoxLayout>
#include <QResizeEvent>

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
    auto *box = new QBoxLayout(QBoxLayout::LeftToRight);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(space::k16);
    m_main->setMinimumWidth(1);
    box->addWidget(m_main);
    box->addWidget(m_side);
    arrange(*box, wantsStacked(phone));
    return box;
}

void AcSideColumnRow::resizeEvent(QResizeEvent *event)
{
    AcAdaptive::resizeEvent(event);
    // The width the row is given does not depend on how it arranges its two views, so the
    // arrangement follows the width without going back and forth.
    if (auto *box = qobject_cast<QBoxLayout *>(layout()); box && wantsStacked(isPhoneLayout()) != m_stacked)
        arrange(*box, !m_stacked);
}

bool AcSideColumnRow::wantsStacked(bool phone) const
{
    return phone || (isVisible() && width() < m_sideWidth + space::k16 + kMainLeast);
}

void AcSideColumnRow::arrange(QBoxLayout &box, bool stacked)
{
    m_stacked = stacked;
    box.setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_side->setMinimumWidth(1);
    m_side->setMaximumWidth(QWIDGETSIZE_MAX);
    if (!stacked)
        m_side->setFixedWidth(m_sideWidth);
    box.setStretchFactor(m_main, stacked ? 3 : 1);
    box.setStretchFactor(m_side, stacked ? 2 : 0);
}

} // namespace oz::accounting
