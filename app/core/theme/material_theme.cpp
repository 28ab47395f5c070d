/*
 * Turns one MaterialTheme value into the two forms Qt takes, a palette and style sheet text,
 * without touching a widget itself.
 */
#include "core/theme/material_theme.h"

#include "core/theme/css_colour.h"
#include "core/theme/scroll_bar_rules.h"

namespace oz {

QPalette MaterialTheme::palette() const
{
    QPalette palette;
    // setColor() without a colour group fills the active, inactive and disabled groups alike, so
    // disabled text keeps the normal ink.
    palette.setColor(QPalette::Window, scaffoldBackground);
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, canvas);
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::Button, card);
    palette.setColor(QPalette::ButtonText, onSurface);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::Link, link);
    palette.setColor(QPalette::Mid, divider);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, onSurface);
    palette.setColor(QPalette::PlaceholderText, divider);
    return palette;
}

QString MaterialTheme::styleSheet() const
{
    // arg() binds before +, so it fills only the tool bar rule; scrollBarRules() has already
    // filled its own.
    return QStringLiteral("QToolBar { background-color: %1; }\n").arg(cssColour(appBarBackground))
        + scrollBarRules(scrollBarHandle);
}

} // namespace oz
