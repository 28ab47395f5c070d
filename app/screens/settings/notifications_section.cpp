/*
 * Builds a switch for each alert topic and keeps the switches in step with the preferences object.
 * Taps go through store() to m_prefs, and render() reads the values back from there, so the rows
 * are never the source of truth. The switches start out disabled; the load launched at the end of
 * the constructor enables them through render().
 */
#include "screens/settings/notifications_section.h"

#include "screens/settings/section_shell.h"
#include "screens/settings/settings_card.h"
#include "screens/settings/settings_notes.h"
#include "screens/settings/toggle_row.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QLabel>
#include <QVBoxLayout>

namespace oz::settings {
namespace {

struct AlertGroup {
    QString title;
    std::vector<std::pair<NotificationTopic, QString>> topics; // each with its description
};

// The order here is the order on screen. A topic may appear only once, because the rows are kept
// in a map keyed by topic.
std::vector<AlertGroup> alertGroups()
{
    using T = NotificationTopic;
    return {{QStringLiteral("Tasks"), {{T::taskUpdates, QStringLiteral("Status changes and assignee changes on tasks.")}}},
            {QStringLiteral("People"),
             {{T::clientUpdates, QStringLiteral("Clients created, edited, activated or deactivated.")},
              {T::teamUpdates, QStringLiteral("Members invited, removed or given a new role.")}}},
            {QStringLiteral("Pricing lists"),
             {{T::pricingAdded, QStringLiteral("A new pricing list is created.")},
              {T::pricingUpdated, QStringLiteral("A pricing list is changed or removed.")}}}};
}

} // namespace

// The preferences are held by reference and must outlive this widget.
NotificationsSection::NotificationsSection(NotificationPrefs &prefs, bool compact, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_prefs(prefs), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("notificationsSection"));
    std::vector<QWidget *> children;
    for (const AlertGroup &alerts : alertGroups()) {
        std::vector<QWidget *> rows;
        for (const auto &[topic, description] : alerts.topics) {
            // The topic is captured by value because the table it comes from is gone once the loop
            // ends. The last row is found by comparing topics: in People that is teamUpdates.
            auto *row = new ToggleRow({.title = label(topic),
                                       .description = description,
                                       .value = m_prefs.isEnabled(topic),
                                       .enabled = false,
                                       .last = topic == alerts.topics.back().first,
                                       .onChanged = [this, topic](bool enabled) { tk::launch(this, store(topic, enabled)); }},
                                      m_theme);
            row->setObjectName(QStringLiteral("alert_") + name(topic));
            m_rows.emplace(topic, row);
            rows.push_back(row);
        }
        children.push_back(group(alerts.title, rows, m_theme));
    }
    children.push_back(footNote(QStringLiteral("Changes apply immediately. Lists still update live when alerts are off."), m_theme));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new SectionShell(QStringLiteral("Notifications"), QStringLiteral("Real-time alerts shown on this device."), children,
                                       compact, m_theme));
    // Launched after the rows are in place, since the render() that follows the load walks through
    // m_rows.
    tk::launch(this, loadSwitches());
}

QCoro::Task<> NotificationsSection::loadSwitches()
{
    auto loading = tk::guarded(this, m_prefs.load());
    co_await loading;
    render();
}

QCoro::Task<> NotificationsSection::store(NotificationTopic topic, bool enabled)
{
    // The value in memory changes before the write begins, so the switch follows at once.
    QCoro::Task<> write = m_prefs.setEnabled(topic, enabled);
    render();
    co_await tk::guarded(this, std::move(write));
    // Drawn again after the write, so the switches show what the preferences hold by then.
    render();
}

// Goes over all the rows, not just the one tapped, so it serves both the first load and later
// changes. Rows stay inactive until isLoaded() is true.
void NotificationsSection::render()
{
    for (const auto &[topic, row] : m_rows) {
        row->setValue(m_prefs.isEnabled(topic));
        row->setInteractive(m_prefs.isLoaded());
    }
}

} // namespace oz::settings
