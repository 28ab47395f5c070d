// A journal report on paper, read back with Qt PDF: its orientation by the width of its
// columns, the header row and the page count on every page, cells cut at three lines and the
// faces embedded.
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"

#include "tests/app/accounting/ui/pdf/print_texts.h"
#include "tests/support/snapshot.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace oz::accounting {
namespace {

// With two decimals, amounts are held in hundredths: 750000 prints as 7,500.00.
const Money kReportPdfMoney(QStringLiteral("AED"), 2);
const DateSpan kReportPdfMarch(QDate(2025, 3, 1), QDate(2025, 3, 31));

// Builds a report by hand, without the code that turns journal lines into rows. The entry count is
// fixed at 1, and the line count is simply the number of rows, total rows included.
JournalReport journalReportOf(const JournalReportSpec &spec, std::vector<ReportRow> rows = {})
{
    // Read before the rows are moved into the report, since a moved-from vector has no dependable
    // size.
    const int lineCount = int(rows.size());
    return {.spec = spec, .columns = spec.shownColumns(), .rows = std::move(rows), .entryCount = 1, .lineCount = lineCount};
}

// A data row of the detail kind's default columns (date, entry, narration, account, line description, debit, credit).
ReportRow journalReportPdfRow(int number, const QString &narration = QStringLiteral("Office rent"))
{
    // The seven cells must stand in the order of the default columns, because a cell carries no
    // column of its own. The number feeds both the entry's label and its id: 7 gives "JE-7" and
    // "7". The debit of 5000 is 50.00.
    return {.kind = ReportRowKind::data,
            .cells = {QDate(2025, 3, 14), QStringLiteral("JE-%1").arg(number), narration, QStringLiteral("6100 · Rent"), QString(),
                      qint64(5000), qint64(0)},
            .entryId = QString::number(number)};
}

// Qt PDF's reading of a document: its pages' sizes and texts.
struct JournalReportPdfPages {
    // The document reads from the buffer, so the buffer is declared first and therefore destroyed
    // last.
    std::unique_ptr<QBuffer> buffer;
    std::unique_ptr<QPdfDocument> document;

    explicit JournalReportPdfPages(const QByteArray &pdf)
        : buffer(std::make_unique<QBuffer>()), document(std::make_unique<QPdfDocument>())
    {
        // The data has to be set while the buffer is closed, as QBuffer ignores setData on an open
        // one, and the buffer has to be open before the document loads from it.
        buffer->setData(pdf);
        buffer->open(QIODevice::ReadOnly);
        document->load(buffer.get());
    }

