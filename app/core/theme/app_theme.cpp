/*
 * Keeps the chosen mode and the dark flag worked out from it in one process-wide state, and tells
 * the views when either changes. Choosing a mode announces it, awaits its storage and only then
 * runs refresh(), which flips the flag between two signals before it tells the widgets. load()
 * fills the same state without a signal, so it belongs before the first view.
 */
#include "core/theme/app_theme.h"

#include "core/services/preferences.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QWidget>

namespace oz {
namespace {

struct ThemeState {
    ThemeMode mode = ThemeMode::system;
    bool dark = false;
    // An application Window colour of #0B1120 has a lightness of about 21 and counts as dark.
    // applyMaterialTheme() sets only the root widget's palette, so the look it applies is not read
    // back here.
    std::function<bool()> platformIsDark = [] {
        return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    };
};

ThemeState &state()
{
    static ThemeState theme;
    return theme;
}

// Every widget learns of the new flag and paints again, so that its colours are toned anew.
void retoneEveryWidget()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        QEvent retone(AppTheme::retoneEvent());
        QCoreApplication::sendEvent(widget, &retone);
        widget->update();
    }
}

} // namespace

AppTheme &AppTheme::notifier()
{
    static AppTheme *theme = new AppTheme; // lives as long as the process, like the mode itself
    return *theme;
}

ThemeMode AppTheme::mode()
{
    return state().mode;
}

bool AppTheme::isDark()
{
    return state().dark;
}

bool AppTheme::resolve()
{
    switch (state().mode) {
    case ThemeMode::dark:
        return true;
    case ThemeMode::light:
        return false;
    case ThemeMode::system:
        break;
    }
    return state().platformIsDark();
}

void AppTheme::setModeValue(ThemeMode mode)
{
    if (state().mode == mode)
        return;
    state().mode = mode;
    emit notifier().modeChanged(mode);
}

QCoro::Task<> AppTheme::load()
{
    const Preferences prefs = co_await Preferences::getInstance();
    const std::optional<QString> stored = co_await prefs.getString(kModeKey);
    // A missing preference and an unknown name both end as system mode.
    state().mode = themeModeFromName(stored.value_or(QString())).value_or(ThemeMode::system);
    state().dark = resolve();
}

QCoro::Task<> AppTheme::setMode(ThemeMode mode)
{
    setModeValue(mode);
    const Preferences prefs = co_await Preferences::getInstance();
    const QString name = themeModeName(mode);
    co_await prefs.setString(kModeKey, name);
    refresh();
}

void AppTheme::refresh()
{
    const bool dark = resolve();
    // Under a fixed mode a platform change resolves to the same flag, so nothing is emitted or
    // repainted.
    if (dark == state().dark)
        return;
    emit notifier().darkAboutToChange(dark);
    state().dark = dark;
    emit notifier().darkChanged(dark);
    retoneEveryWidget();
}

void AppTheme::setPlatformBrightness(std::function<bool()> platformIsDark)
{
    state().platformIsDark = std::move(platformIsDark);
}

QEvent::Type AppTheme::retoneEvent()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace oz
