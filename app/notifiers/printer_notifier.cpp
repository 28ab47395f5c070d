/*
 * Holds two overlapping printer lists, all and active, with a total count and production reports
 * by period. Fetches and edits wait for the repository before they touch the lists, while floor
 * places and job assignments change the held copies without a request. A printer can stand in both
 * lists as separate copies, so a change has to reach both. ensureReportLoaded and showReport fetch
 * a report only when its period is not held, and each period has its own phase.
 */
#include "notifiers/printer_notifier.h"

#include "notifiers/await_keeping_failure.h"
#include "utils/exception_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <algorithm>
#include <stdexcept>

namespace oz {
namespace {

bool holdsBusy(const std::vector<Printer> &printers, const QString &id)
{
    return std::ranges::any_of(printers, [&id](const Printer &printer) { return printer.id == id && printer.isBusy(); });
}

// Takes the list by value, so the state's own list is not altered.
std::vector<Printer> without(std::vector<Printer> printers, const QString &id)
{
    std::erase_if(printers, [&id](const Printer &printer) { return printer.id == id; });
    return printers;
}

// Places live only in the running application (no request stores them), and the workspace
// loads the printers at every visit: a printer the server sends without a place keeps the one
// held for it, while a place the server sends wins.
void keepFloorPlaces(std::vector<Printer> &loaded, const std::vector<Printer> &held)
{
    for (Printer &printer : loaded) {
        // One coordinate from the server is enough to count as a place, and a coordinate of 0
        // counts too, since presence is tested and not the value. The held place is taken only
        // when it has both: a printer loaded with none and held at (3, 5) stays at (3, 5).
        if (printer.floorX || printer.floorY)
            continue;
        const auto kept = std::ranges::find(held, printer.id, &Printer::id);
        if (kept != held.end() && kept->floorX && kept->floorY)
            printer.setFloorPosition(*kept->floorX, *kept->floorY);
    }
}

} // namespace

PrinterNotifier::PrinterNotifier(std::shared_ptr<const PrinterRepo> repo)
    : StateNotifier(PrinterState{}), m_repo(std::move(repo))
{
}

QCoro::Task<> PrinterNotifier::fetchPrinters()
{
    setState(state().copyWith({.loading = true, .listPhase = LoadPhase::loading()}));
    std::vector<Printer> printers;
    try {
        auto fetch = tk::guarded(this, m_repo->getPrinters());
        printers = co_await fetch;
    } catch (const std::exception &error) {
        // The state must not stay loading behind the failure.
        setState(state().copyWith({.error = textOf(error), .loading = false, .listPhase = LoadPhase::failed(textOf(error))}));
        throw;
    }
    auto active = tk::guarded(this, fetchActivePrinters());
    // A failure of this second fetch stays in the state's error and does not throw, so the full
    // list is still published below. The list fetch above is different: its failure ends the
    // method before the active printers are asked for.
    co_await active;
    // The held list is read after both waits, so a printer moved on the floor during the load
    // keeps its new place.
    keepFloorPlaces(printers, state().printers);
    setState(state().copyWith({.loading = false, .printers = std::move(printers), .listPhase = LoadPhase::loaded()}));
}

QCoro::Task<> PrinterNotifier::fetchActivePrinters()
{
    setState(state().copyWith({.loading = true}));
    try {
        auto fetch = tk::guarded(this, m_repo->getActivePrinters());
        PrinterRepo::ActivePrinters active = co_await fetch;
        keepFloorPlaces(active.activePrinters, state().activePrinters);
        setState(state().copyWith({.activePrinters = std::move(active.activePrinters),
                                   .loading = false,
                                   .totalPrintersCount = active.totalPrintersCount}));
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = textOf(error), .loading = false}));
    }
}

// There is no catch, so a failure goes to the caller and the lists stay as they were. They are
// copied only after the reply, so changes made during the wait are kept.
QCoro::Task<Printer> PrinterNotifier::createPrinter(PrinterRepo::NewPrinter printer)
{
    auto creation = tk::guarded(this, m_repo->createPrinter(std::move(printer)));
    Printer created = co_await creation;
    std::vector<Printer> printers = state().printers;
    printers.push_back(created);
    std::vector<Printer> active = state().activePrinters;
    if (created.isActive())
        active.push_back(created);
    setState(state().copyWith(
        {.activePrinters = std::move(active), .printers = std::move(printers), .totalPrintersCount = state().totalPrintersCount + 1}));
    co_return created;
}

QCoro::Task<> PrinterNotifier::updatePrinter(QString id, PrinterRepo::PrinterChanges changes)
{
    Printer updated;
    try {
        auto update = tk::guarded(this, m_repo->updatePrinter(id, std::move(changes)));
        updated = co_await update;
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = textOf(error)}));
        throw;
    }
    std::vector<Printer> printers = state().printers;
    std::ranges::replace_if(printers, [&id](const Printer &printer) { return printer.id == id; }, updated);
    // In the full list the printer keeps its position, but in the active list it is taken out and
    // put at the end if it is still active. With A, B and C active, an update of A gives B, C, A,
    // or B, C when A is no longer active. A printer that has just become active is added the same
    // way.
    std::vector<Printer> active = without(state().activePrinters, id);
    if (updated.isActive())
        active.push_back(updated);
    setState(state().copyWith({.activePrinters = std::move(active), .printers = std::move(printers)}));
}

