#pragma once
// The session's client companies as ClientCompaniesNotifier holds them, and whether a company
// this user asked to create is on its way to the server (the pages that create one are covered
// meanwhile).
#include "core/models/company.h"

#include <vector>

namespace oz {

struct ClientCompaniesState final {
    std::vector<Company> companies;
    bool creating = false;

    friend bool operator==(const ClientCompaniesState &, const ClientCompaniesState &) = default;
};

} // namespace oz
