#pragma once
// The sign-in session's frame: the epoch (one value per sign-in session, watched by the
// session scope, which builds a fresh provider container for each), the route the application
// opens with, and the sign-out reset. GUI thread only.
#include "core/args/route_names.h"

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
    // From the sign-out reset until the old session's user is cleared: the pages that open
    // meanwhile (the sign-in screen of both the old and the new session) are the sign-out's own.
    [[nodiscard]] static bool isSigningOut();

    // The sign-out reset, in this order: the start route becomes "/login", the print-reference
    // history is cleared, the epoch moves on (the scope rebuilds on the next event-loop turn, so
    // a sign-out started by a page of the old session is safe), and after that turn the current
    // user is cleared, so that the old session's views and providers can still read it while
    // they are disposed. Only what outlives a container is reset here: the start route, which
    // the next session's App reads while it is built, and the print references, which the
    // preference store keeps across runs of the process. The rest of the session (the root
    // keys, the client companies) lives on the session's container and goes with it.
    [[nodiscard]] static QCoro::Task<> restart();

signals:
    void epochChanged(int epoch);

private:
    AppSession() = default;

    int m_epoch = 0;
    bool m_signingOut = false;
    QString m_initialRoute = routes::kSplash;
};

} // namespace oz
