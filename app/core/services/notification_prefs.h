#pragma once
// The per-topic on/off switches of realtime change notices, kept in the host's preference
// store under "ozmira.notifications.<topic>" (a missing key means on). isEnabled answers at
// once from memory: until the first load has finished every topic reads as on. The program
// uses one for the whole process (instance()); it survives sign-out.
#include "core/services/notification_topic.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>

namespace oz {

class NotificationPrefs final : public QObject
{
    Q_OBJECT

public:
    explicit NotificationPrefs(QObject *parent = nullptr);

    [[nodiscard]] static NotificationPrefs &instance();
    [[nodiscard]] static QString key(NotificationTopic topic);

    // Reads every topic from the store, once per object: later calls wait for, or return
    // after, that same read.
    [[nodiscard]] QCoro::Task<> load();
    // Starts the first load when none has finished yet, without waiting for it.
    [[nodiscard]] bool isEnabled(NotificationTopic topic);
    // The new value counts at once; then it is written to the store. A failed write is not
    // reported and the value stays for this run.
    [[nodiscard]] QCoro::Task<> setEnabled(NotificationTopic topic, bool enabled);

    [[nodiscard]] bool isLoaded() const { return m_loaded; }

Q_SIGNALS:
    void loaded();

private:
    void startLoad();
    [[nodiscard]] QCoro::Task<> readStore();

    QHash<NotificationTopic, bool> m_cache;
    bool m_loaded = false;
    bool m_loading = false;
};

} // namespace oz
