#pragma once
// The printer holder's state: every printer of the organization, the active ones as the server
// counted them with the total, one loading flag, the last failure, the phase of the printer
// list's load and the production report of each period loaded so far, with its load's phase.
#include "core/models/printer.h"
#include "data/production_report_details.h"
#include "states/load_phase.h"

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace oz {

struct PrinterState final {
    using Reports = std::map<ReportPeriod, ProductionReportDetails>;
    using ReportPhases = std::map<ReportPeriod, LoadPhase>;

    struct Changes {
        std::optional<std::vector<Printer>> activePrinters;
        std::optional<QString> error; // none clears the error
        std::optional<bool> loading;
        std::optional<std::vector<Printer>> printers;
        std::optional<Reports> report;
        std::optional<int> totalPrintersCount;
        std::optional<LoadPhase> listPhase;
        std::optional<ReportPhases> reportPhases;
    };

    // Keeps every field not given, except the error, which only a given one survives.
    [[nodiscard]] PrinterState copyWith(Changes changes) const;

    std::vector<Printer> printers;
    std::vector<Printer> activePrinters;
    bool loading = false;
    std::optional<QString> error;
    int totalPrintersCount = 0;
    Reports report;
    // The printer list's own load (fetchPrinters); the flag above covers every request.
    LoadPhase listPhase;
    ReportPhases reportPhases;

    // Where the load of the period's report stands: idle until it is first asked for.
    [[nodiscard]] LoadPhase reportPhase(ReportPeriod period) const;

    friend bool operator==(const PrinterState &, const PrinterState &) = default;
};

} // namespace oz
