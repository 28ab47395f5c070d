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

} // namespace

QCoro::Task<std::optional<accounting::AccountingSession>> accountingSessionFor(tk::Ref ref)
{
    const std::optional<User> user = ref.read(currentUserProvider).user;
    if (!user || !user->isAdmin())
        co_return std::nullopt;
    const std::optional<Organization> &organization = ref.read(organizationNotifierProvider).organization;
    const QString organizationName = organization ? organization->name : QString();
    const std::optional<QString> token = co_await storedToken();
    if (!token)
        co_return std::nullopt;
    if (!user->hasOrganizationId() || user->organizationId().isEmpty())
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
