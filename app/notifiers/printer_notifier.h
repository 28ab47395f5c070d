#pragma once
// The holder of the organization's print machines: loads all printers and the active ones,
// adds, edits, deletes and places them, follows which task each one prints, and keeps the
// production report of each period. A printer sits in both lists when it is active; a change
// to a printer's job or place is made to its copy in each. Owned by printerNotifierProvider.
#include "core/repositories/printer_repo.h"
#include "states/printer_state.h"

#include <toolkit/state/state_notifier.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace oz {

class PrinterNotifier final : public tk::StateNotifier<PrinterState>
{
public:
    explicit PrinterNotifier(std::shared_ptr<const PrinterRepo> repo);

    // All printers, then the active ones. A failed printer list ends the loading with its
    // error and goes to the caller; a failed active list only sets the error, which the
    // printers' publication then clears.
    [[nodiscard]] QCoro::Task<> fetchPrinters();
    // A failure sets the error and does not reach the caller.
    [[nodiscard]] QCoro::Task<> fetchActivePrinters();

    // The created printer joins the list, and the active list when it is active.
    [[nodiscard]] QCoro::Task<Printer> createPrinter(PrinterRepo::NewPrinter printer);
    // Edit and delete record a failure as the error before it goes to the caller.
    [[nodiscard]] QCoro::Task<> updatePrinter(QString id, PrinterRepo::PrinterChanges changes);
    [[nodiscard]] QCoro::Task<> deletePrinter(QString id);
    // The place on the floor plan, kept here only; nothing is sent.
    void updatePrinterPosition(const QString &id, double x, double y);

    // The printer takes the job; std::runtime_error "Printer is already assigned to a job."
    // when it has one, changing nothing.
    void assignTask(const QString &printerId, int taskId);
    // Every printer printing the task lets it go.
    void unassignTask(int taskId);
    // After the server accepted the task's print start on the printer: the task leaves any
    // printer thought to hold it, the printer lets go of a job it was thought to hold, and
    // takes this one. Never refuses.
    void takeStartedJob(const QString &printerId, int taskId);

    // The period's report, loaded first when none is held.
    [[nodiscard]] QCoro::Task<ProductionReportDetails> ensureReportLoaded(ReportPeriod period);
    // Loads the period's report in place of the one held; a failure ends the loading with its
    // error and goes to the caller.
    [[nodiscard]] QCoro::Task<> fetchReport(ReportPeriod period);
    // A page's ask for the period's report: loaded unless held; a failure stays in the period's
    // phase, which an ask after it tries again.
    [[nodiscard]] QCoro::Task<> showReport(ReportPeriod period);

private:
    // Publishes both lists with `change` made to each copy of the printer with that id.
    void changePrinter(const QString &id, const std::function<void(Printer &)> &change);

    std::shared_ptr<const PrinterRepo> m_repo;
};

} // namespace oz
