/*
 * Builds the next printer state from the given changes and the current values, and looks up the
 * load phase of a period's report.
 */
#include "states/printer_state.h"

namespace oz {

PrinterState PrinterState::copyWith(Changes changes) const
{
    // This starts from defaults, not from a copy of this state, so a field added to the struct is
    // lost on every copy unless it gets a line here.
    PrinterState next;
    next.printers = changes.printers ? std::move(*changes.printers) : printers;
    next.activePrinters = changes.activePrinters ? std::move(*changes.activePrinters) : activePrinters;
    next.loading = changes.loading.value_or(loading);
    next.error = std::move(changes.error);
    next.totalPrintersCount = changes.totalPrintersCount.value_or(totalPrintersCount);
    next.report = changes.report ? std::move(*changes.report) : report;
    next.listPhase = changes.listPhase ? std::move(*changes.listPhase) : listPhase;
    // The whole map is replaced: a caller changing one period must pass the others too.
    next.reportPhases = changes.reportPhases ? std::move(*changes.reportPhases) : reportPhases;
    return next;
}

LoadPhase PrinterState::reportPhase(ReportPeriod period) const
{
    const auto found = reportPhases.find(period);
    return found == reportPhases.end() ? LoadPhase{} : found->second;
}

} // namespace oz
