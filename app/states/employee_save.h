#pragma once
// The key of one employee save: a serial of its own, so that every save the form makes sends
// its request once, also when its fields equal an earlier save's (an edit back to what was
// saved before, a retry after a failure). The id is empty for a new employee.
#include <toolkit/json/json.h>

#include <QHashFunctions>
#include <QString>

#include <atomic>
#include <utility>

namespace oz {

struct EmployeeSave final {
    [[nodiscard]] static EmployeeSave of(QString id, tk::Json fields)
    {
        static std::atomic<quint64> lastSerial{0};
        return {.serial = ++lastSerial, .id = std::move(id), .fields = std::move(fields)};
    }

    quint64 serial = 0;
    QString id;
    tk::Json fields;

    friend bool operator==(const EmployeeSave &a, const EmployeeSave &b) { return a.serial == b.serial; }
    friend size_t qHash(const EmployeeSave &save, size_t seed = 0) { return ::qHash(save.serial, seed); }
};

} // namespace oz
