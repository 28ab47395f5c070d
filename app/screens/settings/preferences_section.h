#pragma once
// Preferences: the colour theme, which follows the application's mode wherever it is changed,
// and the views the task list and the projects page open in, as the page's holder of them says:
// until the store has been read neither control shows a choice or reacts.
#include "components/screen_theme.h"
#include "notifiers/default_views_notifier.h"

#include <QWidget>

#include <functional>

namespace oz::settings {

class Segmented;

class PreferencesSection final : public QWidget
{
public:
    using Choose = std::function<void(DefaultView view, QString value)>;

    PreferencesSection(Choose choose, bool compact, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const DefaultViews &views);

    [[nodiscard]] Segmented *themeControl() const { return m_themeMode; }
    [[nodiscard]] Segmented *tasksControl() const { return m_tasks; }
    [[nodiscard]] Segmented *projectsControl() const { return m_projects; }

private:
    Choose m_choose;
    ScreenTheme m_theme;
    Segmented *m_themeMode;
    Segmented *m_tasks;
    Segmented *m_projects;
};

} // namespace oz::settings
