/*
 * Builds the light and dark colour sets and puts the one matching AppTheme's dark flag on a root
 * widget. The flag is read once per call and nothing here listens for changes, so
 * applyMaterialTheme() has to run again after each flip. The light set takes some of its colours
 * from the shared tokens, while the dark set writes its values out without tone().
 */
#include "core/theme/material_themes.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_tokens.h"

#include <QWidget>

namespace oz {

MaterialTheme lightMaterialTheme()
{
    const QColor white = QColor::fromRgba(colours::kSurface);
    const QColor black = QColor::fromRgba(0xFF000000);
    const QColor primary = QColor::fromRgba(colours::kPrimary);
    // Designated initialisers must follow the order in which MaterialTheme declares its fields; a
    // colour left out would become an invalid QColor.
    return {
        .dark = false,
        .scaffoldBackground = QColor::fromRgba(colours::kPage),
        .canvas = white,
        .card = white,
        .divider = QColor(0xFFF0F2FE),
        .primary = primary,
        .onPrimary = QColor::fromRgba(colours::kOnPrimary),
        .secondary = QColor(0xFF00BCD4),
        .onSecondary = black,
        .error = QColor(0xFFF44336),
        .onError = white,
        .surface = white,
        .onSurface = black,
        .background = QColor(0xFFFAFAFA),
        .onBackground = black,
        .appBarBackground = white,
        .appBarSurfaceTint = white,
        .scrollBarHandle = QColor::fromRgba(colours::kBorderStrong),
        .link = primary,
    };
}

MaterialTheme darkMaterialTheme()
{
    const QColor white = QColor::fromRgba(0xFFFFFFFF);
    const QColor black = QColor::fromRgba(0xFF000000);
    // One colour serves canvas, card, surface and tool bar, so palette() gives Base,
    // AlternateBase, Button and ToolTipBase the same #151E2E, a step lighter than the #0B1120 of
    // Window.
    const QColor panel = QColor(0xFF151E2E);
    const QColor primary = QColor(0xFF3B82F6);
    return {
        .dark = true,
        .scaffoldBackground = QColor(0xFF0B1120),
        .canvas = panel,
        .card = panel,
        .divider = QColor(0xFF263247),
        .primary = primary,
        .onPrimary = white,
        .secondary = QColor(0xFF22D3EE),
        .onSecondary = black,
        .error = QColor(0xFFF87171),
        .onError = black,
        .surface = panel,
        .onSurface = QColor(0xFFF1F5F9),
        .background = QColor(0xFF121212),
        .onBackground = white,
        .appBarBackground = panel,
        .appBarSurfaceTint = QColor(Qt::transparent),
        .scrollBarHandle = QColor(0xFF3A475F), // the dark value of kBorderStrong, as tone() gives it
        .link = QColor(0xFF60A5FA),
    };
}

MaterialTheme currentMaterialTheme()
{
    return AppTheme::isDark() ? darkMaterialTheme() : lightMaterialTheme();
}

void applyMaterialTheme(QWidget &root)
{
    const MaterialTheme theme = currentMaterialTheme();
    // The style sheet first: setting one makes the widget take back the palette it had before.
    root.setStyleSheet(theme.styleSheet());
    root.setPalette(theme.palette());
}

} // namespace oz
