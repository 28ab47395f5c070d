/*
 * Puts a session into one line of text in which the token shows only as "none" or "<hidden>".
 */
#include "accounting/src/session/accounting_session.h"

namespace oz::accounting {

QString AccountingSession::toString() const
{
    // A single arg() call fills all places in one pass, so a name containing "%1" is not expanded
    // again.
    return QStringLiteral("AccountingSession(organizationId: %1, organizationName: %2, userName: %3, isAdmin: %4, "
                          "baseUrl: %5, token: %6)")
        .arg(organizationId, organizationName, userName, isAdmin ? QStringLiteral("true") : QStringLiteral("false"), baseUrl,
             token.isEmpty() ? QStringLiteral("none") : QStringLiteral("<hidden>"));
}

} // namespace oz::accounting
