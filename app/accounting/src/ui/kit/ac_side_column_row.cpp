/*
 * Holds both views in one box layout and turns its direction when the watch reports a change, so
 * neither view is rebuilt or reparented.
 */
#include "accounting/src/ui/kit/ac_side_column_row.h"

#include "accounting/src/ui/kit/ac_stack_watch.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {

AcSideColumnRow::AcSideColumnRow(QWidget *main, QWidget *side, int sideWidth, QWidget *parent)
    : QWidget(parent), m_main(main), m_side(side), m_sideWidth(sideWidth)
{
    auto *box = new QBoxLayout(QBoxLayout::LeftToRight, this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(space::k16);
    // An explicit minimum overrides the content's own, letting the view shrink below it.
    main->setMinimumWidth(1);
    box->addWidget(main);
    box->addWidget(side);
    new AcStackWatch(this, sideWidth + space::k16 + kAcDetailLeast, [this](bool stacked) { arrange(stacked); });
}

void AcSideColumnRow::arrange(bool stacked)
{
    auto *box = static_cast<QBoxLayout *>(layout());
    box->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Undoes the fixed width of the side-by-side form, which would otherwise still bind the column
    // when stacked.
    m_side->setMinimumWidth(1);
    m_side->setMaximumWidth(QWIDGETSIZE_MAX);
    if (!stacked)
        m_side->setFixedWidth(m_sideWidth);
    // Stacked, spare height is shared 3 to 2; side by side, the main area takes all spare width.
    box->setStretchFactor(m_main, stacked ? 3 : 1);
    box->setStretchFactor(m_side, stacked ? 2 : 0);
}

} // namespace oz::accounting
