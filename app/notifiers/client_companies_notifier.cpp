#include "notifiers/client_companies_notifier.h"

#include "core/repositories/company_repo.h"

#include <toolkit/async/guarded.h>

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

} // namespace oz