    [[nodiscard]] int count() const { return document->pageCount(); }
    [[nodiscard]] QSizeF size(int page) const { return document->pagePointSize(page); }
    // Without its white space: how the reader splits runs into words and lines varies by page.
    [[nodiscard]] QString text(int page) const { return document->getAllText(page).text().remove(QRegularExpression(QStringLiteral("\\s"))); }
};

TEST(JournalReportPdf, TheColumnsWidthChoosesUprightOrLandscape)
{
    // The range takes its begin and end from two separate calls, so columns() must return the same
    // container each time.
    std::set<JournalColumn> everyDetailColumn(columns(JournalReportKind::detail).begin(), columns(JournalReportKind::detail).end());
    // The flex totals in the names bracket the point where the page turns: 15 stays upright, while
    // 23 and 38 go landscape.
    const struct {
        const char *name;
        JournalReportSpec spec;
        bool landscape;
    } cases[] = {
        {"summary defaults, flex 15", JournalReportSpec::initial(JournalReportKind::summary, kReportPdfMarch), false},
        {"detail defaults, flex 23", JournalReportSpec::initial(JournalReportKind::detail, kReportPdfMarch), true},
        {"all 14 detail columns, flex 38",
         JournalReportSpec::initial(JournalReportKind::detail, kReportPdfMarch).copyWith({.columns = everyDetailColumn}), true},
    };
    for (const auto &sample : cases) {
        SCOPED_TRACE(sample.name);
        const JournalReportPdfPages pages(journalReportPdf(journalReportOf(sample.spec), {}, kReportPdfMoney));
        // None of these reports has rows, yet each must still come out as one page.
        ASSERT_EQ(pages.count(), 1);
        const QSizeF size = pages.size(0);
        // Comparing the longer and the shorter side checks for A4 in points, 841.89 by 595.28,
        // whichever way the page is turned; the orientation is checked separately below.
        EXPECT_NEAR(std::max(size.width(), size.height()), 841.89, 0.5);
        EXPECT_NEAR(std::min(size.width(), size.height()), 595.28, 0.5);
        EXPECT_EQ(size.width() > size.height(), sample.landscape);
    }
    EXPECT_EQ(everyDetailColumn.size(), 14U);
}

TEST(JournalReportPdf, EveryPageCarriesTheHeaderRowAndItsNumberOfTheCount)
{
    std::vector<ReportRow> rows;
    // 150 rows of 5000 add up to the 750000 in the total row below, and are enough to spill over
    // several pages.
    for (int number = 1; number <= 150; ++number)
        rows.push_back(journalReportPdfRow(number));
    // The first five cells are blank, so that the amounts fall under debit and credit, the sixth
    // and seventh columns.
    rows.push_back({.kind = ReportRowKind::total, .cells = {std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{},
                                                            std::monostate{}, qint64(750000), qint64(0)},
                    .label = QStringLiteral("Total")});
    const JournalReport report = journalReportOf(JournalReportSpec::initial(JournalReportKind::detail, kReportPdfMarch), rows);
    const QByteArray pdf = journalReportPdf(report, {.companyName = QStringLiteral("Acme Signs"), .currencyCode = QStringLiteral("AED"),
                                                     .filters = {QStringLiteral("Source: Invoice")}},
                                            kReportPdfMoney);
    const JournalReportPdfPages pages(pdf);
    // At least three pages gives a first, a middle and a last one, so the header is also checked
    // on a page that is neither end of the report.
    ASSERT_GE(pages.count(), 3);
    for (int page = 0; page < pages.count(); ++page) {
        SCOPED_TRACE(page);
        const QString text = pages.text(page);
        // The expected text is the seven column labels in capitals, run together because text()
        // strips white space.
        EXPECT_TRUE(text.contains(QStringLiteral("DATEENTRYNARRATIONACCOUNTLINEDESCRIPTIONDEBITCREDIT"))) << qPrintable(text.left(200));
        // The index starts at 0 and the printed number at 1, so page 0 of three reads "Page1of3".
        EXPECT_TRUE(text.contains(QStringLiteral("Page%1of%2").arg(page + 1).arg(pages.count())));
        // The company and what the report covers head the first page only.
        EXPECT_EQ(text.contains(QStringLiteral("ACMESIGNS")), page == 0);
    }
    // 151 lines are the 150 data rows plus the total row, as journalReportOf counts rows of either
    // kind.
    EXPECT_TRUE(pages.text(0).contains(QStringLiteral("AmountsinAED·1entry·151lines·Source:Invoice"))) << qPrintable(pages.text(0).left(200));
    EXPECT_TRUE(pages.text(pages.count() - 1).contains(QStringLiteral("Total")));
    EXPECT_TRUE(pages.text(pages.count() - 1).contains(QStringLiteral("7,500.00")));

    // Both faces, and only they, are embedded.
    EXPECT_EQ(pdf.count("/FontFile2"), 2);
    // The font names are searched for in the raw bytes of the file, which works only while the
    // font dictionaries are written outside compressed streams.
    EXPECT_TRUE(pdf.contains("/BaseFont /PlusJakartaSans-Medium"));
    EXPECT_TRUE(pdf.contains("/BaseFont /PlusJakartaSans-SemiBold"));

    QPdfDocument *document = pages.document.get();
    const QSizeF first = document->pagePointSize(0);
    // Rendered at two pixels per point, so a landscape A4 page gives an image of about 1684 by
    // 1191.
    const QImage image = document->render(0, (first * 2).toSize());
    // An opaque white image lies underneath, so parts of the page that are rendered transparent
    // look like paper in the snapshot.
    QImage onWhite(image.size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the pixmap is made from it.
    QPainter(&onWhite).drawImage(0, 0, image);
    QLabel view;
    view.setPixmap(QPixmap::fromImage(onWhite));
    view.resize(onWhite.size());
    EXPECT_FALSE(oz::test::snapshot(&view, QStringLiteral("journal_reports/pdf_first_page")).isEmpty());
}

TEST(JournalReportPdf, ALongNarrationStopsAtThreeLines)
{
    QStringList words;
    // Eighty numbered words are far more than three lines can hold. The numbers make the words
    // differ, so a line can be matched against its place in the narration.
    for (int index = 0; index < 80; ++index)
        words << QStringLiteral("narrated%1").arg(index);
    const QString narration = words.join(QLatin1Char(' '));
    const JournalReport report =
        journalReportOf(JournalReportSpec::initial(JournalReportKind::detail, kReportPdfMarch), {journalReportPdfRow(1, narration)});
    // The layout is checked before it becomes a PDF, because there each printed line is still a
    // text of its own.
    const PrintDocument document = layOutJournalReport(report, {}, kReportPdfMoney, booksPdfTheme());
    ASSERT_EQ(document.pages.size(), 1U);
    QStringList narrationLines;
    // Lines break between words and all the words start with "narrated", so this prefix picks out
    // the narration's lines among the other texts.
    for (const QString &text : printTexts(document))
        if (text.startsWith(QStringLiteral("narrated")))
            narrationLines << text;
    ASSERT_EQ(narrationLines.size(), 3) << qPrintable(narrationLines.join('\n'));
    // The added space shows that the first line ends on a whole word: a break inside a word would
    // be followed by a letter or digit in the narration instead.
    EXPECT_TRUE(narration.startsWith(narrationLines[0] + QLatin1Char(' ')));
    // The ellipsis belongs on the third line, where the text is cut, and not on the second, which
    // just wraps.
    EXPECT_TRUE(narrationLines[2].endsWith(QStringLiteral("…")));
    EXPECT_FALSE(narrationLines[1].endsWith(QStringLiteral("…")));
}

} // namespace
} // namespace oz::accounting
