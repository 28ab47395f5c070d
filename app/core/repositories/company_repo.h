#pragma once
// The process-wide list of client companies that the project screens read for client names,
// loaded over REST at start and at sign-in and emptied at sign-out, and the requests that
// create and update a company. No instances: every operation is static. GUI thread only.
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

    // Screens read the list; only the operations below and clear() change it.
    [[nodiscard]] static const std::vector<Company> &companies();
    // The sign-out reset.
    static void clear();

    // GET "/companies": a 200 list replaces companies(). Any other outcome is printed to the
    // console and leaves the list as it was; never fails.
    [[nodiscard]] static QCoro::Task<> fetchCompanies();
    // POST "/companies": on 201 or 209 the company gets the server's creation time, is appended
    // to companies() and returned. Anything else fails with kCreateFailed.
    [[nodiscard]] static QCoro::Task<Company> createCompany(Company company);
    // PUT "/companies/<id>": nothing when a 2xx reply names no "error"; else the server's
    // "error" text, or kUpdateFailed when it gave none (a failed request, a reply that is not
    // a JSON object, any other status).
    [[nodiscard]] static QCoro::Task<std::optional<QString>> updateCompany(Company company);
};

} // namespace oz
