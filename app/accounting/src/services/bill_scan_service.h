#pragma once
// Sends the pages of a supplier's bill to the server to be read, or has the server relay them
// and its reading to this user's computers (a phone's scan), and rebuilds a relayed reading.
// The server may take minutes over a scan: each request waits up to BooksApi::kScanBillLimit.
#include "accounting/src/domain/bill_scan.h"
#include "accounting/src/domain/scan_upload.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>

#include <vector>

namespace oz::accounting {

class BooksApi;

// A scan relayed to the user's computers.
struct SentScan {
    qint64 delivered = 0; // computers that received it; 0: none was listening
    BillScan scan;

    friend bool operator==(const SentScan &, const SentScan &) = default;
};

class BillScanService final
{
public:
    explicit BillScanService(BooksApi &api) : m_api(api) {}

    [[nodiscard]] QCoro::Task<BillScan> scan(std::vector<ScanUpload> uploads) const;
    // Reads the pages and relays pages and reading to the computers signed in as this user.
    [[nodiscard]] QCoro::Task<SentScan> scanAndSend(std::vector<ScanUpload> uploads) const;

    // The reading of a payload of BooksApi::relayedScans(). Throws DecodeError on a payload of
    // another shape, bad Base64 included.
    [[nodiscard]] static BillScan fromRelay(const tk::Json &payload);

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
