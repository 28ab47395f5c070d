#pragma once
// The page's watches of its printers' current tasks: for each printer with a current task, one
// selection of the default filter's task cache that follows only that task's row (compared by
// identity), so that task events elsewhere in the cache reach no card. A printer whose job
// changes gets a new watch; one that no longer prints loses its own.
#include "core/models/printer.h"
#include "core/models/task_row.h"

#include <toolkit/state/provider_subscription.h>
#include <toolkit/state/ref.h>

#include <QObject>
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

namespace oz {

class CurrentTaskWatches final : public QObject
{
    Q_OBJECT
public:
    // `changed` is told the printer whose task row changed, after the watch's first value.
    CurrentTaskWatches(tk::Ref ref, std::function<void(const QString &printerId)> changed, QObject *parent = nullptr);

    void follow(const std::vector<Printer> &printers);
    // The printer's current task as the cache holds it, or null.
    [[nodiscard]] TaskRow taskOf(const QString &printerId) const;
    [[nodiscard]] int watchCount() const { return int(m_watches.size()); }

private:
    struct Watch {
        int taskId;
        TaskRow task;
        tk::ProviderSubscription subscription;
    };

    tk::Ref m_ref;
    std::function<void(const QString &)> m_changed;
    std::unordered_map<QString, Watch> m_watches;
    bool m_following = false;
};

} // namespace oz
