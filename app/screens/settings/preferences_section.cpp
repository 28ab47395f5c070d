#include "screens/settings/preferences_section.h"

#include "core/services/preferences.h"
#include "core/theme/app_theme.h"
#include "notifiers/projects_view_mode_notifier.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/segmented.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_notes.h"
#include "states/task_list_prefs.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QVBoxLayout>

namespace oz::settings {
namespace {

const QString kDefaultView = QStringLiteral("list");

} // namespace

PreferencesSection::PreferencesSection(bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_themeMode(new Segmented(themeModeName(AppTheme::mode()),
                                {{QStringLiteral("system"), QStringLiteral("System")},
                                 {QStringLiteral("light"), QStringLiteral("Light")},
                                 {QStringLiteral("dark"), QStringLiteral("Dark")}},
                                [this](const QString &chosen) {
                                    if (const std::optional<ThemeMode> mode = themeModeFromName(chosen))
                                        tk::launch(this, AppTheme::setMode(*mode));
                                },
                                m_theme))
    , m_tasks(new Segmented(std::nullopt,
                            {{QStringLiteral("list"), QStringLiteral("List")},
                             {QStringLiteral("production"), QStringLiteral("Production")},
                             {QStringLiteral("board"), QStringLiteral("Board")}},
                            [this](const QString &chosen) {
                                m_tasks->setCurrent(chosen);
                                tk::launch(this, store(taskListKeys::kViewMode, chosen));
                            },
                            m_theme))
    , m_projects(new Segmented(std::nullopt, {{QStringLiteral("list"), QStringLiteral("List")}, {QStringLiteral("grid"), QStringLiteral("Grid")}},
                               [this](const QString &chosen) {
                                   m_projects->setCurrent(chosen);
                                   tk::launch(this, store(ProjectsViewModeNotifier::kStoreKey, chosen));
                               },
                               m_theme))
{
    setObjectName(QStringLiteral("preferencesSection"));
    m_themeMode->setObjectName(QStringLiteral("themeModeControl"));
    m_tasks->setObjectName(QStringLiteral("taskViewControl"));
    m_projects->setObjectName(QStringLiteral("projectsViewControl"));
    connect(&AppTheme::notifier(), &AppTheme::modeChanged, this, [this](ThemeMode mode) { m_themeMode->setCurrent(themeModeName(mode)); });
    auto *shell = new SectionShell(
        QStringLiteral("Preferences"), QStringLiteral("How Ozmira looks and opens on this device."),
        {group(QStringLiteral("Appearance"),
               {new Row({.label = QStringLiteral("Theme"), .hint = QStringLiteral("System follows this device’s light or dark setting"),
                         .control = m_themeMode, .last = true},
                        compact, m_theme)},
               m_theme),
         group(QStringLiteral("Default views"),
               {new Row({.label = QStringLiteral("Tasks"), .hint = QStringLiteral("View the task list opens in"), .control = m_tasks}, compact, m_theme),
                new Row({.label = QStringLiteral("Projects"), .hint = QStringLiteral("Layout the projects page opens in"), .control = m_projects,
                         .last = true},
                        compact, m_theme)},
               m_theme),
         footNote(QStringLiteral("Switching views on those screens updates these too – they always remember your last choice."), m_theme)},
        compact, m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(shell);
    tk::launch(this, readDefaults());
}

QCoro::Task<> PreferencesSection::readDefaults()
{
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    const std::optional<QString> tasks = co_await tk::guarded(this, prefs.getString(taskListKeys::kViewMode));
    const std::optional<QString> projects = co_await tk::guarded(this, prefs.getString(ProjectsViewModeNotifier::kStoreKey));
    // A value none of the options names raises no segment, and the control still reacts.
    m_tasks->setCurrent(tasks.value_or(kDefaultView));
    m_projects->setCurrent(projects.value_or(kDefaultView));
}

QCoro::Task<> PreferencesSection::store(QString key, QString value)
{
    const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
    co_await tk::guarded(this, prefs.setString(std::move(key), std::move(value)));
}

} // namespace oz::settings
