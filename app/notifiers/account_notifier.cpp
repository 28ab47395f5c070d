/*
 * Runs the two account requests and publishes a busy flag for each. A profile save merges the
 * server's reply into the current user, stores that user, then writes the name preference. On
 * success and on failure alike the flag is lowered before the caller hears of it.
 */
#include "notifiers/account_notifier.h"

#include "core/models/current_user.h"
#include "core/repositories/account_repo.h"
#include "core/services/preferences.h"

#include <toolkit/async/guarded.h>

#include <cmath>

namespace oz {

User userAfterProfileSave(User user, const tk::Json &reply)
{
    if (const auto name = reply.find("name"); name != reply.end() && name->is_string())
        user.name = QString::fromStdString(name->get<std::string>());
    // Only a number counts: 12.9 becomes 12, while a missing phone or one sent as text clears the
    // old value.
    const auto phone = reply.find("phone");
    if (phone != reply.end() && phone->is_number_integer())
        user.phone = phone->get<qint64>();
    else if (phone != reply.end() && phone->is_number_float() && std::isfinite(phone->get<double>()))
        user.phone = static_cast<qint64>(std::trunc(phone->get<double>()));
    else
        user.phone = std::nullopt;
    return user;
}

QCoro::Task<User> AccountNotifier::saveProfile(QString name, QString phone)
{
    // The other flag is read afresh at each publish, because a password change may start or end
    // while this save is waiting.
    setState({.savingProfile = true, .changingPassword = state().changingPassword});
    try {
        const tk::Json reply = co_await tk::guarded(this, AccountRepo::updateProfile(std::move(name), std::move(phone)));
        // The merge starts from the user who is current once the reply has arrived, not from one
        // read before the wait.
        User user = userAfterProfileSave(CurrentUser::require(), reply);
        CurrentUser::set(user);
        const Preferences prefs = co_await tk::guarded(this, Preferences::getInstance());
        co_await tk::guarded(this, prefs.setString(kDisplayNameKey, user.name));
        setState({.savingProfile = false, .changingPassword = state().changingPassword});
        co_return user;
    } catch (const std::exception &) {
        // A failed preference write also lands here, with the new user already current.
        setState({.savingProfile = false, .changingPassword = state().changingPassword});
        throw;
    }
}

QCoro::Task<> AccountNotifier::changePassword(QString currentPassword, QString newPassword)
{
    setState({.savingProfile = state().savingProfile, .changingPassword = true});
    try {
        co_await tk::guarded(this, AccountRepo::changePassword(std::move(currentPassword), std::move(newPassword)));
    } catch (const std::exception &) {
        setState({.savingProfile = state().savingProfile, .changingPassword = false});
        throw;
    }
    setState({.savingProfile = state().savingProfile, .changingPassword = false});
}

} // namespace oz
