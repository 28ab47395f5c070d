#pragma once
// The requests that list, create and update the client companies. No instances and no state:
// the session's list is ClientCompaniesNotifier (clientCompaniesProvider), which sign-out
// drops with the session's container. GUI thread only.
#include "core/models/company.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace oz {

class CompanyRepo final
{
public:
    static inline const char *kCreateFailed = "Error creating company profile";
    static inline const char *kUpdateFailed = "Error updating company profile";

    CompanyRepo() = delete;

    // GET "/companies": the companies of a 200 list. Any other outcome is printed to the console
    // and gives nothing; never fails.
    [[nodiscard]] static QCoro::Task<std::optional<std::vector<Company>>> fetchCompanies();
    // POST "/companies": on 201 or 209 the company is returned with the server's creation time.
    // Anything else fails with kCreateFailed.
    [[nodiscard]] static QCoro::Task<Company> createCompany(Company company);
    // PUT "/companies/<id>": nothing when a 2xx reply names no "error"; else the server's
    // "error" text, or kUpdateFailed when it gave none (a failed request, a reply that is not
    // a JSON object, any other status).
    [[nodiscard]] static QCoro::Task<std::optional<QString>> updateCompany(Company company);
};

} // namespace oz
