#include "screens/shell/accounting_module_opener.h"

#include "components/screen_placeholder.h"
#include "core/api/api_client.h"
#include "core/api/session_token.h"
#include "providers/organization_provider.h"
#include "providers/session_provider.h"

#include <toolkit/navigation/navigator.h>

#include <QPointer>
#include <QVBoxLayout>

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

QCoro::Task<> openAccountingModule(QWidget *context, tk::Ref ref)
{
    const QPointer<QWidget> alive(context);
    const std::optional<accounting::AccountingSession> session = co_await accountingSessionFor(std::move(ref));
    if (!session || !alive)
        co_return;
    if (tk::Navigator *navigator = tk::Navigator::of(alive))
        navigator->push(new AccountingModulePlaceholder(*session), AccountingModulePlaceholder::kRouteName);
}

AccountingModulePlaceholder::AccountingModulePlaceholder(accounting::AccountingSession session, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_session(std::move(session))
{
    setObjectName(QStringLiteral("accountingModule"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ScreenPlaceholder(QStringLiteral("Accounting"), std::move(theme)));
}

} // namespace oz
