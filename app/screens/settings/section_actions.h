#pragma once
// What the settings page hands every section, as one record: its two toasts, its question, its
// sign-out and the action run after the profile was saved, the account's two requests, and the
// organization's requests and its logo's follower. The page fills it from its holders; tests
// give recording ones.
#include "core/models/organization.h"
#include "core/models/user.h"

#include <toolkit/async/future.h>
#include <toolkit/state/async_value.h>
#include <toolkit/state/provider_subscription.h>

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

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
    // Sends only the details given and answers the saved organization, which the organization
    // holder publishes; fails with the server's message.
    std::function<QCoro::Task<std::optional<Organization>>(std::optional<QString> name, std::optional<QString> description,
                                                          std::optional<QString> companyAddress)>
        updateOrganization;
    // The holder publishes the organization with its new logo, or without one.
    std::function<QCoro::Task<>(QString fileName, QByteArray bytes)> uploadLogo;
    std::function<QCoro::Task<>()> removeLogo;
    // Follows the bytes found at the logo's address, as their holder loads them, until the
    // context goes or the subscription is closed.
    std::function<tk::ProviderSubscription(const QString &url, QObject *context,
                                           std::function<void(const tk::AsyncValue<QByteArray> &)> render)>
        followLogo;
};

} // namespace oz::settings
