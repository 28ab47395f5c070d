#pragma once
// Preferences: the colour theme, which follows the application's mode wherever it is changed,
// and the views the task list and the projects page open in, read from this device's store
// (until then neither control shows a choice or reacts) and written on a choice.
#include "components/screen_theme.h"

#include <QCoro/QCoroTask>
#include <QWidget>

namespace oz::settings {

class Segmented;

class PreferencesSection final : public QWidget
{
public:
    PreferencesSection(bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] Segmented *themeControl() const { return m_themeMode; }
    [[nodiscard]] Segmented *tasksControl() const { return m_tasks; }
    [[nodiscard]] Segmented *projectsControl() const { return m_projects; }

private:
    [[nodiscard]] QCoro::Task<> readDefaults();
    [[nodiscard]] QCoro::Task<> store(QString key, QString value);

    ScreenTheme m_theme;
    Segmented *m_themeMode;
    Segmented *m_tasks;
    Segmented *m_projects;
};

} // namespace oz::settings
