#pragma once
// The result the barcode scan page closes with when a scanned item's stock entry was
// completed; it closes with nothing when cancelled.
namespace oz {

struct BarcodeScanResponse {
    friend bool operator==(const BarcodeScanResponse &, const BarcodeScanResponse &) = default;
};

} // namespace oz
