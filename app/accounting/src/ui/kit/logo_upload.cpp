/*
 * Turns the bytes of a chosen file into a logo within the size limits, and decodes stored logo
 * bytes for display. The type found from the leading bytes picks the decoder; a picture over
 * either limit is decoded a second time at a reduced size and encoded as PNG. The worker versions
 * run the same steps through QtConcurrent on bytes they own and hand the outcome to the awaiting
 * coroutine.
 */
#include "accounting/src/ui/kit/logo_upload.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <QBuffer>
#include <QCoro/QCoroFuture>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <variant>

namespace oz::accounting {
namespace {

// A null image means the decoding failed, so callers test for it. With scaledTo the reader
// delivers exactly that size without keeping the proportions; the caller has to work those out.
QImage decodeLogo(const QByteArray &bytes, const QString &mimeType, std::optional<QSize> scaledTo = std::nullopt)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, mimeType == QStringLiteral("image/png") ? "png" : "jpeg");
    if (scaledTo)
        reader.setScaledSize(*scaledTo);
    return reader.read();
}

QByteArray logoPng(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw AccountingException(kLogoUnreadable);
    return png;
}

// Never below 1, as the short side of a thin picture can round to 0: 4000 x 1 at scale 0.25 gives
// 1000 x 1.
int scaledSide(int side, double scale)
{
    return std::max(1, int(std::lround(side * scale)));
}

} // namespace

std::optional<QString> logoMimeOf(const QByteArray &bytes)
{
    if (bytes.size() > 8 && bytes.startsWith(QByteArray::fromHex("89504E47")))
        return QStringLiteral("image/png");
    if (bytes.size() > 3 && bytes.startsWith(QByteArray::fromHex("FFD8FF")))
        return QStringLiteral("image/jpeg");
    return std::nullopt;
}

LogoUpload prepareLogoUpload(const QByteArray &file)
{
    const std::optional<QString> mimeType = logoMimeOf(file);
    if (!mimeType)
        throw AccountingException(kLogoNotAnImage);
    const QImage image = decodeLogo(file, *mimeType);
    if (image.isNull())
        throw AccountingException(kLogoUnreadable);
    const QSize pixels = image.size();
    const int longer = std::max(pixels.width(), pixels.height());
    // A file within both limits passes through byte for byte, so a small JPEG stays a JPEG.
    if (longer <= kLogoLongestSide && file.size() <= kLogoFileLimit)
        return {file, *mimeType, pixels};
    // Capped at 1 so nothing is enlarged: 4000 x 3000 gives 0.25 and so 1000 x 750, while an 800 x
    // 600 file over 1 MB keeps its size and is only rewritten as PNG.
    const double scale = std::min(1.0, double(kLogoLongestSide) / longer);
    const QSize target(scaledSide(pixels.width(), scale), scaledSide(pixels.height(), scale));
    const QImage scaled = decodeLogo(file, *mimeType, target);
    if (scaled.isNull())
        throw AccountingException(kLogoUnreadable);
    QByteArray png = logoPng(scaled);
    // PNG is lossless, so a noisy picture can exceed the limit even at the reduced size; there is
    // no further reduction.
    if (png.size() > kLogoFileLimit)
        throw AccountingException(kLogoTooDetailed);
    return {std::move(png), QStringLiteral("image/png"), target};
}

QCoro::Task<LogoUpload> prepareLogoUploadOnWorker(QByteArray file)
{
    // A QFuture keeps only QException failures, so the failure's message comes back as a value.
    using Outcome = std::variant<LogoUpload, QString>;
    // Named, not a temporary of the co_await: GCC 12 destroys those twice.
    QFuture<Outcome> preparing = QtConcurrent::run([file = std::move(file)]() -> Outcome {
        try {
            return prepareLogoUpload(file);
        } catch (const AccountingException &failure) {
            return failure.message();
        }
    });
    const Outcome outcome = co_await preparing;
    if (const QString *failure = std::get_if<QString>(&outcome))
        throw AccountingException(*failure);
    co_return std::get<LogoUpload>(outcome);
}

QCoro::Task<QImage> logoImageOnWorker(QByteArray bytes)
{
    QFuture<QImage> decoding = QtConcurrent::run([bytes = std::move(bytes)] {
        const std::optional<QString> mimeType = logoMimeOf(bytes);
        // An unknown type gives the same null image as a failed decoding, which leaves the caller
        // one case to handle.
        return mimeType ? decodeLogo(bytes, *mimeType) : QImage();
    });
    QImage image = co_await decoding;
    co_return image;
}

} // namespace oz::accounting
