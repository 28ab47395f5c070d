/*
 * Checks how a file on disk becomes a scan upload and how a scan check points at a bill line. The
 * type follows from the file name, and a file of another type, one that is too large or one that
 * can't be read is refused with an AccountingException that names it. The line index is parsed out
 * of the check's field text.
 */
#include "accounting/src/domain/bill_scan.h"

#include "accounting/src/data/remote/accounting_exception.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace oz::accounting {
namespace {

// The text after the last dot decides, so "x.png.txt" has no type. A name without a dot counts as
// its own extension, which is why "pdf" is accepted.
TEST(ScanUploadMimeType, FollowsTheLastExtensionInAnyCase)
{
    const std::vector<std::pair<const char *, std::optional<QString>>> cases = {
        {"x.PDF", "application/pdf"}, {"x.jpeg", "image/jpeg"},    {"x.JPG", "image/jpeg"},
        {"a.b.png", "image/png"},     {"scan.webp", "image/webp"}, {"x.heic", std::nullopt},
        {"pdf", "application/pdf"},   {"x.png.txt", std::nullopt}, {"x.", std::nullopt},
    };
    for (const auto &[name, mimeType] : cases)
        EXPECT_EQ(ScanUpload::mimeTypeFor(name), mimeType) << name;
}

// A minus sign is read but a plus sign or a blank is not. As "line:-1" gives -1, a present index
// is not necessarily a valid position.
TEST(ScanCheckLineIndex, ReadsOnlyAWholeNumberAfterTheLinePrefix)
{
    const std::vector<std::pair<const char *, std::optional<int>>> cases = {
        {"line:3", 3},
        {"line:0", 0},
        {"line:abc", std::nullopt},
        {"line:", std::nullopt},
        {"line:3a", std::nullopt},
        {"line: 3", std::nullopt},
        {"line:+3", std::nullopt},
        {"line:-1", -1},
        {"total", std::nullopt},
        {"Line:3", std::nullopt},
    };
    for (const auto &[field, index] : cases)
        EXPECT_EQ((ScanCheck{.field = field, .level = ScanCheckLevel::info}.lineIndex()), index) << field;
}

TEST(ScanUploadFromFile, RefusesOtherTypesLargeFilesAndMissingOnes)
{
    QTemporaryDir folder;
    // Resizing makes a file of the wanted length without content, and it reads back as zero bytes.
    // The file is closed when the lambda returns, before the upload reads it.
    const auto write = [&](const char *name, qint64 size) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return file.fileName();
    };
    const QString page = write("page.JPG", 3);
    // The limit itself is allowed; the refusals below use one byte more.
    const QString largest = write("largest.pdf", ScanUpload::kMaxFileBytes);

    const ScanUpload upload = ScanUpload::fromFile(page);
    EXPECT_EQ(upload, (ScanUpload{.name = "page.JPG", .mimeType = "image/jpeg", .data = QByteArray(3, '\0')}));
    EXPECT_EQ(ScanUpload::fromFile(largest).data.size(), ScanUpload::kMaxFileBytes);

    // The messages carry the bare file name, not the folder. "gone.png" is never created, so its
    // type passes and the reading fails.
    const std::vector<std::pair<QString, QString>> refusals = {
        {write("photo.heic", 3), "photo.heic is not a PDF or image."},
        {write("huge.pdf", ScanUpload::kMaxFileBytes + 1), "huge.pdf is larger than 20 MB and can't be scanned."},
        {folder.filePath("gone.png"), "gone.png couldn't be read."},
    };
    for (const auto &[path, message] : refusals) {
        try {
            (void)ScanUpload::fromFile(path);
            ADD_FAILURE() << "no refusal for " << path.toStdString();
        } catch (const AccountingException &error) {
            EXPECT_EQ(error.message(), message);
        }
    }
}

} // namespace
} // namespace oz::accounting
