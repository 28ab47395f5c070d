/*
 * Turns a picture or a file into one of two signals. Both entry points start the same coroutine,
 * which loads and decodes on a worker and comes back to report codes or a reason for finding none.
 * The running flag is tested before the work starts and again when it ends, and once cleared it is
 * not set again.
 */
#include "screens/materials/barcode_scanner.h"

#include "screens/materials/budgeted_picture.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/channels/image_budget.h>

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace oz {

namespace {

// The defaults describe a picture that was read and held no code; each early return changes just
// the field that tells its case apart.
struct ScannedPicture {
    bool readable = true;
    bool tooLarge = false;
    std::vector<ScannedBarcode> barcodes;
};

// A path, when given, replaces the image. A file over the budget is reported as such before its
// null image could pass for an unreadable one.
ScannedPicture scanPicture(QImage image, const QString &path)
{
    if (!path.isEmpty()) {
        BudgetedPicture picture = BudgetedPicture::fromFile(path);
        if (picture.overBudget)
            return {.tooLarge = true};
        image = std::move(picture.image);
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
    // Several pictures can be in the works at once. If the first to finish holds a code and its
    // receiver calls stop(), the others end here unreported.
    if (!m_running)
        co_return;
    // The limits are shown in whole units, rounded down: 2,500,000 pixels would read as 2 million.
    if (picture.tooLarge)
        emit nothingFound(QStringLiteral("This image is too large to read: pictures of up to %1 million pixels and %2 MB are read")
                              .arg(tk::ImageBudget::kMaxPixels / 1'000'000)
                              .arg(tk::ImageBudget::kMaxFileBytes / (1024 * 1024)));
    else if (!picture.readable)
        emit nothingFound(QStringLiteral("This file could not be read as an image"));
    else if (picture.barcodes.empty())
        emit nothingFound(QStringLiteral("No barcode found in this image"));
    else
        emit detected(picture.barcodes);
}

} // namespace oz
