#pragma once
// The sign-in session's frame: the epoch (one value per sign-in session, watched by the
// session scope, which builds a fresh provider container for each), the route the application
// opens with, and the sign-out reset. GUI thread only.
#include "core/app_routes/route_names.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

namespace oz {

class AppSession final : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static AppSession &instance();

    [[nodiscard]] static int epoch();
    [[nodiscard]] static const QString &initialRoute();

    // The sign-out reset, in this order: the start route becomes "/login", the cached client
    // companies are dropped, the print-reference history is cleared, the navigator and messenger
    // keys are replaced (keysReplaced: the root view binds toasts to the new navigator), the
    // epoch moves on (the scope
    // rebuilds on the next event-loop turn, so a sign-out started by a page of the old session
    // is safe), and after that turn the current user is cleared, so that the old session's views
    // and providers can still read it while they are disposed.
    [[nodiscard]] static QCoro::Task<> restart();

signals:
    // Sent while the old session's views still stand, before the epoch moves.
    void keysReplaced();
    void epochChanged(int epoch);

private:
    AppSession() = default;

    int m_epoch = 0;
    QString m_initialRoute = routes::kSplash;
};

} // namespace oz
