#pragma once
// The signed-in user's own account for the settings page: profile and password. No instances:
// every operation is static. Failures carry the server's "message" or a fallback text.
#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QString>

namespace oz {

class AccountRepo final
{
public:
    static inline const char *kProfileFailed = "Failed to update profile";
    static inline const char *kPasswordFailed = "Failed to change password";

    AccountRepo() = delete;

    // PUT "/users/me"; 200 gives the reply's "user" object.
    [[nodiscard]] static QCoro::Task<tk::Json> updateProfile(QString name, QString phone);
    // PUT "/users/me/password"; only 200 is success.
    [[nodiscard]] static QCoro::Task<> changePassword(QString currentPassword, QString newPassword);
};

} // namespace oz
