/*
 * Makes a button with two entries, each opening its dialog over the page that asked for the menu.
 */
#include "accounting/src/ui/kit/materials_menu.h"

#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/material_groups_dialog.h"
#include "accounting/src/ui/kit/material_usage_dialog.h"

#include <QPointer>

namespace oz::accounting {

AcMenuButton *materialsMenu(QWidget *context)
{
    // An entry can be chosen after the page is gone. The guarded pointer then reads null and the
    // choice does nothing, where a plain pointer would dangle.
    QPointer<QWidget> alive(context);
    // Made without a parent: the caller takes the button over by placing it in its own layout.
    auto *menu = new AcMenuButton(QStringLiteral("Materials"), ButtonRole::secondary,
                                  {{.label = QStringLiteral("Material groups…"),
                                    .onChosen =
                                        [alive] {
                                            if (alive)
                                                (void)showMaterialGroups(alive);
                                        }},
                                   {.label = QStringLiteral("Materials used on tasks…"), .onChosen = [alive] {
                                        if (alive)
                                            (void)showMaterialUsage(alive);
                                    }}});
    menu->setObjectName(QStringLiteral("materialsMenu"));
    menu->setKitIcon(acKitIcon(AcIcon::layers));
    return menu;
}

} // namespace oz::accounting
