/*
 * Puts the filters in a sideways scrolling row, with the trailing view outside it so that it never
 * scrolls away.
 */
#include "accounting/src/ui/kit/ac_filter_bar.h"

#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QScrollArea>

namespace oz::accounting {

AcFilterBar::AcFilterBar(std::vector<QWidget *> filters, QWidget *trailing, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acFilterBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    // The stretch of 1 gives the filters all the width the trailing view leaves.
    row->addWidget(acSidewaysRow(filters, space::k8, "acFilterScroll"), 1);
    if (trailing)
        row->addWidget(trailing);
}

} // namespace oz::accounting
