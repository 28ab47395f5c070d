#pragma once
// Printers and production reports as the server sends them, for the tests of the printer
// repository and holder.
#include "data/production_report_details.h"

#include <toolkit/json/json.h>

#include <QByteArray>

#include <optional>
#include <string>

namespace oz::test {

inline tk::Json printerJson(const std::string &id, const std::string &status = "active", std::optional<int> currentTaskId = {})
{
    return {{"id", id},
            {"name", "Printer " + id},
            {"nickname", id},
            {"location", "Hall"},
            {"status", status},
            {"maxWidth", 160},
            {"printSpeed", 12.5},
            {"createdAt", "2024-01-01T00:00:00.000Z"},
            {"currentTaskId", currentTaskId ? tk::Json(*currentTaskId) : tk::Json()},
            {"workMinutes", 0}};
}

// A production report reply whose overview counts `totalPrinters`.
inline QByteArray reportReply(int totalPrinters, const std::string &period = "today")
{
    tk::Json data = ProductionReportDetails::sample().toJson();
    data["overview"]["totalPrinters"] = totalPrinters;
    data["period"] = period;
    const tk::Json reply{{"success", true}, {"period", period}, {"generatedAt", "2026-12-15T08:00:00.000Z"}, {"data", data}};
    return QByteArray::fromStdString(reply.dump());
}

} // namespace oz::test
