#pragma once
// The look the platform reports, dark or light, for as long as this lives: the application's
// theme follows it as it follows a real platform, including a live switch through set(). After,
// the theme goes back to the platform's own brightness.
#include "core/theme/app_theme.h"

#include <QGuiApplication>
#include <QPalette>

namespace oz::test {

class PlatformLookScope final
{
public:
    explicit PlatformLookScope(bool dark) { set(dark); }
    ~PlatformLookScope()
    {
        AppTheme::setPlatformBrightness([] { return QGuiApplication::palette().color(QPalette::Window).lightness() < 128; });
        AppTheme::refresh();
    }
    PlatformLookScope(const PlatformLookScope &) = delete;
    PlatformLookScope &operator=(const PlatformLookScope &) = delete;

    void set(bool dark)
    {
        m_dark = dark;
        AppTheme::setPlatformBrightness([dark] { return dark; });
        AppTheme::refresh();
    }
    [[nodiscard]] bool dark() const { return m_dark; }

private:
    bool m_dark = false;
};

} // namespace oz::test
