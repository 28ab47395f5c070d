#pragma once
// The colours and button shapes the root view hands to every page: one value for the light
// and one for the dark look, turned into a QPalette and an application style sheet.
#include <QColor>
#include <QMargins>
#include <QPalette>
#include <QString>

namespace oz {

struct ButtonStyle {
    QColor foreground;
    QColor background; // invalid: none
    int fontSize = 0;  // 0: the default size
    int fontWeight = 0;
    QMargins padding;
    int cornerRadius = 0;
    friend bool operator==(const ButtonStyle &, const ButtonStyle &) = default;
};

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
    ButtonStyle textButton;
    ButtonStyle outlinedButton; // foreground invalid: the default outlined button
    ButtonStyle filledButton;

    [[nodiscard]] QPalette palette() const;
    [[nodiscard]] QString styleSheet() const;

    friend bool operator==(const MaterialTheme &, const MaterialTheme &) = default;
};

} // namespace oz
