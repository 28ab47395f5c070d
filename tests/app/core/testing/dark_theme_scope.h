#pragma once
// Turns the application's theme dark for as long as it lives (the system mode following a
// platform that reports dark), and back to the platform's own brightness after.
#include "core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace oz::test {

class DarkThemeScope final
{
public:
    DarkThemeScope()
    {
        AppTheme::setPlatformBrightness([] { return true; });
        AppTheme::refresh();
    }
    ~DarkThemeScope()
    {
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
        AppTheme::refresh();
    }
    DarkThemeScope(const DarkThemeScope &) = delete;
    DarkThemeScope &operator=(const DarkThemeScope &) = delete;
};

} // namespace oz::test
