#include "core/services/notification_prefs.h"

#include "toolkit/channels/host_channels.h"
#include "toolkit/channels/method_channel.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace oz {

namespace {

const tk::MethodChannel &preferences()
{
    static const tk::MethodChannel channel(tk::host::kPreferences);
    return channel;
}

} // namespace

NotificationPrefs::NotificationPrefs(QObject *parent) : QObject(parent) {}

NotificationPrefs &NotificationPrefs::instance()
{
    static NotificationPrefs prefs;
    return prefs;
}

QString NotificationPrefs::key(NotificationTopic topic)
{
    return QStringLiteral("ozmira.notifications.") + name(topic);
}

QCoro::Task<> NotificationPrefs::load()
{
    startLoad();
    if (!m_loaded)
        co_await qCoro(this, &NotificationPrefs::loaded);
}

bool NotificationPrefs::isEnabled(NotificationTopic topic)
{
    if (!m_loaded)
        startLoad();
    return m_cache.value(topic, true);
}

QCoro::Task<> NotificationPrefs::setEnabled(NotificationTopic topic, bool enabled)
{
    m_cache.insert(topic, enabled);
    try {
        QCoro::Task<tk::Json> written = preferences().invokeMethod(
            QStringLiteral("set"), {{"key", key(topic).toStdString()}, {"value", enabled}});
        (void)co_await written;
    } catch (const tk::PlatformException &) {
        // Deliberately silent: the switch keeps its new value for this run either way.
    }
}

void NotificationPrefs::startLoad()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    // Not awaited: readStore catches every failure, and load() waits for its signal.
    (void)readStore();
}

QCoro::Task<> NotificationPrefs::readStore()
{
    QPointer<NotificationPrefs> self(this);
    for (const NotificationTopic topic : kNotificationTopics) {
        tk::Json stored;
        try {
            QCoro::Task<tk::Json> asked = preferences().invokeMethod(QStringLiteral("get"), {{"key", key(topic).toStdString()}});
            stored = co_await asked;
        } catch (const tk::PlatformException &) {
            // An unreadable switch counts as on, as a missing one does.
        }
        if (!self)
            co_return;
        // A switch changed during this run is already in the cache and written through;
        // the store may not have it yet, so the cache keeps it.
        if (!m_cache.contains(topic))
            m_cache.insert(topic, stored.is_boolean() ? stored.get<bool>() : true);
    }
    m_loaded = true;
    m_loading = false;
    Q_EMIT loaded();
}

} // namespace oz
