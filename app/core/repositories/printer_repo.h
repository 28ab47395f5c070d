#pragma once
// The REST requests of print machines and the production report. Stateless; held by the
// session's printerRepoProvider. Failures are a GeneralError with an English message, except
// the report's, which is a ProductionReportException, and a printer list that is not one,
// which fails with its DecodeError.
#include "core/models/printer.h"
#include "data/production_report_details.h"
#include "enums/printer_status.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>
#include <vector>

namespace oz {

class PrinterRepo final
{
public:
    struct ActivePrinters {
        std::vector<Printer> activePrinters;
        int totalPrintersCount = 0; // the total the server counted along with the active ones
    };
    struct NewPrinter {
        std::optional<QString> location;
        QString name;
        QString nickname;
        std::optional<double> maxWidth;
        std::optional<double> printSpeed;
    };
    // Only the given fields are sent.
    struct PrinterChanges {
        std::optional<QString> location;
        std::optional<double> maxWidth;
        std::optional<QString> name;
        std::optional<QString> nickname;
        std::optional<double> printSpeed;
        std::optional<PrinterStatus> status;
    };

    // GET "/printers": the body must be a list of printers, whatever the status.
    [[nodiscard]] QCoro::Task<std::vector<Printer>> getPrinters() const;
    // GET "/printers/active": 200 only.
    [[nodiscard]] QCoro::Task<ActivePrinters> getActivePrinters() const;
    // POST "/printers": 201 only.
    [[nodiscard]] QCoro::Task<Printer> createPrinter(NewPrinter printer) const;
    // PUT "/printers/<id>": 200 only.
    [[nodiscard]] QCoro::Task<Printer> updatePrinter(QString id, PrinterChanges changes) const;
    // DELETE "/printers/<id>": 200 or 204.
    [[nodiscard]] QCoro::Task<> deletePrinter(QString id) const;
    // GET "/reports/production?for=<period>"; every failure is a ProductionReportException.
    [[nodiscard]] QCoro::Task<ProductionReportResponse> getProductionReport(ReportPeriod period) const;

    // The body of updatePrinter, exposed for its own tests of key order.
    [[nodiscard]] static tk::Json updateBody(const PrinterChanges &changes);
};

} // namespace oz
