#include "toolkit/sql/transaction.h"

#include "toolkit/sql/session.h"

namespace tk::sql {

Transaction::Transaction(Session &session) : m_session(session)
{
    m_session.execute({"BEGIN"});
}

Transaction::~Transaction()
{
    if (m_finished)
        return;
    try {
        m_session.execute({"ROLLBACK"});
    } catch (...) {
        // SQLite has already rolled back when a failed statement ended the transaction.
    }
}

void Transaction::commit()
{
    m_session.execute({"COMMIT"});
    m_finished = true;
}

} // namespace tk::sql
