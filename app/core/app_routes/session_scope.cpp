#include "core/app_routes/session_scope.h"

#include "core/services/app_session.h"

#include <QVBoxLayout>

namespace oz {

SessionScope::SessionScope(Builder builder, QWidget *parent) : QWidget(parent), m_builder(std::move(builder))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    rebuild(AppSession::epoch());
    // Queued: the old session's views go on the next event-loop turn, never under the caller of
    // the sign-out, which may be one of them (a page's coroutine still running).
    connect(&AppSession::instance(), &AppSession::epochChanged, this, &SessionScope::rebuild, Qt::QueuedConnection);
}

SessionScope::~SessionScope()
{
    delete m_root; // views first: they may still read the providers they watch
    m_container.reset();
}

void SessionScope::rebuild(int epoch)
{
    if (epoch == m_epoch)
        return;
    delete m_root;
    m_root = nullptr;
    m_container.reset();
    m_epoch = epoch;
    m_container = std::make_unique<tk::ProviderContainer>();
    m_root = m_builder(*m_container);
    layout()->addWidget(m_root);
}

} // namespace oz
