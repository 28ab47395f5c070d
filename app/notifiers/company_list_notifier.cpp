#include "notifiers/company_list_notifier.h"

#include "states/live_change.h"

namespace oz {
namespace {

LiveChange liveChangeOf(CompanyChangeType type)
{
    switch (type) {
    case CompanyChangeType::created:
        return LiveChange::added;
    case CompanyChangeType::deleted:
        return LiveChange::removed;
    case CompanyChangeType::updated:
    case CompanyChangeType::statusChanged:
    case CompanyChangeType::activated:
    case CompanyChangeType::deactivated:
        break;
    }
    return LiveChange::changed;
}

} // namespace

CompanyListNotifier::CompanyListNotifier(std::shared_ptr<CompanyWebSocketClient> client, SelectedCompanyNotifier *selected)
    : StateNotifier(CompanyListState{}), m_client(std::move(client)), m_selected(selected)
{
    // Queued, and tied to this holder: nothing is handled once it is gone.
    connect(m_client.get(), &CompanyWebSocketClient::connectionStatus, this,
            [this](ConnectionStatus status) { setState(state().copyWith({.connectionStatus = status})); }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::companyChanges, this,
            [this](const CompanyChangeEvent &event) { applyChange(event); }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::companyList, this,
            [this](const std::vector<Company> &companies) { setState(state().copyWith({.companies = companies, .isLoading = false})); },
            Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::reconnected, this, [this] {
        if (m_listed)
            loadCompanies();
    }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::errors, this,
            [this](const QString &text) { setState(state().copyWith({.error = text, .isLoading = false})); }, Qt::QueuedConnection);
}

void CompanyListNotifier::loadCompanies()
{
    m_listed = true;
    setState(state().copyWith({.isLoading = true}));
    try {
        m_client->listCompanies();
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = QStringLiteral("Failed to load companies: ") + QString::fromUtf8(error.what()),
                                   .isLoading = false}));
    }
}

void CompanyListNotifier::subscribeToCompany(const QString &companyId)
{
    m_client->subscribeToCompany(companyId);
}

void CompanyListNotifier::unsubscribeFromCompany(const QString &companyId)
{
    m_client->unsubscribeFromCompany(companyId);
}

void CompanyListNotifier::clearError()
{
    setState(state().copyWith());
}

void CompanyListNotifier::applyChange(const CompanyChangeEvent &event)
{
    if (!mounted())
        return;
    const LiveChange change = liveChangeOf(event.type);
    if (std::optional<std::vector<Company>> companies = applyLiveChange(state().companies, change, event.companyId, event.company))
        setState(state().copyWith({.companies = std::move(*companies)}));
    if (!m_selected)
        return;
    if (std::optional<std::optional<Company>> selection =
            selectionAfterLiveChange(m_selected->state(), change, event.companyId, event.company))
        m_selected->set(std::move(*selection));
}

} // namespace oz
