// The barcode scanner's pictures from files: one over the image budget, by its file size or by
// the picture its header states, is refused before it is decoded, with a reason the page shows.
#include "screens/materials/barcode_scanner.h"

#include "tests/support/image_bomb.h"
#include "tests/support/wait_for.h"

#include <toolkit/channels/image_budget.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace oz {
namespace {

// Compared as a whole string, so a change to the wording or limits in the scanner's message must
// be made here too.
const QString kTooLarge = QStringLiteral("This image is too large to read: pictures of up to 40 million pixels and 50 MB are read");

// Scans one file and returns the reason given for finding nothing. A detected barcode also ends
// the wait and gives an empty result; if neither signal comes within 10 seconds, the wait itself
// fails the test.
std::optional<QString> reasonForNothingIn(const QString &path)
{
    BarcodeScanner scanner;
    std::optional<QString> reason;
    bool detected = false;
    QObject::connect(&scanner, &BarcodeScanner::nothingFound, [&reason](const QString &said) { reason = said; });
    QObject::connect(&scanner, &BarcodeScanner::detected, [&detected] { detected = true; });
    scanner.scanFile(path);
    EXPECT_TRUE(oz::test::waitUntil([&] { return reason.has_value() || detected; }, 10000));
    return reason;
}

TEST(BarcodeScanner, APictureOverTheImageBudgetIsRefusedUndecoded)
{
    QTemporaryDir folder;
    struct Case {
        const char *name;
        std::function<void(const QString &)> write;
    };
    // The smallest bomb is just over the limit: 6325 × 6325 = 40,005,625 pixels, while 6324
    // squared would still be under 40 million.
    const Case cases[] = {
        {"png_of_30000_by_30000", [](const QString &path) { oz::test::writePngBomb(path, 30000, 30000, false); }},
        {"tiff_of_40000_by_40000", [](const QString &path) { oz::test::writeTiffBomb(path, 40000, 40000, false); }},
        {"png_just_past_the_pixels", [](const QString &path) { oz::test::writePngBomb(path, 6325, 6325, false); }},
        {"file_past_the_size_limit",
         [](const QString &path) {
             // An 8 × 8 picture is far inside the pixel limit, so only the file's size can cause
             // the refusal.
             QImage small(8, 8, QImage::Format_Grayscale8);
             small.fill(0);
             // The format is named because the .img suffix gives QImage nothing to choose a writer
             // by.
             small.save(path, "PNG");
             QFile file(path);
             file.resize(tk::ImageBudget::kMaxFileBytes + 1); // sparse: the limit is checked on the size
         }},
    };
    for (const Case &sample : cases) {
        SCOPED_TRACE(sample.name);
        const QString path = folder.filePath(QString::fromLatin1(sample.name) + QStringLiteral(".img"));
        sample.write(path);
        EXPECT_EQ(reasonForNothingIn(path), kTooLarge);
    }
}

TEST(BarcodeScanner, APictureWithinTheBudgetIsStillRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("blank.png"));
    QImage blank(6000, 6000, QImage::Format_Grayscale8); // 36 million pixels
    blank.fill(255);
    ASSERT_TRUE(blank.save(path, "PNG"));
    // This other reason shows that the picture got past the budget. Even uncompressed, its 36
    // million one-byte pixels stay below 50 MB.
    EXPECT_EQ(reasonForNothingIn(path), QStringLiteral("No barcode found in this image"));
}

} // namespace
} // namespace oz
