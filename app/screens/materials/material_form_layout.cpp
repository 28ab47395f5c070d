/*
 * Stacks header, scrolling cards and footer into a form, which must not have a layout yet and
 * becomes the parent of what is passed in.
 */
#include "screens/materials/material_form_layout.h"

#include "core/theme/theme_tokens.h"
#include "screens/materials/drawer_scroll_area.h"

#include <QScrollArea>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace oz {

void layOutMaterialForm(QWidget *form, QWidget *header, const std::vector<QWidget *> &cards, QWidget *footer, const ScreenTheme &theme)
{
    auto *column = new QWidget;
    column->setObjectName(QStringLiteral("formBody"));
    // Wider drawers leave the rest as equal margins: at 1000 points, 160 on either side.
    column->setMaximumWidth(680);
    auto *cardColumn = new QVBoxLayout(column);
    cardColumn->setContentsMargins(space::k16, space::k16, space::k16, space::k24);
    cardColumn->setSpacing(space::k12);
    for (QWidget *card : cards)
        cardColumn->addWidget(card);
    // Takes up spare height, so a few cards stay at the top and are not stretched.
    cardColumn->addStretch(1);
    auto *body = new QWidget;
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(column);

    QScrollArea *scroll = drawerScrollArea(QStringLiteral("formScroll"), body, theme);
    auto *outer = new QVBoxLayout(form);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(header);
    // With the sole stretch factor, the scroll area absorbs changes of height while header and
    // footer stay in view.
    outer->addWidget(scroll, 1);
    outer->addWidget(footer);
}

} // namespace oz
