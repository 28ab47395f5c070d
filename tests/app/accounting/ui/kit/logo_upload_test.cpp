/*
 * Checks how a logo file is prepared for upload and how stored bytes are turned back into an
 * image, both awaited from a worker. The inputs are encoded in memory by the helpers: flat colour
 * where the file should be small, noise where it should stay large. Refusals arrive as
 * AccountingException, which failureOf turns into the message to compare.
 */
#include "accounting/src/data/remote/accounting_exception.h"
#include "accounting/src/ui/kit/logo_upload.h"
#include "tests/support/wait_for.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// A quality of -1 leaves the choice to Qt's default for the format.
QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return bytes;
}

QImage flatImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0x25, 0x63, 0xEB));
    return image;
}

// Coloured noise: nothing an encoder can squeeze.
QImage noisyImage(int width, int height)
{
    // The fixed seed gives the same picture on each run, so the encoded sizes do not vary between
    // runs.
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    return image;
}

// Returns an empty text when the file is accepted, so an expected refusal that does not come fails
// the comparison.
QString failureOf(const QByteArray &file)
{
    try {
        (void)oz::test::waitForTask(prepareLogoUploadOnWorker(file));
    } catch (const AccountingException &failure) {
        return failure.message();
    }
    return {};
}

TEST(LogoUpload, AWideImageIsScaledToAThousandPixelsAndWrittenAsPng)
{
    const LogoUpload upload = oz::test::waitForTask(prepareLogoUploadOnWorker(encoded(flatImage(1200, 400), "png")));
    EXPECT_EQ(upload.mimeType, "image/png");
    // The width shrinks from 1200 to 1000 and the height by the same ratio, 400 × 1000 / 1200 =
    // 333.3, cut to 333.
    EXPECT_EQ(upload.pixels, QSize(1000, 333));
    EXPECT_EQ(QImage::fromData(upload.bytes, "png").size(), QSize(1000, 333));
}

TEST(LogoUpload, ASmallJpegGoesAsItCame)
{
    const QByteArray jpeg = encoded(flatImage(500, 500), "jpeg");
    const LogoUpload upload = oz::test::waitForTask(prepareLogoUploadOnWorker(jpeg));
    EXPECT_EQ(upload.mimeType, "image/jpeg");
    // Equal bytes, not just equal pixels, prove that the file was not encoded a second time.
    EXPECT_EQ(upload.bytes, jpeg);
    EXPECT_EQ(upload.pixels, QSize(500, 500));
}

TEST(LogoUpload, FilesThatAreNoUsableLogoAreRefusedWithASentence)
{
    const QByteArray png = encoded(flatImage(300, 100), "png");
    // The lengths are given because the data holds zero bytes, at which a plain C string would
    // end.
    EXPECT_EQ(failureOf(QByteArray("GIF89a\x01\x00\x01\x00\x00\x00\x00", 13)), kLogoNotAnImage);
    EXPECT_EQ(failureOf(QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16)), kLogoNotAnImage);
    // The first 24 bytes hold the PNG signature and the width and height, so the file is
    // recognised as an image but has no pixels to decode. That is why its message differs from the
    // others.
    EXPECT_EQ(failureOf(png.left(24)), kLogoUnreadable);
    EXPECT_EQ(failureOf(QByteArray()), kLogoNotAnImage);
}

TEST(LogoUpload, APhotoThatStaysAboveOneMegabyteAsPngIsTooDetailed)
{
    // At 900 pixels a side the picture is under the 1000 pixel bound, so scaling does not make it
    // smaller, and noise hardly compresses as PNG.
    const QByteArray photo = encoded(noisyImage(900, 900), "jpeg", 100);
    ASSERT_GT(photo.size(), kLogoFileLimit);
    EXPECT_EQ(failureOf(photo), kLogoTooDetailed);
}

TEST(LogoUpload, StoredBytesDecodeForTheirRatioOrNotAtAll)
{
    EXPECT_EQ(oz::test::waitForTask(logoImageOnWorker(encoded(flatImage(40, 20), "png"))).size(), QSize(40, 20));
    // Undecodable stored bytes give a null image and no exception, unlike the upload path.
    EXPECT_TRUE(oz::test::waitForTask(logoImageOnWorker(QByteArray("not an image"))).isNull());
}

} // namespace
} // namespace oz::accounting
