// Handing a PDF over for printing: the file in "ozmira-print", its name, and the printing
// channel's answer.
#include "accounting/src/ui/pdf/print_or_preview_pdf.h"
#include "tests/support/fake_host.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::accounting {
namespace {

// A file that cannot be opened reads as empty, so a comparison with the expected bytes fails
// instead of throwing.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PrintFileName, ReplacesWhatAFileNameCannotHoldAndEndsInPdfOnce)
{
    // Each forbidden character becomes one hyphen, so "INV/25:1" turns into "INV-25-1.pdf". An
    // ending already there is recognised in any case and kept as written: "A.PDF" stays "A.PDF"
    // and does not become "A.PDF.pdf".
    const struct {
        const char *name;
        const char *file;
    } cases[] = {
        {"INV/25:1", "INV-25-1.pdf"},     {"a\\b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h.pdf"},
        {"A.PDF", "A.PDF"},               {"draft.pdf", "draft.pdf"},
        {"Quote 7.Pdf", "Quote 7.Pdf"},   {"INV-1", "INV-1.pdf"},
    };
    for (const auto &sample : cases)
        EXPECT_EQ(printFileName(QString::fromLatin1(sample.name)), QString::fromLatin1(sample.file)) << sample.name;
}

TEST(PrintOrPreviewPdf, WritesTheFileIntoTheFolderAndGivesThePrintingChannelItsPath)
{
    oz::test::FakeHost host;
    const QString folder = QDir(host.temporaryPath()).filePath(QStringLiteral("ozmira-print"));
    // The folder must not exist yet, so that the call below is shown to create it.
    ASSERT_FALSE(QDir(folder).exists());
    oz::test::waitForTask(printOrPreviewPdf("%PDF-first", QStringLiteral("INV/25:1")));
    const QString path = QDir(folder).filePath(QStringLiteral("INV-25-1.pdf"));
    // Comparing the whole list also proves that the channel was called exactly once.
    EXPECT_EQ(host.previewedPdfs(), QStringList{path});
    EXPECT_EQ(contentOf(path), "%PDF-first");

    // The same name again replaces the earlier file.
    oz::test::waitForTask(printOrPreviewPdf("%PDF-second", QStringLiteral("INV/25:1")));
    EXPECT_EQ(contentOf(path), "%PDF-second");
    // This name needs no change, and the folder exists by now, so the call also covers printing
    // into a folder that is already there.
    oz::test::waitForTask(printOrPreviewPdf("%PDF-third", QStringLiteral("A.PDF")));
    EXPECT_EQ(host.previewedPdfs().last(), QDir(folder).filePath(QStringLiteral("A.PDF")));
}

TEST(PrintOrPreviewPdf, APrintingFailureSaysThePdfCouldNotBeOpened)
{
    oz::test::FakeHost host;
    // Set before the call, so that the host refuses the file after it has been written and handed
    // over.
    host.setPrintingFailure(QStringLiteral("document.pdf: the file is not a PDF"));
    try {
        oz::test::waitForTask(printOrPreviewPdf("not a pdf", QStringLiteral("INV-9")));
        // Reached only if the task ends without throwing, which would mean that the user never
        // hears of the failure.
        FAIL() << "the failure was not passed on";
    } catch (const std::runtime_error &error) {
        // The host's own reason is kept and follows the general sentence, so the whole text is
        // compared.
        EXPECT_STREQ(error.what(), "Couldn't open the PDF for printing: document.pdf: the file is not a PDF");
    }
}

TEST(PrintOrPreviewPdf, AFolderThatCannotBeMadeFailsWithTheReason)
{
    oz::test::FakeHost host;
    // A file where the folder should be.
    QFile blocker(QDir(host.temporaryPath()).filePath(QStringLiteral("ozmira-print")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(oz::test::waitForTask(printOrPreviewPdf("%PDF", QStringLiteral("INV-1"))), std::runtime_error);
    // The failure has to come before the handover, so the channel must not have been given a path.
    EXPECT_TRUE(host.previewedPdfs().isEmpty());
}

} // namespace
} // namespace oz::accounting
