// The preview window's printing: the pages of the chosen range, each drawn on its own sheet.
#include "runner/print_preview/pdf_preview_window.h"

#include "tests/runner/print_preview/sample_pdf.h"

#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Loads the file back to count its pages. The answer is -1 when it cannot be loaded, so a broken
// file differs from an empty document.
int pagesIn(const QString &path)
{
    QPdfDocument document;
    return document.load(path) == QPdfDocument::Error::None ? document.pageCount() : -1;
}

TEST(PdfPreviewWindow, PrintsEveryPageOrTheChosenRange)
{
    QTemporaryDir folder;
    PdfPreviewWindow window(oz::test::writeSamplePdf(folder.filePath(QStringLiteral("three.pdf")), 3));
    EXPECT_EQ(window.pageCount(), 3);
    // QPrinter takes 0 to 0 as no range set, so all 3 pages come out. The range 2 to 3 includes
    // both ends and gives 2.
    for (const auto &[from, to, expected] : {std::tuple{0, 0, 3}, std::tuple{2, 3, 2}}) {
        SCOPED_TRACE(from);
        const QString output = folder.filePath(QStringLiteral("printed-%1.pdf").arg(from));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        printer.setFromTo(from, to);
        ASSERT_TRUE(window.printTo(printer));
        EXPECT_EQ(pagesIn(output), expected);
    }
}

TEST(PdfPreviewWindow, RefusesAFileThatIsNoPdf)
{
    // Nothing is written into the folder, so the constructor gets a path with no file behind it.
    QTemporaryDir folder;
    EXPECT_THROW(PdfPreviewWindow(folder.filePath(QStringLiteral("missing.pdf"))), std::runtime_error);
}

} // namespace
