#include "providers/accounting_session_lookup.h"

#include "core/api/api_client.h"
#include "core/api/session_token.h"
#include "providers/organization_provider.h"
#include "providers/session_provider.h"

namespace oz {
namespace {

// The stored sign-in token; none when nothing (or an empty text) is stored.
QCoro::Task<std::optional<QString>> storedToken()
{
    try {
        QString token = co_await storedSessionToken();
        co_return token.isEmpty() ? std::nullopt : std::optional<QString>(std::move(token));
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
}

// The organization's name, loaded first when its holder has none yet (right after sign-in);
// empty when it cannot be loaded.
QCoro::Task<QString> organizationNameOf(tk::Ref ref)
{
    try {
        auto loading = ref.notifier(organizationNotifierProvider).getCurrentOrganization();
        const Organization organization = co_await std::move(loading);
        co_return organization.name;
    } catch (const std::exception &) { // the holder's state keeps the failure
        co_return QString();
    }
}

} // namespace

QCoro::Task<std::optional<accounting::AccountingSession>> accountingSessionFor(tk::Ref ref)
{
    const std::optional<User> user = ref.read(currentUserProvider).user;
    if (!user || !user->isAdmin() || !user->hasOrganizationId() || user->organizationId().isEmpty())
        co_return std::nullopt;
    const QString organizationName = co_await organizationNameOf(ref);
    if (!ref.isAlive())
        co_return std::nullopt;
    const std::optional<QString> token = co_await storedToken();
    if (!token)
        co_return std::nullopt;
    QString baseUrl;
    try {
        baseUrl = ApiClient::http().baseUrl();
    } catch (const std::exception &) { // no server configured: the books could not be reached either
        co_return std::nullopt;
    }
    co_return accounting::AccountingSession{.organizationId = user->organizationId(),
                                            .organizationName = organizationName,
                                            .userName = user->name,
                                            .isAdmin = true,
                                            .baseUrl = baseUrl,
                                            .token = *token};
}

} // namespace oz
