/*
 * Turns a label widget into a PNG file in two stages: the label is drawn and encoded at once, then
 * the folder is awaited and the bytes are written. Failures on the way are thrown, and exportToJpg
 * turns them into a log line and an empty result, on which it stops before the sheet is closed or
 * the toast shown.
 */
#include "screens/materials/export_barcode_to_jpg.h"

#include "components/product_barcode.h"
#include "components/toast/app_toast.h"
#include "core/wire/date_time.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/channels/host_folders.h>
#include <toolkit/navigation/navigator.h>

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QPainter>
#include <QSaveFile>

#include <stdexcept>

namespace oz {

namespace {

QByteArray barcodePngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("the image could not be encoded");
    return bytes;
}

void writeBarcodeImage(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file until commit, so a short write or a failed commit
    // leaves no partial picture at the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(file.errorString().toStdString());
}

} // namespace

QImage barcodeImageOnWhite(ProductBarcode &label)
{
    // The label as drawn, with whatever it leaves transparent...
    QImage drawn(label.size() * kBarcodeImageScale, QImage::Format_ARGB32_Premultiplied);
    // At ratio 3 the painter works in the label's own units, so a 200 by 100 label fills all 600
    // by 300 pixels instead of the top left ninth.
    drawn.setDevicePixelRatio(kBarcodeImageScale);
    drawn.fill(Qt::transparent);
    label.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // ...over white, in an image that has no alpha at all.
    QImage onWhite(drawn.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    // Back to 1 so the copy is pixel for pixel; at 3 the label would land at a third of its size
    // in the corner.
    drawn.setDevicePixelRatio(1);
    QPainter(&onWhite).drawImage(0, 0, drawn);
    return onWhite;
}

namespace {

// The label's picture written into the pictures folder; answers where.
QCoro::Task<QString> writeBarcodeIntoPictures(QWidget *sheet, QPointer<ProductBarcode> label)
{
    if (!label)
        throw std::runtime_error("no barcode label to export");
    // Encoded before the wait below, because the label may be gone once the folder arrives; the
    // bytes no longer need it.
    const QByteArray png = barcodePngOf(barcodeImageOnWhite(*label));
    auto asking = tk::guarded(sheet, tk::host::picturesFolder());
    const QString folder = co_await asking;
    QString path = QDir(folder).filePath(QStringLiteral("barcode_%1.png").arg(DateTime::nowUtc().millisecondsSinceEpoch()));
    writeBarcodeImage(path, png);
    co_return path;
}

} // namespace

QCoro::Task<> exportToJpg(QWidget *sheet, QPointer<ProductBarcode> label)
{
    const tk::ErrorHandler logged = [](std::exception_ptr error) {
        qWarning().noquote() << "Error exporting barcode:" << tk::describeError(error);
    };
    auto writing = writeBarcodeIntoPictures(sheet, std::move(label));
    const std::optional<QString> path = co_await tk::guardedCall(std::move(writing), logged);
    if (!path)
        co_return;
    qInfo().noquote() << "Image saved:" << *path;
    if (tk::Navigator *navigator = tk::Navigator::of(sheet))
        navigator->popIfTop(sheet);
    AppToast::success(QStringLiteral("Barcode exported to gallery successfully"), {.subtitle = *path});
}

} // namespace oz