QCoro::Task<> PrinterNotifier::deletePrinter(QString id)
{
    try {
        auto removal = tk::guarded(this, m_repo->deletePrinter(id));
        co_await removal;
    } catch (const std::exception &error) {
        setState(state().copyWith({.error = textOf(error)}));
        throw;
    }
    // The total is counted down by one, from 5 to 4 for example, and not taken from the length of
    // a list.
    setState(state().copyWith({.activePrinters = without(state().activePrinters, id),
                               .printers = without(state().printers, id),
                               .totalPrintersCount = state().totalPrintersCount - 1}));
}

// Runs `change` on every copy with this id, so it is called twice for a printer in both lists and
// must give the same result each time. An id that is not held changes nothing, though the state is
// still published.
void PrinterNotifier::changePrinter(const QString &id, const std::function<void(Printer &)> &change)
{
    std::vector<Printer> printers = state().printers;
    std::vector<Printer> active = state().activePrinters;
    for (std::vector<Printer> *list : {&printers, &active}) {
        for (Printer &printer : *list) {
            if (printer.id == id)
                change(printer);
        }
    }
    setState(state().copyWith({.activePrinters = std::move(active), .printers = std::move(printers)}));
}

void PrinterNotifier::updatePrinterPosition(const QString &id, double x, double y)
{
    changePrinter(id, [x, y](Printer &printer) { printer.setFloorPosition(x, y); });
}

void PrinterNotifier::assignTask(const QString &printerId, int taskId)
{
    // Both lists are asked, because they come from separate requests and may disagree. The throw
    // comes before any copy is changed.
    if (holdsBusy(state().printers, printerId) || holdsBusy(state().activePrinters, printerId))
        throw std::runtime_error("Printer is already assigned to a job.");
    changePrinter(printerId, [taskId](Printer &printer) { printer.assignJob(taskId); });
}

// Searches by task and not by printer, so each printer holding the task is freed, in both lists.
void PrinterNotifier::unassignTask(int taskId)
{
    std::vector<Printer> printers = state().printers;
    std::vector<Printer> active = state().activePrinters;
    for (std::vector<Printer> *list : {&printers, &active}) {
        for (Printer &printer : *list) {
            if (printer.currentJobId() == taskId)
                printer.unassignJob();
        }
    }
    setState(state().copyWith({.activePrinters = std::move(active), .printers = std::move(printers)}));
}

// Unlike assignTask this does not refuse a busy printer. The task is first taken from whichever
// printer holds it, then the target drops its own job and takes this one: if task 7 was on A and
// starts on B, which held task 4, A ends up free and B holds 7. Done the other way round,
// unassignTask would free B again.
void PrinterNotifier::takeStartedJob(const QString &printerId, int taskId)
{
    unassignTask(taskId);
    changePrinter(printerId, [taskId](Printer &printer) {
        printer.unassignJob();
        printer.assignJob(taskId);
    });
}

QCoro::Task<ProductionReportDetails> PrinterNotifier::ensureReportLoaded(ReportPeriod period)
{
    if (!state().report.contains(period)) {
        auto load = tk::guarded(this, fetchReport(period));
        co_await load;
    }
    // The report is there by now, since fetchReport either stores it or throws.
    co_return state().report.at(period);
}

QCoro::Task<> PrinterNotifier::fetchReport(ReportPeriod period)
{
    PrinterState::ReportPhases phases = state().reportPhases;
    phases.insert_or_assign(period, LoadPhase::loading());
    setState(state().copyWith({.loading = true, .reportPhases = std::move(phases)}));
    const tk::ErrorHandler intoPhase = [this, period](std::exception_ptr error) {
        const QString text = tk::describeError(error);
        PrinterState::ReportPhases failed = state().reportPhases;
        failed.insert_or_assign(period, LoadPhase::failed(text));
        setState(state().copyWith({.error = text, .loading = false, .reportPhases = std::move(failed)}));
    };
    auto fetch = tk::guarded(this, m_repo->getProductionReport(period));
    // The result is dereferenced without a test because a failure is rethrown after intoPhase has
    // recorded it, so this line is passed only with a value.
    ProductionReportResponse response = *co_await tk::guardedCall(std::move(fetch), intoPhase, tk::AfterFailure::rethrow);
    PrinterState::Reports reports = state().report;
    reports.insert_or_assign(period, std::move(response.data));
    // Read again after the wait, not reused from the start: another period may have begun or
    // finished meanwhile, and publishing the earlier copy would undo its phase.
    phases = state().reportPhases;
    phases.insert_or_assign(period, LoadPhase::loaded());
    setState(state().copyWith({.loading = false, .report = std::move(reports), .reportPhases = std::move(phases)}));
}

QCoro::Task<> PrinterNotifier::showReport(ReportPeriod period)
{
    // A failed period is neither held nor loading, so showing it again sends a new request.
    if (state().report.contains(period) || state().reportPhase(period).isLoading())
        co_return;
    auto fetch = awaitKeepingFailure(this, fetchReport(period));
    co_await fetch;
}

} // namespace oz
