// The paper of a document on screen: the same runs as its PDF, the tax-number reminder above
// it, and how it looks in both palettes.
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/pdf/document_paper.h"
#include "accounting/src/ui/pdf/document_pdf.h"
#include "accounting/src/ui/pdf/paper_sheets.h"
#include "document_samples.h"
#include "poppler_tools.h"
#include "tests/app/accounting/ui/pdf/print_texts.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using namespace test;

// Holds the on-screen paper against the PDF built from the same document page, sample by sample.
// The shared samples pass through a paper widget on one side and the PDF builder on the other, and
// both results are cut into words at any whitespace, so that it does not matter how either side
// divides its text into runs. Further tests cover the reminder banner, the sheets' proportions and
// pictures in the light and dark palettes. The helper window takes ownership of the paper it
// shows.
QStringList wordsOf(const std::vector<QString> &runs)
{
    QStringList words;
    for (const QString &run : runs)
        words += run.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    return words;
}

// A posted "sa" invoice, a bill with a reverse-charged line, and a draft.
std::vector<std::pair<QString, DocumentPage>> samplePages()
{
    DocumentBundle bill = invoiceBundle(DocumentKind::bill, DocumentStatus::paid);
    bill.document.number = QStringLiteral("BILL-0107");
    // Paid in full, as the status says; the amount is copied from the total before the extra line
    // goes in.
    bill.document.paidMinor = bill.document.totalMinor;
    // Amounts are in minor units: one piece at 100000 is 1,000.00, and its 5% tax of 5000 is
    // 50.00.
    bill.lines.push_back(lineOf(QStringLiteral("Design service from abroad"), 1, 100000, QStringLiteral("rc5"), 5000));
    DocumentBundle draft = invoiceBundle(DocumentKind::invoice, DocumentStatus::draft);
    // A draft has no number yet, so the optional is emptied and not set to an empty string.
    draft.document.number.reset();
    return {{QStringLiteral("sa_invoice"), pageOf(invoiceBundle())},
            {QStringLiteral("reverse_charge_bill"), pageOf(bill, QStringLiteral("ae"))},
            {QStringLiteral("draft"), pageOf(draft, QStringLiteral("gb"))}};
}

// The document page's left column as the document view will hold it: the paper on the
// module's page colour, scrolling.
class PaperPage final : public QWidget
{
public:
    explicit PaperPage(DocumentPaper *paper)
    {
        auto *scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        auto *inner = new QWidget;
        auto *row = new QHBoxLayout(inner);
        row->setContentsMargins(24, 16, 24, 20);
        // The layout reparents the paper, so destroying the page destroys it too. Aligned to the
        // top, the paper keeps its own height instead of being stretched to the viewport's.
        row->addWidget(paper, 0, Qt::AlignTop);
        row->addStretch();
        scroll->setWidget(inner);
        scroll->viewport()->setAutoFillBackground(false);
        // This has to follow setWidget(), which turns the widget's background filling on. With
        // filling left on here or on the viewport, the colour painted by paintEvent() would be
        // covered.
        inner->setAutoFillBackground(false);
        auto *layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(scroll);
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), AcColors::slate50()); }
};

// The word lists must match in order and in number, so a run that is missing, doubled or moved on
// either side fails the sample named in the trace.
TEST(DocumentPaper, PaintsTheRunsThePdfReadsInOrder)
{
    for (const auto &[name, page] : samplePages()) {
        SCOPED_TRACE(name.toStdString());
        DocumentPaper paper;
        paper.setPage(page);
        EXPECT_EQ(wordsOf(printTexts(paper.findChild<PaperSheets *>()->document())), pdfWords(buildDocumentPdf(page)));
    }
}

TEST(DocumentPaper, RemindsOfAMissingTaxNumberAboveThePaperNotOnIt)
{
    DocumentPage page = pageOf(invoiceBundle(), QStringLiteral("gb"));
    page.settings.taxNumber.clear();
    DocumentPaper paper;
    paper.setPage(page);
    const auto *reminder = paper.findChild<AcBanner *>(QStringLiteral("paperTaxNumberReminder"));
    ASSERT_TRUE(reminder);
    // The paper is never shown here, so isVisible() would be false in either case; isHidden()
    // tells whether the reminder itself is hidden.
    EXPECT_FALSE(reminder->isHidden());
    EXPECT_EQ(reminder->message(), "Add your VAT number in Settings – it must appear on tax invoices.");
    // "Settings" is a word of the reminder's message, so finding it in the PDF would mean that the
    // reminder had been printed.
    const QString printed = pdfWords(buildDocumentPdf(page)).join(' ');
    EXPECT_FALSE(printed.contains(QStringLiteral("Settings")));

    page.settings.taxNumber = QStringLiteral("GB123456789");
    // The same paper takes the page a second time: the banner found earlier stays in use and has
    // to follow the new settings.
    paper.setPage(page);
    EXPECT_TRUE(reminder->isHidden());
}

TEST(DocumentPaper, SheetsKeepThePageShapeAtMost880Wide)
{
    DocumentPaper paper;
    paper.setPage(pageOf(invoiceBundle()));
    paper.resize(1200, 2000);
    // The resize asked for 1200, more than the limit, so the cap must come from the widget's own
    // maximum width.
    EXPECT_LE(paper.maximumWidth(), DocumentPaper::kMaxWidth);
    auto *sheets = paper.findChild<PaperSheets *>();
    ASSERT_TRUE(sheets);
    for (const int width : {600, 880}) {
        sheets->resize(width, sheets->heightForWidth(width));
        const QRectF sheet = sheets->sheetRect(0);
        EXPECT_LE(sheet.width(), width);
        // The A4 sides in points give a ratio of about 1.414, so a sheet 600 wide is about 849
        // high. The check uses the sheet's own width, which may be less than the widget's.
        EXPECT_NEAR(sheet.height() / sheet.width(), 841.89 / 595.28, 0.01) << "an A4 page at " << width;
        EXPECT_GE(sheets->height(), sheets->sheetRect(int(sheets->document().pages.size()) - 1).bottom()) << "every sheet fits";
    }
}

TEST(DocumentPaper, Snapshots)
{
    for (const bool dark : {false, true}) {
        // The look is set before the widgets are built and outlives the window, so each picture is
        // made wholly in one palette.
        oz::test::PlatformLookScope look(dark);
        for (const auto &[name, page] : samplePages()) {
            auto *paper = new DocumentPaper;
            paper->setPage(page);
            PaperPage window(paper);
            window.resize(1280, 720);
            window.show();
            // Lets the pending layout and paint events run before the picture is taken.
            QCoreApplication::processEvents();
            EXPECT_FALSE(oz::test::snapshot(&window, QStringLiteral("accounting/paper_%1_%2").arg(name, dark ? QStringLiteral("dark") : QStringLiteral("light"))).isEmpty());
        }
    }
    // The PDF is built from the page alone, so one picture per sample is enough, outside the
    // palette loop. Only the first page is pictured, at 100 dpi about 827 pixels wide for A4.
    for (const auto &[name, page] : samplePages()) {
        const std::vector<QImage> pages = pdfPageImages(buildDocumentPdf(page), 100);
        ASSERT_FALSE(pages.empty());
        QLabel picture;
        picture.setPixmap(QPixmap::fromImage(pages.front()));
        picture.adjustSize();
        EXPECT_FALSE(oz::test::snapshot(&picture, QStringLiteral("accounting/pdf_%1").arg(name)).isEmpty());
    }
}

} // namespace
} // namespace oz::accounting
