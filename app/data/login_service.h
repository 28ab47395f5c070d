#pragma once
// Signs users in and out against the server's sign-in endpoints: keeps the session token in
// the credential store, the user's basic fields in the preferences and the user in
// CurrentUser. Stateless: every failure is a std::runtime_error whose text the sign-in screen
// shows as it is.
#include "core/models/user.h"
#include "core/services/is_logged_in_status.h"
#include "enums/login_status.h"

#include <QCoro/QCoroTask>

namespace oz {

class LoginService final
{
public:
    static inline const char *kServerDownLogin = "Server Down, Failed to Login";
    static inline const char *kInvalidCredentials = "Invalid Credentials";
    // A 5xx: the server failed, not the password.
    static inline const char *kServerFaultLogin = "Failed to Login, the server had a problem; try again in a moment";
    static inline const char *kServerDownRegister = "Server Down, Failed to Register";
    static inline const char *kBadSignUp = "Failed to Sign up, Make sure your email address is correct";
    static inline const char *kSignUpRefused = "Failed to Sign up, the server did not accept the registration";
    static inline const char *kNoOrganization = "User is not part of any organization";
    static inline const char *kServerUnreachable = "Could not reach the server, check your connection and try again";
    static inline const char *kUnreadableSession = "The server's answer could not be read, please sign in again";
    static inline const char *kUnreadableLogin = "Failed to Login, the server's answer could not be read";
    static inline const char *kUnreadableRegistration = "Failed to Sign up, the server's answer could not be read";

    [[nodiscard]] static QCoro::Task<IsLoggedInStatus> login(QString email, QString password);
    // The sign-up: only 200 and 201 count as a registration. ("register" is a C++ keyword.)
    [[nodiscard]] static QCoro::Task<> registerUser(QString password, User user);
    // Failed, and marked unreachable, when the server never answered.
    [[nodiscard]] static QCoro::Task<IsLoggedInStatus> isLoggedIn();
    // Fails with kNoOrganization, or with a NetworkError of kServerUnreachable when no answer came.
    [[nodiscard]] static QCoro::Task<LoginStatus> relogin();
    // What SignOutNotifier::signOut runs: the server told, the token and the user's basic
    // preferences forgotten, the session restarted on "/login".
    [[nodiscard]] static QCoro::Task<> logout();
};

} // namespace oz
