#pragma once
// What the materials drawer holds until its panels are built: the drawer header (title and
// subtitle of the mode, and the panel's actions: the details offer "Edit", the edit form
// "Delete") over the kit's placeholder note. Known by its key, its object name.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class MaterialPanelPlaceholder final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString key;
        QString title;    // the screen still to come
        QString subtitle; // the material's name, if any
        QString actionLabel; // none: no action
        std::function<void()> onAction;
        bool destructiveAction = false;
        std::function<void()> onClose;
    };

    MaterialPanelPlaceholder(Params params, ScreenTheme theme, QWidget *parent = nullptr);
};

} // namespace oz
