/*
 * Builds a drawer panel from its parameters: a header with title, subtitle, close callback and at
 * most one action button, above a placeholder that takes the remaining height. Clicks on the
 * button are passed on to the caller's callback.
 */
#include "screens/materials/material_panel_placeholder.h"

#include "components/role_button.h"
#include "components/screen_placeholder.h"
#include "screens/materials/material_drawer_header.h"
#include "screens/materials/material_icons.h"

#include <QVBoxLayout>

namespace oz {

MaterialPanelPlaceholder::MaterialPanelPlaceholder(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(params.key);
    std::vector<QWidget *> actions;
    // An empty label leaves the action list empty, so the header gets no button.
    if (!params.actionLabel.isEmpty()) {
        auto *action = new RoleButton(QStringLiteral("panelAction"), params.actionLabel,
                                      params.destructiveAction ? ButtonRole::destructive : ButtonRole::outlined, theme);
        action->setButtonSize(ButtonSize::small);
        // The callback is copied into the lambda because params ends with the constructor. The
        // test matters, as calling an empty std::function throws.
        connect(action, &QAbstractButton::clicked, this, [onAction = params.onAction] {
            if (onAction)
                onAction();
        });
        actions.push_back(action);
    }
    auto *header = new MaterialDrawerHeader({.icon = materialIcons::kCube,
                                             .title = params.title,
                                             .subtitle = params.subtitle,
                                             .actions = std::move(actions),
                                             .onClose = params.onClose},
                                            theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    column->addWidget(new ScreenPlaceholder(params.title, theme), 1);
}

} // namespace oz
