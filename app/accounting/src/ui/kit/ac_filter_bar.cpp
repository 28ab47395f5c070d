#include "accounting/src/ui/kit/ac_filter_bar.h"

#include "accounting/src/ui/kit/ac_sideways_scroll.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QScrollArea>

#include <algorithm>

namespace oz::accounting {

AcFilterBar::AcFilterBar(std::vector<QWidget *> filters, QWidget *trailing, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("acFilterBar"));
    auto *strip = new QWidget;
    auto *filterRow = new QHBoxLayout(strip);
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(space::k8);
    int height = 0;
    for (QWidget *filter : filters) {
        filterRow->addWidget(filter);
        height = std::max(height, filter->sizeHint().height());
    }
    filterRow->addStretch();
    QScrollArea *scroll = acSidewaysScroll(strip, "acFilterScroll");
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k12);
    row->addWidget(scroll, 1);
    if (trailing) {
        row->addWidget(trailing);
        height = std::max(height, trailing->sizeHint().height());
    }
    scroll->setFixedHeight(height);
}

} // namespace oz::accounting
