#pragma once
// Who opens the books and where they are: what the production side hands to the accounting
// module when it opens. An immutable value; nothing in the accounting module makes or changes
// one. The token is a secret, never shown nor logged.
#include <QString>

namespace oz::accounting {

struct AccountingSession {
    QString organizationId;
    QString organizationName; // empty when unknown
    QString userName;
    bool isAdmin = false;
    QString baseUrl; // of every accounting POST and of the "/accounting" socket
    QString token;

    friend bool operator==(const AccountingSession &, const AccountingSession &) = default;
};

} // namespace oz::accounting
