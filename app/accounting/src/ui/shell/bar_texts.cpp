/*
 * Turns book settings, a fiscal year or a user name into the short texts of the bars. Nothing is
 * kept between calls, so a changed setting shows once the function is called again.
 */
#include "accounting/src/ui/shell/bar_texts.h"

#include "accounting/src/domain/day_text.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace oz::accounting {
namespace {

// Keeps a letter together with its combining marks: "e" followed by a combining accent gives both
// code units, where left(1) would drop the accent. Without a boundary after the start the whole
// word is returned.
QString firstGrapheme(const QString &word)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = graphemes.toNextBoundary();
    return word.left(end > 0 ? end : word.size());
}

} // namespace

QString fiscalYearLabel(const DateSpan &year)
{
    QString label = QStringLiteral("FY %1").arg(year.start().year());
    // The end year is cut to two digits and padded with a zero: April 2008 to March 2009 gives 9,
    // written "FY 2008/09".
    if (year.start().month() != 1)
        label += QStringLiteral("/%1").arg(year.end().year() % 100, 2, 10, QLatin1Char('0'));
    return label;
}

QString userInitials(const QString &name)
{
    // Empty parts are skipped, so leading or doubled spaces yield no blank word: "  anna  maria
    // berg" gives "AM".
    const QStringList words = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QString initials;
    for (qsizetype index = 0; index < std::min<qsizetype>(2, words.size()); ++index)
        initials += firstGrapheme(words[index]).toUpper();
    return initials.isEmpty() ? QStringLiteral("?") : initials;
}

StatusBarTexts statusBarTexts(const BookSettings &settings)
{
    const TaxRegime &regime = settings.regime();
    const QString frequency = settings.filingFrequency == FilingFrequency::quarterly ? QStringLiteral("quarterly")
                                                                                    : QStringLiteral("monthly");
    StatusBarTexts texts{
        .books = QStringLiteral("Local books"),
        .currency = QStringLiteral("Base currency ") + settings.currencyCode,
        .financialYear = QStringLiteral("Financial year ") + formatSpan(settings.currentFiscalYear()),
        .tax = QStringLiteral("%1 · %2 · %3 returns").arg(regime.taxName, regime.country, frequency),
        .lock = QStringLiteral("All periods open"),
    };
    // The text and the flag change together; without a lock date the flag keeps its default,
    // false.
    if (settings.lockDate) {
        texts.lock = QStringLiteral("Locked to ") + formatDay(*settings.lockDate);
        texts.locked = true;
    }
    return texts;
}

} // namespace oz::accounting
