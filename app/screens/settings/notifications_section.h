#pragma once
// Notifications: one switch per kind of realtime alert, in the groups Tasks, People and Pricing
// lists, kept on this device. The switches show their value at once but react only once the
// stored values have been read; a change shows at once and is then stored.
#include "components/screen_theme.h"
#include "providers/settings_device_provider.h"

#include <QWidget>

#include <map>

namespace oz::settings {

class ToggleRow;

class NotificationsSection final : public QWidget
{
public:
    NotificationsSection(NotificationPrefs &prefs, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    // The switches' first read from the store has finished: the rows take taps.
    [[nodiscard]] bool isLoaded() const { return m_prefs.isLoaded(); }

private:
    [[nodiscard]] QCoro::Task<> loadSwitches();
    [[nodiscard]] QCoro::Task<> store(NotificationTopic topic, bool enabled);
    void render();

    NotificationPrefs &m_prefs;
    ScreenTheme m_theme;
    std::map<NotificationTopic, ToggleRow *> m_rows;
};

} // namespace oz::settings
