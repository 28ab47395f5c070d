/*
 * Holds the session's companies and changes the list only after the repository has answered. The
 * next state is built from the one held at that moment, since another operation may have replaced
 * the list during the wait. load and update pass the creating flag along unchanged, because only
 * create owns it.
 */
#include "notifiers/client_companies_notifier.h"

#include "core/repositories/company_repo.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <algorithm>
#include <optional>

namespace oz {

QCoro::Task<> ClientCompaniesNotifier::load()
{
    std::optional<std::vector<Company>> companies = co_await tk::guarded(this, CompanyRepo::fetchCompanies());
    if (companies)
        setState({.companies = std::move(*companies), .creating = state().creating});
}

QCoro::Task<Company> ClientCompaniesNotifier::create(Company company)
{
    setState({.companies = state().companies, .creating = true});
    const tk::ErrorHandler notCreating = [this](std::exception_ptr) { setState({.companies = state().companies, .creating = false}); };
    auto creating = tk::guarded(this, CompanyRepo::createCompany(std::move(company)));
    // The handler clears the flag, then the failure goes on to the caller, so created holds a
    // company whenever the next line runs.
    const std::optional<Company> created = co_await tk::guardedCall(std::move(creating), notCreating, tk::AfterFailure::rethrow);
    std::vector<Company> companies = state().companies;
    companies.push_back(*created);
    setState({.companies = std::move(companies), .creating = false});
    co_return *created;
}

QCoro::Task<std::optional<QString>> ClientCompaniesNotifier::update(Company company)
{
    // Kept because company is moved into the request; on success this copy enters the list.
    const Company sent = company;
    std::optional<QString> refusal = co_await tk::guarded(this, CompanyRepo::updateCompany(std::move(company)));
    if (refusal)
        co_return refusal;
    std::vector<Company> companies = state().companies;
    const auto held = std::ranges::find(companies, sent.id, &Company::id);
    if (held != companies.end()) {
        *held = sent;
        setState({.companies = std::move(companies), .creating = state().creating});
    }
    co_return std::nullopt;
}

} // namespace oz
