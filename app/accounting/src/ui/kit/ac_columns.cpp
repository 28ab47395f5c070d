/*
 * Arranges a set of views as a row on the desktop and as a stack on a phone, building a new box
 * layout for each form over the same views.
 */
#include "accounting/src/ui/kit/ac_columns.h"
#include "core/theme/theme_tokens.h"

#include <QBoxLayout>

namespace oz::accounting {

AcColumns::AcColumns(std::vector<AcColumnsPart> columns, std::optional<int> height, QWidget *parent)
    : AcAdaptive(parent), m_columns(std::move(columns)), m_height(height)
{
    setObjectName(QStringLiteral("acColumns"));
    for (const AcColumnsPart &column : m_columns)
        column.view->setParent(this);
    // Comes last because layoutFor reads both members, and a base constructor could not yet reach
    // this override.
    adapt();
}

QLayout *AcColumns::layoutFor(bool phone)
{
    auto *box = new QBoxLayout(phone ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    box->setSpacing(space::k16);
    for (const AcColumnsPart &column : m_columns) {
        if (m_height)
            column.view->setFixedHeight(*m_height);
        // A desktop row without a fixed height keeps each view as tall as its content.
        const Qt::Alignment align = !phone && !m_height ? Qt::AlignTop : Qt::Alignment();
        box->addWidget(column.view, phone ? 0 : column.flex, align);
    }
    // A row is held at the fixed height, but a stack must be released from it: two views of 200
    // need 200 + 16 + 200 = 416.
    if (!phone && m_height) {
        setFixedHeight(*m_height);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    return box;
}

} // namespace oz::accounting
