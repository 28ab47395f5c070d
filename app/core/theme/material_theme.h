#pragma once
// The colours the root view hands to every page: one value for the light and one for the dark
// look, turned into a QPalette and an application style sheet (the tool bar and every scroll
// bar). Buttons take none of it: they are the kit's RoleButton, painted by their role.
#include <QColor>
#include <QPalette>
#include <QString>

namespace oz {

struct MaterialTheme {
    bool dark = false;
    QColor scaffoldBackground;
    QColor canvas;
    QColor card;
    QColor divider;
    QColor primary;
    QColor onPrimary;
    QColor secondary;
    QColor onSecondary;
    QColor error;
    QColor onError;
    QColor surface;
    QColor onSurface;
    QColor background;
    QColor onBackground;
    QColor appBarBackground;
    QColor appBarSurfaceTint; // transparent: none
    QColor scrollBarHandle;   // every scroll area's bar: this handle on no track
    QColor link;              // links in rich text

    [[nodiscard]] QPalette palette() const;
    [[nodiscard]] QString styleSheet() const;

    friend bool operator==(const MaterialTheme &, const MaterialTheme &) = default;
};

} // namespace oz
