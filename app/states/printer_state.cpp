#include "states/printer_state.h"

namespace oz {

PrinterState PrinterState::copyWith(Changes changes) const
{
    PrinterState next;
    next.printers = changes.printers ? std::move(*changes.printers) : printers;
    next.activePrinters = changes.activePrinters ? std::move(*changes.activePrinters) : activePrinters;
    next.loading = changes.loading.value_or(loading);
    next.error = std::move(changes.error);
    next.totalPrintersCount = changes.totalPrintersCount.value_or(totalPrintersCount);
    next.report = changes.report ? std::move(*changes.report) : report;
    next.listPhase = changes.listPhase ? std::move(*changes.listPhase) : listPhase;
    return next;
}

} // namespace oz
