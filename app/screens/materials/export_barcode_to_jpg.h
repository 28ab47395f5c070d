#pragma once
// Saves the label a sheet shows as an image: the label drawn at three times its size on white
// (no transparent pixel) as a PNG named "barcode_" and the time in milliseconds, in the user's
// pictures folder. This platform has no photo gallery and no storage permission to ask for, so
// the folder stands for the gallery and the permission counts as granted. On success it closes
// the sheet and says where the image went; on a failure (no label, the folder or the write) it
// writes "Error exporting barcode: " and the error to the console and the sheet stays.
#include <QCoro/QCoroTask>

#include <QImage>
#include <QPointer>

class QWidget;

namespace oz {

class ProductBarcode;

inline constexpr int kBarcodeImageScale = 3;

// The label at three times its size, painted over white.
[[nodiscard]] QImage barcodeImageOnWhite(ProductBarcode &label);
[[nodiscard]] QCoro::Task<> exportToJpg(QWidget *sheet, QPointer<ProductBarcode> label);

} // namespace oz
