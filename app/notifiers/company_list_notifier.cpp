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
    : StateNotifier(CompanyListState{.isLoading = true, .connectionStatus = client->status()})
    , m_client(std::move(client))
    , m_selected(selected)
{
    // Queued, and tied to this holder: nothing is handled once it is gone.
    connect(m_client.get(), &CompanyWebSocketClient::connectionStatus, this, [this](ConnectionStatus status) {
            setState(state().copyWith({.connectionStatus = status}));
            if (status != ConnectionStatus::connected)
                m_listAsked = false; // an answer lost with the connection is asked for again
            else if (m_listWanted)
                loadCompanies();
        }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::companyChanges, this,
            [this](const CompanyChangeEvent &event) { applyChange(event); }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::companyList, this,
            [this](const std::vector<Company> &companies) {
                m_listAsked = false;
                setState(state().copyWith({.companies = companies, .isLoading = false, .clearError = true}));
            },
            Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::reconnected, this, [this] {
        if (m_listed)
            loadCompanies();
    }, Qt::QueuedConnection);
    connect(m_client.get(), &CompanyWebSocketClient::errors, this,
            [this](const QString &text) {
                m_listAsked = false;
                setState(state().copyWith({.error = text, .isLoading = false}));
            },
            Qt::QueuedConnection);
    // Every reader needs the list (the clients directory, the new project's customers, a
    // project's clients dialog): the holder asks for it itself, now or once its channel is up.
    loadCompanies();
}

void CompanyListNotifier::loadCompanies()
{
    m_listed = true;
    setState(state().copyWith({.isLoading = true}));
    if (m_listAsked)
        return; // one request at a time: its answer serves every reader
    try {
        m_client->listCompanies();
        m_listWanted = false;
        m_listAsked = true;
    } catch (const std::exception &error) {
        // Asked again once the channel connects; only a channel that gave up shows the refusal.
        m_listWanted = true;
        if (m_client->status() == ConnectionStatus::error)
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
    setState(state().copyWith({.clearError = true}));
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
