/*
 * Arranges a pane and its companion in one box layout, stacked or side by side as the phone flag
 * says; the constructor parents both before adapt(), and layoutFor builds a new layout per call.
 */
#include "accounting/src/ui/kit/ac_pane_row.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {

AcPaneRow::AcPaneRow(QWidget *pane, int paneWidth, QWidget *child, int phonePaneHeight, QWidget *parent)
    : AcAdaptive(parent), m_pane(pane), m_child(child), m_paneWidth(paneWidth), m_phonePaneHeight(phonePaneHeight)
{
    setObjectName(QStringLiteral("acPaneRow"));
    pane->setParent(this);
    child->setParent(this);
    adapt();
}

QLayout *AcPaneRow::layoutFor(bool phone)
{
    auto *box = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(space::k16);
    // Clears the fixed height or width left by the other arrangement, which would otherwise pin
    // both dimensions.
    m_pane->setMinimumSize(0, 0);
    m_pane->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (phone)
        m_pane->setFixedHeight(m_phonePaneHeight);
    else
        m_pane->setFixedWidth(m_paneWidth);
    box->addWidget(m_pane, 0, phone ? Qt::Alignment() : Qt::AlignTop);
    box->addWidget(m_child, 1);
    return box;
}

} // namespace oz::accounting
