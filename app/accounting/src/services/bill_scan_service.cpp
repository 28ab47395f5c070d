/*
 * Sends bill pages as Base64 inside JSON and joins the server's reading with the page bytes into a
 * BillScan. scan() and scanAndSend() reuse the caller's own uploads for that, while fromRelay()
 * takes the pages from the payload.
 */
#include "accounting/src/services/bill_scan_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"

namespace oz::accounting {
namespace {

// A scan read here needs no names; a relayed one carries them to the computers it reaches.
tk::Json fileList(const std::vector<ScanUpload> &uploads, bool withNames)
{
    tk::Json files = tk::Json::array();
    for (const ScanUpload &upload : uploads) {
        tk::Json file = tk::Json::object();
        if (withNames)
            file["name"] = upload.name.toStdString();
        file["mimeType"] = upload.mimeType.toStdString();
        file["data"] = upload.data.toBase64().toStdString();
        files.push_back(std::move(file));
    }
    return files;
}

ScanUpload relayedUploadOf(const tk::JsonNode &json)
{
    const JsonReader reader(json, "ScanUpload");
    // Only the name has a fallback; the type and the bytes must be there.
    return {
        .name = reader.defaulted<QString>("name", QStringLiteral("Page")),
        .mimeType = reader.required<QString>("mimeType"),
        .data = base64Bytes(reader, "data"),
    };
}

} // namespace

QCoro::Task<BillScan> BillScanService::scan(std::vector<ScanUpload> uploads) const
{
    // Built before uploads is moved into the decoder below; the other way round the list would be
    // empty.
    const tk::Json files = fileList(uploads, false);
    // The decoder moves the pages out, hence mutable, and so it can serve one reply only.
    auto scanning = m_api.scanBill(files, false, [uploads = std::move(uploads)](const tk::Json &result) mutable {
        return BillScan::fromJson(result, std::move(uploads));
    });
    co_return co_await scanning;
}

QCoro::Task<SentScan> BillScanService::scanAndSend(std::vector<ScanUpload> uploads) const
{
    const tk::Json files = fileList(uploads, true);
    auto scanning = m_api.scanBill(files, true, [uploads = std::move(uploads)](const tk::Json &body) mutable {
        const JsonReader reader(body, "SentScan");
        // A reply without the count reads as 0, the same as no computer listening.
        const qint64 delivered = wholeNumberOr(reader, "delivered", 0);
        // Here the reading is nested under "result" beside the count, whereas scan() decodes the
        // whole reply as the reading.
        return SentScan{
            .delivered = delivered,
            .scan = reader.decodeWith("result", [&uploads](const tk::Json &result) {
                return BillScan::fromJson(result, std::move(uploads));
            }),
        };
    });
    co_return co_await scanning;
}

BillScan BillScanService::fromRelay(const tk::Json &payload)
{
    const JsonReader reader(payload, "relayed scan");
    // A payload without files still gives a reading, just with no pages.
    std::vector<ScanUpload> pages = reader.optionalList("files", &relayedUploadOf);
    return reader.decodeWith("result",
                             [&pages](const tk::Json &result) { return BillScan::fromJson(result, std::move(pages)); });
}

} // namespace oz::accounting
