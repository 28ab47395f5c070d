/*
 * Connects the clients directory to the company providers. Provider changes land in m_list and
 * m_selected, user input in m_query and m_mode, and both lead to render, which rebuilds header,
 * chips, body and detail from those four. Selecting a company goes the other way: through m_follow
 * into the selected-company provider, whose change comes back as another render. Wide windows show
 * the selection in a panel beside the list, narrow ones on a pushed page. Change events take a
 * separate path and only raise notices.
 */
#include "screens/people/clients_page.h"

#include "components/form_kit/error_view.h"
#include "core/wire/enum_names.h"
#include "providers/company_provider.h"
#include "screens/people/change_notice.h"
#include "screens/people/client_detail_page.h"
#include "screens/people/client_detail_panel.h"
#include "screens/people/client_grid.h"
#include "screens/people/client_table.h"
#include "screens/people/create_client_sheet.h"
#include "screens/people/directory_empty_state.h"
#include "screens/people/directory_frame.h"
#include "screens/people/loading_table.h"
#include "screens/people/people_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>

namespace oz::people {
namespace {

// The key is the status's name, the same text that the choose callback turns back into a
// FilterStatus. The counts follow the search but not the chosen status.
std::vector<DirectoryChipEntry> clientStatusChips(const ClientsDirectoryValues &values)
{
    const auto chip = [&](FilterStatus status, const char *label, std::optional<QRgb> dot) {
        return DirectoryChipEntry{.key = nameText(status), .label = QString::fromLatin1(label), .count = values.count(status), .dot = dot};
    };
    return {chip(FilterStatus::all, "All", std::nullopt), chip(FilterStatus::active, "Active", T::kGreen),
            chip(FilterStatus::inactive, "Inactive", T::kSlate400)};
}

// None for a change of status alone: its activation or deactivation tells the user.
std::optional<ChangeNotice> companyChangeNotice(CompanyChangeType type)
{
    switch (type) {
    case CompanyChangeType::created:
        return ChangeNotice{"New company created", ToastTone::success, ToastIcon::addCircle};
    case CompanyChangeType::updated:
        return ChangeNotice{"Company updated", ToastTone::info, ToastIcon::swapArrows};
    case CompanyChangeType::deleted:
        return ChangeNotice{"Company deleted", ToastTone::error, ToastIcon::deleteForever};
    case CompanyChangeType::statusChanged:
        return std::nullopt;
    case CompanyChangeType::activated:
        return ChangeNotice{"Company activated", ToastTone::success, ToastIcon::tickCircle};
    case CompanyChangeType::deactivated:
        return ChangeNotice{"Company deactivated", ToastTone::warning, ToastIcon::cancelCircle};
    }
    return std::nullopt;
}

} // namespace

// The callbacks given to the base and to m_follow capture this and use m_ref and m_query only when
// called, so none of them may run before the members are built.
ClientsPage::ClientsPage(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : DirectoryPage(QStringLiteral("Search name, contact, email or industry\u2026"),
                    {.search =
                         [this](const QString &text) {
                             m_query.search = text;
                             render();
                         },
                     .choose =
                         [this](const QString &key) {
                             // A key that names no status falls back to all, which hides nothing.
                             m_query.status = enumFromName<FilterStatus>(key.toStdString()).value_or(FilterStatus::all);
                             renderSoon(); // the tapped chip goes with the render
                         }},
                    std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_follow({.select = [this](std::optional<Company> company) { m_ref.notifier(selectedCompanyProvider).set(std::move(company)); },
                .subscribe = [this](const QString &id) { m_ref.notifier(companyListProvider).subscribeToCompany(id); },
                .unsubscribe = [this](const QString &id) { m_ref.notifier(companyListProvider).unsubscribeFromCompany(id); }})
{
    setObjectName(QStringLiteral("clientsPage"));
    toolbar()->setSearchWidth(kSearchWidth);
    // The channel's state only renders the page again; nothing of it is shown.
    m_ref.combine(companyListProvider, selectedCompanyProvider, companyConnectionStatusProvider, this,
                  [this](const CompanyListState &list, const std::optional<Company> &selected, const tk::AsyncValue<ConnectionStatus> &) {
                      m_list = list;
                      m_selected = selected;
                      render();
                  });
    m_ref.listen(companyChangesStreamProvider, this,
                 [this](const tk::AsyncValue<CompanyChangeEvent> &, const tk::AsyncValue<CompanyChangeEvent> &next) {
                     // Only a settled event raises a notice. A state that is loading or in error
                     // is passed over even if it holds an event.
                     if (next.value() && !next.hasError() && !next.isLoading())
                         showChangeNotification(*next.value());
                 });
}

void ClientsPage::loadList()
{
    m_ref.notifier(companyListProvider).loadCompanies();
}

void ClientsPage::render()
{
    // Worked out once per render, so the chip counts and the rows come from the same list and
    // query.
    const ClientsDirectoryValues values = clientsDirectoryValues(m_list.companies, m_query);
    // The header counts the whole list: with 40 companies and a search that finds 3, it is still
    // given 40.
    renderHeader(static_cast<int>(m_list.companies.size()));
    toolbar()->render(clientStatusChips(values), nameText(m_query.status), narrow());
    renderBody(values);
    renderDetail();
}

void ClientsPage::renderHeader(int total)
{
    showHeader({.icon = AppIcon::Building,
                .title = QStringLiteral("Clients"),
                .total = total,
                .singular = QStringLiteral("client"),
                .mode = m_mode,
                .narrow = narrow(),
                .actionLabel = QStringLiteral("Add client"),
                .shortActionLabel = QStringLiteral("Add client")},
               {.setMode =
                    [this](TableViewMode mode) {
                        m_mode = mode;
                        renderSoon(); // the tapped toggle goes with the header
                    },
                .act = [this] { showCreateClientSheet(this); }});
}

void ClientsPage::renderBody(const ClientsDirectoryValues &values)
{
    // Grid needs both the mode and a wide page. m_mode itself is left alone when the page is
    // narrow, so the grid comes back once there is room again.
    const DirectoryBodyChoice choice = chooseDirectoryBody({.loading = m_list.isLoading,
                                                            .hasRecords = !m_list.companies.empty(),
                                                            .error = m_list.error,
                                                            .anyVisible = !values.visible.empty(),
                                                            .grid = m_mode == TableViewMode::grid && !narrow()});
    DirectoryFrame *directory = frame();
    // A new body is built only when takeBody asks for one. Otherwise the present widget stays and
    // just receives new data below, so typing in the search does not have to replace the table.
    if (takeBody(choice)) {
        const ClientViewActions actions{.tap = [this](const Company &company) { toggleSelect(company); },
                                        .edit = [this](const Company &company) { showCreateClientSheet(this, company); }};
        switch (choice.kind) {
        case DirectoryBodyKind::loading:
            directory->setBody(new LoadingTable(clientLoadingRows(), m_theme));
            break;
        case DirectoryBodyKind::error:
            directory->setBody(new ErrorView(choice.error, [this] {
                // The old error is cleared before the new load starts, so the retry does not begin
                // with the last failure still in the state.
                m_ref.notifier(companyListProvider).clearError();
                m_ref.notifier(companyListProvider).loadCompanies();
            }));
            break;
        case DirectoryBodyKind::table:
            directory->setBody(new ClientTable([this](SortField field) { onSort(field); }, actions, m_theme));
            break;
        case DirectoryBodyKind::grid:
            directory->setBody(new ClientGrid(actions, m_theme));
            break;
        case DirectoryBodyKind::empty:
            // choice.filtered tells an empty list from one the query has emptied, and the two
            // buttons match: one clears the filters, the other opens the sheet for a new client.
            directory->setBody(new DirectoryEmptyState(choice.filtered,
                                                       {.icon = AppIcon::Building,
                                                        .emptyTitle = QStringLiteral("No clients yet"),
                                                        .emptyLine = QStringLiteral("Add your first client to start creating projects"),
                                                        .filteredTitle = QStringLiteral("No matching clients"),
                                                        .filteredLine = QStringLiteral("Try a different search or status"),
                                                        .actionLabel = QStringLiteral("Add client")},
                                                       [this] { clearFilters(); }, [this] { showCreateClientSheet(this); }, m_theme));
            break;
        }
    }
    // Runs on every render, for a new body and a kept one alike. The loading, error and empty
    // bodies match neither cast and take no rows. The selected company is passed even when the
    // search hides it from the rows.
    if (auto *table = qobject_cast<ClientTable *>(directory->body()))
        table->render({.companies = values.visible, .sortField = m_query.sortField, .ascending = m_query.ascending, .selected = m_selected});
    else if (auto *grid = qobject_cast<ClientGrid *>(directory->body()))
        grid->render({.companies = values.visible, .selected = m_selected});
}

void ClientsPage::renderDetail()
{
    DirectoryFrame *directory = frame();
    directory->setDetailShown(!narrow());
    // A narrow page has no panel even while a company is selected; there the details are on the
    // pushed page.
    if (!m_selected || narrow()) {
        directory->setDetail(nullptr);
        return;
    }
    auto *panel = qobject_cast<ClientDetailPanel *>(directory->detail());
    // The panel is reused only while it is visible and shows the same company, so an update from
    // the server refreshes it in place. Going from one company to another builds a new panel.
    if (panel && panel->isVisible() && panel->company().id == m_selected->id) {
        panel->render(*m_selected);
        directory->setDetail(panel);
        return;
    }
    directory->setDetail(new ClientDetailPanel(*m_selected,
                                               {.close = [this] { closePanel(); },
                                                .edit = [this](const Company &company) { showCreateClientSheet(this, company); }},
                                               m_theme));
}

void ClientsPage::toggleSelect(const Company &tapped)
{
    // The narrow way is a coroutine that lasts as long as its page, so it is launched and not
    // waited for. The wide way passes the present selection along, which toggle needs to tell a
    // second tap on the same company from a tap on another.
    if (narrow())
        tk::launch(this, openMobileDetail(tapped));
    else
        m_follow.toggle(tapped, m_selected);
}

void ClientsPage::closePanel()
{
    // Does nothing when the selection has already gone.
    if (m_selected)
        m_follow.close(m_selected->id);
}

// Takes the company by value because the coroutine outlives the call: a reference to the tapped
// row's company could dangle after the first suspension.
QCoro::Task<> ClientsPage::openMobileDetail(Company company)
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    // Leaves before anything is opened, so without a navigator no company is left followed with no
    // page to end it.
    if (!navigator)
        co_return;
    // Copied now because company is moved into the page below, while the id is still needed to
    // close after the wait.
    const QString id = company.id;
    m_follow.open(company);
    auto *page = new ClientDetailPage(m_ref, std::move(company),
                                      [this](QWidget *context, const Company &shown) { showCreateClientSheet(context, shown); },
                                      m_theme);
    co_await tk::guarded(this, navigator->push(page, QStringLiteral("Client")));
    // Belongs after the await: closing earlier would end the following while the page still shows
    // the company.
    m_follow.close(id);
}

void ClientsPage::clearFilters()
{
    // Reset first, so the render set off by clearing the search already has both filters gone. The
    // render at the end covers a search that was already empty, where only the status changes.
    m_query.status = FilterStatus::all;
    toolbar()->clearSearch(); // renders with the empty search
    render();
}

void ClientsPage::onSort(SortField field)
{
    // Compares with the old sort field, so it must come before the next line stores the new one.
    // From name ascending, name again gives descending, and joined then starts ascending.
    m_query.ascending = field == m_query.sortField ? !m_query.ascending : true;
    m_query.sortField = field;
    render();
}

void ClientsPage::showChangeNotification(const CompanyChangeEvent &event) const
{
    // An event type without a notice, such as statusChanged, ends here silently.
    if (const std::optional<ChangeNotice> notice = companyChangeNotice(event.type))
        raiseChangeNotice(m_ref, NotificationTopic::clientUpdates, *notice);
}

// The context is the widget the sheet opens over: this page, or the pushed detail page when the
// edit starts there. Without a client the sheet is for adding one. The result of show is dropped
// on purpose; the page learns of the change through the providers.
void ClientsPage::showCreateClientSheet(QWidget *context, const std::optional<Company> &client)
{
    (void)CreateClientSheet::show(context, m_ref, client, m_theme);
}

} // namespace oz::people
