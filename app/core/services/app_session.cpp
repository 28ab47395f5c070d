#include "core/services/app_session.h"

#include "core/models/current_user.h"
#include "core/services/print_ref_history.h"

#include <QTimer>

namespace oz {

AppSession &AppSession::instance()
{
    static AppSession *session = new AppSession; // process-wide, like the epoch it holds
    return *session;
}

int AppSession::epoch()
{
    return instance().m_epoch;
}

const QString &AppSession::initialRoute()
{
    return instance().m_initialRoute;
}

bool AppSession::isSigningOut()
{
    return instance().m_signingOut;
}

QCoro::Task<> AppSession::restart()
{
    AppSession &session = instance();
    session.m_initialRoute = routes::kLogin;
    session.m_signingOut = true;
    co_await RefHistoryStore::instance().clear();
    ++session.m_epoch;
    emit session.epochChanged(session.m_epoch);
    // The scope rebuilds on the next turn; the user goes on the turn after it, so that the old
    // session's views and providers can still read it while they are disposed.
    QTimer::singleShot(0, &session, [&session] {
        QTimer::singleShot(0, &session, [&session] {
            CurrentUser::clear();
            session.m_signingOut = false;
        });
    });
}

} // namespace oz
