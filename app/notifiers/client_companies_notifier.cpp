#include "notifiers/client_companies_notifier.h"

#include "core/repositories/company_repo.h"

#include <toolkit/async/guarded.h>

#include <algorithm>

namespace oz {

QCoro::Task<> ClientCompaniesNotifier::load()
{
    std::optional<std::vector<Company>> companies = co_await tk::guarded(this, CompanyRepo::fetchCompanies());
    if (companies)
        setState(std::move(*companies));
}

QCoro::Task<Company> ClientCompaniesNotifier::create(Company company)
{
    Company created = co_await tk::guarded(this, CompanyRepo::createCompany(std::move(company)));
    std::vector<Company> companies = state();
    companies.push_back(created);
    setState(std::move(companies));
    co_return created;
}

QCoro::Task<std::optional<QString>> ClientCompaniesNotifier::update(Company company)
{
    const Company sent = company;
    std::optional<QString> refusal = co_await tk::guarded(this, CompanyRepo::updateCompany(std::move(company)));
    if (refusal)
        co_return refusal;
    std::vector<Company> companies = state();
    const auto held = std::ranges::find(companies, sent.id, &Company::id);
    if (held != companies.end()) {
        *held = sent;
        setState(std::move(companies));
    }
    co_return std::nullopt;
}

} // namespace oz
