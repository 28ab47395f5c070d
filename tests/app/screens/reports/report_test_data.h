#pragma once
// What the material reports' tests stand on: a fixed local zone four hours east of UTC, a
// clock fixed at a local moment, and stock-outs, materials and projects from a few fields.
#include "core/models/material_reports.h"
#include "tests/app/screens/materials/material_test_data.h"
#include "tests/app/screens/materials/stock_test_data.h"
#include "tests/app/screens/projects/project_fixtures.h"

#include <toolkit/async/fake_clock.h>

#include <QDateTime>

#include <ctime>
#include <optional>

namespace oz::test {

// The process's local zone (by default UTC+04:00) for the test's life, then as it was.
class ReportTimeZone
{
public:
    explicit ReportTimeZone(const char *zone = "<+04>-4")
    {
        if (qEnvironmentVariableIsSet("TZ"))
            m_saved = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
    }
    ~ReportTimeZone()
    {
        if (m_saved)
            qputenv("TZ", *m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    ReportTimeZone(const ReportTimeZone &) = delete;
    ReportTimeZone &operator=(const ReportTimeZone &) = delete;

private:
    std::optional<QByteArray> m_saved;
};

// "Now" at a local date and time, e.g. localMoment("2025-03-15T12:00:00").
inline QDateTime localMoment(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

inline TransactionSpec stockOut(std::string id, double quantity, std::string createdAt, std::string materialId = "m1",
                                std::optional<std::string> projectId = std::nullopt)
{
    return {.id = std::move(id),
            .type = "stock_out",
            .quantity = quantity,
            .createdAt = std::move(createdAt),
            .materialId = std::move(materialId),
            .projectId = std::move(projectId)};
}

inline std::vector<StockTransaction> transactionsOf(const std::vector<TransactionSpec> &specs)
{
    std::vector<StockTransaction> transactions;
    for (const TransactionSpec &spec : specs)
        transactions.push_back(transactionOf(spec));
    return transactions;
}

inline std::vector<MaterialModel> materialsOf(const std::vector<MaterialSpec> &specs)
{
    std::vector<MaterialModel> materials;
    for (const MaterialSpec &spec : specs)
        materials.push_back(materialOf(spec));
    return materials;
}

} // namespace oz::test
