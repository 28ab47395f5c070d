#include "screens/materials/barcode_scanner.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <QImageReader>

namespace oz {

namespace {

struct ScannedPicture {
    bool readable = true;
    std::vector<ScannedBarcode> barcodes;
};

ScannedPicture scanPicture(QImage image, const QString &path)
{
    if (!path.isEmpty()) {
        QImageReader reader(path);
        reader.setAutoTransform(true);
        image = reader.read();
    }
    if (image.isNull())
        return {.readable = false};
    return {.barcodes = readBarcodes(image)};
}

QCoro::Task<ScannedPicture> scanPictureOnWorker(QImage image, QString path)
{
    QFuture<ScannedPicture> reading = QtConcurrent::run([image = std::move(image), path = std::move(path)] {
        return scanPicture(image, path);
    });
    co_return co_await reading;
}

} // namespace

BarcodeScanner::BarcodeScanner(QObject *parent)
    : QObject(parent)
{
}

QStringList BarcodeScanner::imageExtensions()
{
    return {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"), QStringLiteral("gif"),
            QStringLiteral("webp"), QStringLiteral("tif"), QStringLiteral("tiff")};
}

void BarcodeScanner::stop()
{
    m_running = false;
}

void BarcodeScanner::scanImage(QImage image)
{
    if (m_running)
        tk::launch(this, read(std::move(image), {}));
}

void BarcodeScanner::scanFile(QString path)
{
    if (m_running)
        tk::launch(this, read({}, std::move(path)));
}

QCoro::Task<> BarcodeScanner::read(QImage image, QString path)
{
    auto awaited = tk::guarded(this, scanPictureOnWorker(std::move(image), std::move(path)));
    const ScannedPicture picture = co_await awaited;
    if (!m_running)
        co_return;
    if (!picture.readable)
        emit nothingFound(QStringLiteral("This file could not be read as an image"));
    else if (picture.barcodes.empty())
        emit nothingFound(QStringLiteral("No barcode found in this image"));
    else
        emit detected(picture.barcodes);
}

} // namespace oz
