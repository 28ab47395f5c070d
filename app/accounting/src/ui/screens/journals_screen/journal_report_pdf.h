#pragma once
// A journal report on paper: A4, upright unless its columns are too wide for it (then
// landscape), the company, title and what the report covers over the first page, the column
// header row again on every page, cells of at most three lines and "Page n of N" in every footer.
// The pages are laid out first, so that the footers know the count, then written as a PDF
// with its faces embedded.
#include "accounting/src/domain/journal_report.h"
#include "accounting/src/domain/money.h"
#include "accounting/src/ui/pdf/pdf_theme.h"
#include "accounting/src/ui/pdf/print_page.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

namespace oz::accounting {

// What the first page says above the table besides the report's title and counts.
struct JournalReportHeading {
    QString companyName;
    QString currencyCode; // empty: not said
    QStringList filters;
};

// The sum of the shown columns' flex weights from which a report prints landscape.
inline constexpr int kJournalReportLandscapeFlex = 23;

[[nodiscard]] PrintDocument layOutJournalReport(const JournalReport &report, const JournalReportHeading &heading, const Money &money,
                                                const PdfTheme &theme);

// Throws when the theme cannot be loaded.
[[nodiscard]] QByteArray journalReportPdf(const JournalReport &report, const JournalReportHeading &heading, const Money &money);

// Writes the PDF and opens it for printing under the report's title and period; throws with
// the reason when the PDF cannot be made, written or opened.
[[nodiscard]] QCoro::Task<> printJournalReport(JournalReport report, JournalReportHeading heading, Money money);

} // namespace oz::accounting
