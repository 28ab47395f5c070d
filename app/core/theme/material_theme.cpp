#include "core/theme/material_theme.h"

#include "core/theme/css_colour.h"
#include "core/theme/scroll_bar_rules.h"

namespace oz {
namespace {

QString buttonRule(const QString &selector, const ButtonStyle &style, bool outlined = false)
{
    if (!style.foreground.isValid())
        return {};
    QString rule = selector + QStringLiteral(" { color: %1;").arg(cssColour(style.foreground));
    if (style.background.isValid())
        rule += QStringLiteral(" background-color: %1; border: none;").arg(cssColour(style.background));
    else if (outlined)
        rule += QStringLiteral(" background-color: transparent; border: 1px solid %1;").arg(cssColour(style.foreground));
    if (style.fontSize > 0)
        rule += QStringLiteral(" font-size: %1pt;").arg(style.fontSize);
    if (style.fontWeight > 0)
        rule += QStringLiteral(" font-weight: %1;").arg(style.fontWeight);
    rule += QStringLiteral(" padding: %1px %2px %3px %4px; border-radius: %5px; }\n")
                .arg(style.padding.top())
                .arg(style.padding.right())
                .arg(style.padding.bottom())
                .arg(style.padding.left())
                .arg(style.cornerRadius);
    return rule;
}

} // namespace

QPalette MaterialTheme::palette() const
{
    QPalette palette;
    palette.setColor(QPalette::Window, scaffoldBackground);
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::AlternateBase, canvas);
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::Button, card);
    palette.setColor(QPalette::ButtonText, onSurface);
    palette.setColor(QPalette::Highlight, primary);
    palette.setColor(QPalette::HighlightedText, onPrimary);
    palette.setColor(QPalette::Link, textButton.foreground);
    palette.setColor(QPalette::Mid, divider);
    palette.setColor(QPalette::ToolTipBase, surface);
    palette.setColor(QPalette::ToolTipText, onSurface);
    palette.setColor(QPalette::PlaceholderText, divider);
    return palette;
}

QString MaterialTheme::styleSheet() const
{
    return buttonRule(QStringLiteral("QPushButton[buttonRole=\"text\"]"), textButton)
        + buttonRule(QStringLiteral("QPushButton[buttonRole=\"outlined\"]"), outlinedButton, true)
        + buttonRule(QStringLiteral("QPushButton[buttonRole=\"filled\"]"), filledButton)
        + QStringLiteral("QToolBar { background-color: %1; }\n").arg(cssColour(appBarBackground))
        + scrollBarRules(scrollBarHandle);
}

} // namespace oz
