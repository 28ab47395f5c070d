#pragma once
// What the settings page hands every section, as one record: its two toasts, its question, its
// sign-out and the action run after the profile was saved, and the account's two requests.
// The page fills it from its holders; tests give recording ones.
#include "core/models/user.h"

#include <toolkit/async/future.h>

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace oz::settings {

struct SectionActions {
    std::function<void(const QString &title)> toastOk;
    std::function<void(const QString &error)> toastError;
    // True only when the user confirmed.
    std::function<tk::Future<bool>(const QString &title, const QString &message, const QString &confirmLabel)> confirm;
    std::function<void()> signOut;
    std::function<void()> afterSave;
    // The user signed in once the profile was saved; fails with the server's message.
    std::function<QCoro::Task<User>(QString name, QString phone)> saveProfile;
    std::function<QCoro::Task<>(QString currentPassword, QString newPassword)> changePassword;
};

} // namespace oz::settings
