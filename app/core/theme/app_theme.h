#pragma once
// The user's theme mode, kept in the preference "ozmira.theme_mode", and the process-wide dark
// flag it resolves to. Production views pass every colour through tone(), so a change of the
// flag re-tones everything: refresh() then sends every widget a retoneEvent() and repaints it.
// (Not Qt's own ThemeChange: that makes a style sheet put back the palette it first saw.) GUI thread only.
#include "core/theme/theme_mode.h"

#include <QCoro/QCoroTask>
#include <QEvent>
#include <QObject>

#include <functional>

namespace oz {

class AppTheme final : public QObject
{
    Q_OBJECT
public:
    static inline const QString kModeKey = QStringLiteral("ozmira.theme_mode");

    // Emits modeChanged; the root view listens to it.
    [[nodiscard]] static AppTheme &notifier();

    [[nodiscard]] static ThemeMode mode();
    [[nodiscard]] static bool isDark();

    // Reads the stored mode and resolves the flag; no view exists yet, so nothing rebuilds.
    [[nodiscard]] static QCoro::Task<> load();
    // The mode at once, then stored, then the flag refreshed.
    [[nodiscard]] static QCoro::Task<> setMode(ThemeMode mode);
    // Resolves the flag again; when it changed, every widget is told and repainted.
    static void refresh();

    // The event type every widget receives when the dark flag changed.
    [[nodiscard]] static QEvent::Type retoneEvent();

    // Where system mode learns whether the platform is dark. The default reads the
    // application palette; tests put a switch of their own here.
    static void setPlatformBrightness(std::function<bool()> platformIsDark);

signals:
    void modeChanged(oz::ThemeMode mode);
    // Just before the flag flips: every widget still paints with the old one, so the look
    // that is about to go can be captured (the root view cross-fades from it).
    void darkAboutToChange(bool dark);
    void darkChanged(bool dark);

private:
    AppTheme() = default;
    [[nodiscard]] static bool resolve();
    static void setModeValue(ThemeMode mode);
};

} // namespace oz
