// The PDF theme: read once per process, and usable without its Arabic fallback.
#include "accounting/src/ui/pdf/document_pdf.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_pdf.h"
#include "core/assets/app_assets.h"
#include "document_samples.h"
#include "poppler_tools.h"
#include "tests/support/console_capture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace oz::accounting {
namespace {

using namespace test;

TEST(PdfTheme, TwoPdfsReadTheFontAssetsOnce)
{
    // This first build makes sure the theme has been loaded before the faces are moved away.
    // Without it, the second build might be the one that needs the files.
    EXPECT_FALSE(buildDocumentPdf(pageOf(invoiceBundle())).isEmpty());
    // With the faces gone from the assets, a second document is made all the same: it reads
    // none of them again.
    const QDir fonts(AppAssets::file(QStringLiteral("assets/fonts")));
    const QStringList faces = {QStringLiteral("PlusJakartaSans-Medium.ttf"), QStringLiteral("PlusJakartaSans-SemiBold.ttf")};
    // Renaming rather than deleting lets the faces be put back afterwards.
    for (const QString &face : faces)
        ASSERT_TRUE(QFile::rename(fonts.filePath(face), fonts.filePath(face + QStringLiteral(".aside"))));
    QByteArray second;
    // A throw is recorded without ending the test, so the loop below still gives the faces their
    // names back for the tests that follow.
    EXPECT_NO_THROW(second = buildDocumentPdf(pageOf(invoiceBundle(DocumentKind::bill))));
    for (const QString &face : faces)
        QFile::rename(fonts.filePath(face + QStringLiteral(".aside")), fonts.filePath(face));
    // Checked only after the faces are back. If the build threw, `second` is still empty and the
    // poppler tool fails on it.
    EXPECT_EQ(pdfInfo(second, QStringLiteral("Pages")), "1");
}

TEST(PdfTheme, WithoutTheArabicFontOneLineIsLoggedAndThePdfIsStillMade)
{
    // The theme is loaded directly from an altered list of files, so the theme that other
    // documents in this process use plays no part.
    PdfFontFiles files = PdfFontFiles::shipped();
    files.arabic.clear();
    oz::test::ConsoleCapture console;
    const PdfTheme theme = loadPdfTheme(files);
    EXPECT_EQ(console.linesStartingWith(QStringLiteral("Arabic PDF font unavailable: ")).size(), 1) << qPrintable(console.lines().join('\n'));
    EXPECT_TRUE(theme.fallbacks().isEmpty());
    // Layout and printing get the same theme, as the text is measured and drawn with its faces.
    const QByteArray pdf = printPdf(pageOf(invoiceBundle()).layOut(theme), theme);
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), "1");
    // pdffonts gives one line per font, so this expects two fonts of the family in the PDF.
    EXPECT_EQ(pdfFonts(pdf).filter(QStringLiteral("PlusJakartaSans")).size(), 2);

    // An empty path and a path where no file exists have to end alike: one logged line, no
    // fallback and no exception.
    files.arabic = QStringLiteral("/nowhere/NotoSansArabic-Regular.ttf");
    // A capture of its own keeps the line logged by the first load out of this count.
    oz::test::ConsoleCapture missing;
    EXPECT_TRUE(loadPdfTheme(files).fallbacks().isEmpty());
    EXPECT_EQ(missing.linesStartingWith(QStringLiteral("Arabic PDF font unavailable: ")).size(), 1);
}

TEST(PdfTheme, AnUnreadableFaceFailsTheLoad)
{
    // The bold face has no substitute, so its loss throws, whereas a lost Arabic font is only
    // logged.
    PdfFontFiles files = PdfFontFiles::shipped();
    files.bold = QStringLiteral("/nowhere/PlusJakartaSans-SemiBold.ttf");
    EXPECT_THROW((void)loadPdfTheme(files), std::runtime_error);
}

} // namespace
} // namespace oz::accounting
