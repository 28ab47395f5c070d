#pragma once
// The signed-in user's own account, for the settings page: saving the profile (the current
// user replaced from the server's answer, the name kept as the "displayName" preference) and
// changing the password. Both fail to the caller with the server's message. Owned by
// accountNotifierProvider.
#include "core/models/user.h"

#include <toolkit/json/json.h>
#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

struct AccountState {
    bool savingProfile = false;
    bool changingPassword = false;
    friend bool operator==(const AccountState &, const AccountState &) = default;
};

// The signed-in user after a profile save answered with `reply` (the server's "user"): the name
// when the reply has one, else the old; the phone read as a number and cut to an integer, or
// none. Everything else is carried over.
[[nodiscard]] User userAfterProfileSave(User user, const tk::Json &reply);

class AccountNotifier final : public tk::StateNotifier<AccountState>
{
public:
    static inline const QString kDisplayNameKey = QStringLiteral("displayName");

    AccountNotifier() : StateNotifier(AccountState{}) {}

    // Sends the name and the phone as given; answers the user now signed in.
    [[nodiscard]] QCoro::Task<User> saveProfile(QString name, QString phone);
    [[nodiscard]] QCoro::Task<> changePassword(QString currentPassword, QString newPassword);
};

} // namespace oz
