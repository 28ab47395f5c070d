// The text of a PDF stays what was written when a reader takes it out: the faces' ligatures
// ("ffi" in "Office") would otherwise come out as glyphs that map to no letters.
#include "accounting/src/ui/screens/journals_screen/journal_report_pdf.h"
#include "poppler_tools.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using namespace test;

TEST(PdfText, AJournalReportsWordsWithLigaturesAreExtractable)
{
    const JournalReportSpec spec = JournalReportSpec::initial(JournalReportKind::detail, DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 31)));
    const QStringList words = {QStringLiteral("Office"), QStringLiteral("Profit"), QStringLiteral("Workflow"), QStringLiteral("Affiliate"),
                               QStringLiteral("Staffing")};
    std::vector<ReportRow> rows;
    for (int number = 0; number < words.size(); ++number)
        rows.push_back({.kind = ReportRowKind::data,
                        .cells = {QDate(2025, 3, 14), QStringLiteral("JE-%1").arg(number + 1), words[number], QStringLiteral("6100 · Rent"),
                                  QString(), qint64(5000), qint64(0)},
                        .entryId = QString::number(number + 1)});
    const JournalReport report{.spec = spec, .columns = spec.shownColumns(), .rows = std::move(rows), .entryCount = int(words.size()),
                               .lineCount = int(words.size())};
    const QByteArray pdf = journalReportPdf(report, {.companyName = QStringLiteral("Acme Signs")}, Money(QStringLiteral("AED"), 2));
    const QStringList found = pdfWords(pdf);
    for (const QString &word : words)
        EXPECT_TRUE(found.contains(word)) << qPrintable(word) << " in " << qPrintable(found.join(' '));
}

} // namespace
} // namespace oz::accounting
