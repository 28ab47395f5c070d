#pragma once
// Route argument of "/barcode/export": the barcode texts to export.
#include <QStringList>

namespace oz {

struct ExportBarcodesArgs {
    QStringList barcodes;

    friend bool operator==(const ExportBarcodesArgs &, const ExportBarcodesArgs &) = default;
};

} // namespace oz
