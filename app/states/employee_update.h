#pragma once
// The key of one employee save: the employee's id and the field map sent, compared by value,
// so a repeated save of the same fields shares one entry instead of piling up a new one.
#include <toolkit/json/json.h>

#include <QHashFunctions>
#include <QString>

#include <functional>

namespace oz {

struct EmployeeUpdate final {
    QString id;
    tk::Json fields;

    friend bool operator==(const EmployeeUpdate &, const EmployeeUpdate &) = default;
    friend size_t qHash(const EmployeeUpdate &update, size_t seed = 0)
    {
        return qHashMulti(seed, update.id, std::hash<tk::Json>{}(update.fields));
    }
};

} // namespace oz
