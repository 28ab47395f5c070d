/*
 * Connects three segmented controls to two different sources of truth. The theme control writes
 * straight to the application's theme and follows its change signal. The two view controls pass a
 * choice to the callback given by the owner, and render() sets what they show. Nothing is stored
 * here beyond what the controls display.
 */
#include "screens/settings/preferences_section.h"

#include "core/theme/app_theme.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/segmented.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_notes.h"

#include <toolkit/async/launch.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz::settings {

// The theme parameter is moved into m_theme, which is declared before the controls and so is ready
// when they are built from it; the body uses m_theme for the same reason. The theme control starts
// from the current mode, while the two view controls start with no choice until render() gives
// them one.
PreferencesSection::PreferencesSection(Choose choose, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_choose(std::move(choose))
    , m_theme(std::move(theme))
    , m_themeMode(new Segmented(themeModeName(AppTheme::mode()),
                                {{QStringLiteral("system"), QStringLiteral("System")},
                                 {QStringLiteral("light"), QStringLiteral("Light")},
                                 {QStringLiteral("dark"), QStringLiteral("Dark")}},
                                [this](const QString &chosen) {
                                    // The option keys have to be names that themeModeFromName()
                                    // knows; a name it does not recognize gives no mode and the
                                    // choice is ignored.
                                    if (const std::optional<ThemeMode> mode = themeModeFromName(chosen))
                                        tk::launch(this, AppTheme::setMode(*mode));
                                },
                                m_theme))
    , m_tasks(new Segmented(std::nullopt,
                            {{QStringLiteral("list"), QStringLiteral("List")},
                             {QStringLiteral("production"), QStringLiteral("Production")},
                             {QStringLiteral("board"), QStringLiteral("Board")}},
                            [this](const QString &chosen) {
                                // The callback may be empty, and calling an empty std::function
                                // throws, hence the test. The first argument tells the owner which
                                // of the two defaults the text belongs to, as "list" is an option
                                // of both controls.
                                if (m_choose)
                                    m_choose(DefaultView::tasks, chosen);
                            },
                            m_theme))
    , m_projects(new Segmented(std::nullopt, {{QStringLiteral("list"), QStringLiteral("List")}, {QStringLiteral("grid"), QStringLiteral("Grid")}},
                               [this](const QString &chosen) {
                                   if (m_choose)
                                       m_choose(DefaultView::projects, chosen);
                               },
                               m_theme))
{
    setObjectName(QStringLiteral("preferencesSection"));
    m_themeMode->setObjectName(QStringLiteral("themeModeControl"));
    m_tasks->setObjectName(QStringLiteral("taskViewControl"));
    m_projects->setObjectName(QStringLiteral("projectsViewControl"));
    // Keeps the control in step when the mode is changed from elsewhere. With this as the context
    // object the connection ends with the section, so the lambda cannot run on a destroyed one.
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
}

// Sets both controls on every call, whichever value changed. The texts are matched against the
// option keys given in the constructor, such as "board" or "grid", not against the labels on
// screen.
void PreferencesSection::render(const DefaultViews &views)
{
    // A value no option names raises no segment, and the control still reacts.
    m_tasks->setCurrent(views.tasks);
    m_projects->setCurrent(views.projects);
}

} // namespace oz::settings
