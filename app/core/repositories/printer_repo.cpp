/*
 * Manages print machines and fetches the production report over REST. Each printer method sends
 * its request, checks the status where it matters and decodes the body with one of the small
 * functions at the top. The report takes two layers: requestReport sends, checks and decodes, and
 * getProductionReport wraps it so that every failure leaves as a ProductionReportException. The
 * JSON bodies for creating and updating are built with JsonWriter, whose call order sets the order
 * of the keys.
 */
#include "core/repositories/printer_repo.h"

#include "core/api/api_client.h"
#include "core/api/path_segment.h"
#include "core/api/reply_decoding.h"
#include "core/api/api_requests.h"
#include "core/repositories/general_error.h"
#include "core/repositories/production_report_exception.h"
#include "core/repositories/reply_text.h"
#include "core/wire/decode_list_of.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/wire/record_rules.h"

#include <QDebug>

namespace oz {
namespace {

const QString kPrintersPath = QStringLiteral("/printers");

QString printerPath(const QString &id)
{
    // The id is encoded, so "a/b" gives "/printers/a%2Fb" and still names one printer.
    return kPrintersPath + QLatin1Char('/') + pathSegment(id);
}

std::vector<Printer> printersOf(const tk::JsonNode &json)
{
    return decodeListOf(json, "Printer list", &Printer::fromJson);
}

// Expects an object holding both keys, not a bare list as getPrinters does. The total is taken
// from the server and is not compared with the length of the list.
PrinterRepo::ActivePrinters activePrintersOf(const tk::JsonNode &json)
{
    const JsonReader r(json, "Active printers");
    return {.activePrinters = r.list("activePrinters", &Printer::fromJson),
            .totalPrintersCount = int(r.required<TruncatedInteger>("totalPrintersCount").value)};
}

Printer printerOf(const tk::JsonNode &json)
{
    return Printer::fromJson(json);
}

// Chooses the text shown for a failed report. Only a 400 can carry the server's own words; 401,
// 500 and the rest get fixed texts. The status is kept in each case, so a 503 gives "Unexpected
// error occurred" with status 503.
ProductionReportException reportFailure(const HttpResponse &response)
{
    switch (response.statusCode) {
    case 400:
        return {messageOfBody(QString::fromUtf8(response.body), QStringLiteral("Bad request")), 400};
    case 401:
        return {QStringLiteral("Unauthorized. Please login again."), 401};
    case 500:
        return {QStringLiteral("Server error. Please try again later."), 500};
    default:
        return {QStringLiteral("Unexpected error occurred"), response.statusCode};
    }
}

// Throws a ProductionReportException for a refused status, but lets request and decoding errors
// through in their own types; getProductionReport converts those.
QCoro::Task<ProductionReportResponse> requestReport(ReportPeriod period)
{
    auto request = apiGet(QStringLiteral("/reports/production?for=") + nameText(period));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        throw reportFailure(response);
    auto decoding = decodeReply(response.body, "Production report", &ProductionReportResponse::fromJson);
    co_return co_await decoding;
}

} // namespace

QCoro::Task<std::vector<Printer>> PrinterRepo::getPrinters() const
{
    auto request = apiGet(kPrintersPath);
    const HttpResponse response = co_await request;
    // There is no status check before this, so an error reply such as {"message": "..."} fails in
    // printersOf for not being a list, and the status is lost to the caller.
    auto decoding = decodeReply(response.body, "Printer list", &printersOf);
    co_return co_await decoding;
}

QCoro::Task<PrinterRepo::ActivePrinters> PrinterRepo::getActivePrinters() const
{
    auto request = apiGet(kPrintersPath + QStringLiteral("/active"));
    const HttpResponse response = co_await request;
    // The whole body goes into the message, whatever its format.
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to fetch active printers: ") + QString::fromUtf8(response.body));
    auto decoding = decodeReply(response.body, "Active printers", &activePrintersOf);
    co_return co_await decoding;
}

QCoro::Task<Printer> PrinterRepo::createPrinter(NewPrinter printer) const
{
    tk::Json body = JsonWriter()
                        .add("name", printer.name)
                        .add("nickname", printer.nickname)
                        .add("location", printer.location)
                        .add("maxWidth", printer.maxWidth)
                        .add("printSpeed", printer.printSpeed)
                        .take();
    auto request = apiPost(kPrintersPath, std::move(body));
    const HttpResponse response = co_await request;
    // Logged before the status check so that refusals are recorded too. The error thrown below
    // carries neither the status nor the body, which makes this line the only trace of them.
    qInfo().noquote() << "create printer endpoint- status code: " + QString::number(response.statusCode) + ", body: "
                             + QString::fromUtf8(response.body);
    if (response.statusCode != 201)
        throw GeneralError(QStringLiteral("Failed to create printer"));
    auto decoding = decodeReply(response.body, "Printer", &printerOf);
    co_return co_await decoding;
}

// Leaves out each field that is not set, so a change of nickname to "B2" alone gives
// {"nickname":"B2"}. Keep the order of the calls: the tests look at the order of the keys. The
// status is turned into its name first, and only when there is one.
tk::Json PrinterRepo::updateBody(const PrinterChanges &changes)
{
    return JsonWriter()
        .addUnlessNone("name", changes.name)
        .addUnlessNone("nickname", changes.nickname)
        .addUnlessNone("location", changes.location)
        .addUnlessNone("status", changes.status ? std::optional(nameText(*changes.status)) : std::nullopt)
        .addUnlessNone("maxWidth", changes.maxWidth)
        .addUnlessNone("printSpeed", changes.printSpeed)
        .take();
}

QCoro::Task<Printer> PrinterRepo::updatePrinter(QString id, PrinterChanges changes) const
{
    auto request = apiPut(printerPath(id), updateBody(changes));
    const HttpResponse response = co_await request;
    if (response.statusCode != 200)
        throw GeneralError(QStringLiteral("Failed to update printer (%1)").arg(response.statusCode));
    auto decoding = decodeReply(response.body, "Printer", &printerOf);
    co_return co_await decoding;
}

QCoro::Task<> PrinterRepo::deletePrinter(QString id) const
{
    auto request = apiDelete(printerPath(id));
    const HttpResponse response = co_await request;
    // The body is never read, so an empty 204 is as good as a 200.
    if (response.statusCode != 200 && response.statusCode != 204)
        throw GeneralError(QStringLiteral("Failed to delete printer (%1)").arg(response.statusCode));
}

QCoro::Task<ProductionReportResponse> PrinterRepo::getProductionReport(ReportPeriod period) const
{
    try {
        auto report = requestReport(period);
        // Awaited inside the try, since a failure of requestReport is thrown at this point;
        // returning the task unawaited would bypass the handlers.
        co_return co_await report;
    } catch (const ProductionReportException &) {
        // This handler must come before the general one. ProductionReportException is itself a
        // std::exception and would otherwise be wrapped a second time, with its status replaced by
        // 0.
        throw;
    } catch (const std::exception &error) {
        // Status 0 marks a failure that no HTTP status explains, such as a reply that could not be
        // decoded.
        throw ProductionReportException(QStringLiteral("Failed to fetch production report: ") + QString::fromUtf8(error.what()), 0);
    }
}

} // namespace oz
