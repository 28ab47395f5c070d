/*
 * Reads a typed day into a date or a message for the user. The text is trimmed and cut at
 * separators; two or more pieces go to fromPieces, which hands over to withMonthName when one
 * piece names a month, while a single run of digits goes to fromDigitRun, which tries the ways to
 * split it. The dates built on these paths pass through validDate, so the year limits and the
 * calendar check sit in one place. The day format settles the order of day and month and the hint
 * in the messages.
 */
#include "accounting/src/domain/parse_day.h"

#include "accounting/src/data/dates.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <initializer_list>

namespace oz::accounting {

namespace {

QString notADate(DayFormat format)
{
    return QStringLiteral("Not a date \u2013 use ") + format.hint();
}

QString notARealDate(DayFormat format)
{
    return QStringLiteral("Not a real date \u2013 use ") + format.hint();
}

bool isSeparator(QChar c)
{
    return c.isSpace() || c == QLatin1Char('/') || c == QLatin1Char('.') || c == QLatin1Char('-')
        || c == QLatin1Char(',');
}

bool isDigits(QStringView text)
{
    // The empty check is needed because all_of is true for an empty range.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// The value of a run of ASCII digits; -1 (never a valid part) when it leaves int.
int valueOf(QStringView digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : -1;
}

// One or two digits are years of this century ("25" is 2025); three or four are the year.
int yearOf(QStringView digits)
{
    return digits.size() <= 2 ? 2000 + valueOf(digits) : valueOf(digits);
}

std::optional<QDate> validDate(int year, int month, int day)
{
    // Years run from 1900 to 2100, both included. A part that came back as -1 from valueOf is
    // turned down here as well.
    if (year < 1900 || year > 2100 || !QDate::isValid(year, month, day))
        return std::nullopt;
    return QDate(year, month, day);
}

DayParse dateOr(std::optional<QDate> date, QString message)
{
    return date ? DayParse::of(*date) : DayParse::error(std::move(message));
}

// The month a piece of three or more letters begins the English name of, first in calendar
// order ("mar" is March, "ju" is too short to be any month).
std::optional<int> monthNamed(QStringView piece)
{
    static const std::array<QString, 12> names{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
        QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    // Three letters are enough to tell the twelve names apart, so at most one month can match. A
    // piece longer than the name, or with a digit in it, matches none.
    if (piece.size() < 3 || !std::all_of(piece.begin(), piece.end(), [](QChar c) { return c.isLetter(); }))
        return std::nullopt;
    for (size_t i = 0; i < names.size(); ++i) {
        if (QStringView(names[i]).startsWith(piece, Qt::CaseInsensitive))
            return static_cast<int>(i) + 1;
    }
    return std::nullopt;
}

DayParse withMonthName(const QList<QStringView> &pieces, qsizetype monthIndex, int month, DayFormat format,
                       int currentYear)
{
    QList<QStringView> others = pieces;
    // Callers pass two or three pieces, so one or two are left here and the first can be read
    // without a check.
    others.removeAt(monthIndex);
    if (!std::all_of(others.begin(), others.end(), [](QStringView p) { return isDigits(p) && p.size() <= 4; }))
        return DayParse::error(notARealDate(format));
    // A single number beside the month is the day, so "March 2025" asks for day 2025 and is
    // refused as not a real date.
    int day = valueOf(others.at(0));
    int year = currentYear;
    if (others.size() == 2) {
        // Four digits in front mark the year: "2025 March 5" is year first, while "5 March 25" is
        // day 5 of 2025.
        const bool yearFirst = others.at(0).size() == 4;
        day = valueOf(others.at(yearFirst ? 1 : 0));
        year = yearOf(others.at(yearFirst ? 0 : 1));
    }
    return dateOr(validDate(year, month, day), notARealDate(format));
}

// Needs at least two pieces, which parseDay ensures; the second is read without a size check.
DayParse fromPieces(const QList<QStringView> &pieces, DayFormat format, int currentYear)
{
    if (pieces.size() > 3)
        return DayParse::error(QStringLiteral("Too many parts \u2013 use ") + format.hint());
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The first month name wins. A second one, as in "May June", then fails the digit test in
        // withMonthName.
        if (const auto month = monthNamed(pieces.at(i)))
            return withMonthName(pieces, i, *month, format, currentYear);
    }
    if (!std::all_of(pieces.begin(), pieces.end(), isDigits))
        return DayParse::error(notADate(format));

    const bool three = pieces.size() == 3;
    // A leading four-digit piece is the year in every format, with month and day after it:
    // "2025/3/4" is 4 March even where the day normally comes first.
    if (three && pieces.at(0).size() == 4)
        return dateOr(validDate(valueOf(pieces.at(0)), valueOf(pieces.at(1)), valueOf(pieces.at(2))),
                      notARealDate(format));
    if (pieces.at(0).size() > 2 || pieces.at(1).size() > 2
        || (three && pieces.at(2).size() != 2 && pieces.at(2).size() != 4))
        return DayParse::error(notARealDate(format));
    // A year in front was handled above, so three pieces here cannot be in ISO order. They are
    // refused rather than guessed at.
    if (three && format == DayFormat::iso)
        return DayParse::error(QStringLiteral("Put the year first \u2013 YYYY-MM-DD"));

    const int a = valueOf(pieces.at(0));
    const int b = valueOf(pieces.at(1));
    const int year = three ? yearOf(pieces.at(2)) : currentYear;
    const bool dayFirst = format == DayFormat::dmy;
    // Every format but day-first puts the month first, ISO without a year included: "3/4" is 3
    // April in day-first and 4 March otherwise.
    return dateOr(validDate(year, dayFirst ? b : a, dayFirst ? a : b), notARealDate(format));
}

// The distinct valid dates a run of digits can be read as, with the first part `firsts`
// digits long, the second `seconds` digits long and a year part of 0, 2 or 4 digits.
QList<QDate> readingsOf(QStringView run, DayFormat format, int currentYear, std::initializer_list<int> firsts,
                        std::initializer_list<int> seconds)
{
    QList<QDate> dates;
    for (const int yearLength : {0, 2, 4}) {
        for (const int firstLength : firsts) {
            // The second part gets whatever the first part and the year leave over; a split whose
            // remainder is not an allowed length is skipped.
            const auto secondLength = static_cast<int>(run.size()) - firstLength - yearLength;
            if (std::find(seconds.begin(), seconds.end(), secondLength) == seconds.end())
                continue;
            // ISO puts the year in front only when the run has one: "250304" is 4 March 2025,
            // while "0304" is 4 March of the current year.
            const bool yearFirst = format == DayFormat::iso && yearLength > 0;
            const qsizetype offset = yearFirst ? yearLength : 0;
            const QStringView first = run.mid(offset, firstLength);
            const QStringView second = run.mid(offset + firstLength, secondLength);
            const QStringView yearPart = yearFirst ? run.left(yearLength) : run.mid(firstLength + secondLength);
            const int year = yearLength == 0 ? currentYear : yearOf(yearPart);
            const bool dayFirst = format == DayFormat::dmy;
            const auto date = validDate(year, valueOf(dayFirst ? second : first), valueOf(dayFirst ? first : second));
            // A date reached by two splits is kept once, because the caller takes a list of one as
            // unambiguous.
            if (date && !dates.contains(*date))
                dates.append(*date);
        }
    }
    return dates;
}

DayParse fromDigitRun(QStringView run, DayFormat format, int currentYear)
{
    if (run.size() < 2 || run.size() > 8)
        return DayParse::error(notADate(format));
    // Two digits each for day and month is tried first and wins over looser splits: day-first
    // "1112" is 11 December, although 1 January 2012 would fit too.
    const QList<QDate> strict = readingsOf(run, format, currentYear, {2}, {2});
    if (!strict.isEmpty())
        return DayParse::of(strict.first());
    const QList<QDate> loose = readingsOf(run, format, currentYear, {1, 2}, {1, 2});
    // Eight digits that fail in the chosen order get one more try as year, month, day: day-first
    // "20250304" has no month 25, so it becomes 4 March 2025.
    if (loose.isEmpty() && run.size() == 8 && format != DayFormat::iso) {
        if (const auto date = validDate(valueOf(run.left(4)), valueOf(run.mid(4, 2)), valueOf(run.mid(6, 2))))
            return DayParse::of(*date);
    }
    if (loose.size() == 1)
        return DayParse::of(loose.first());
    // Day-first "11125" could be 1 November or 11 January 2025, so the user is asked, whereas
    // "50325" has the single reading 5 March 2025.
    if (loose.size() > 1)
        return DayParse::error(QStringLiteral("Could mean more than one date \u2013 type it as ") + format.hint());
    return DayParse::error(notARealDate(format));
}

} // namespace

DayParse parseDay(const QString &text, DayFormat format, int currentYear)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return DayParse::error(QStringLiteral("Enter a date"));
    // The pieces are views into the trimmed text, which must stay alive and unchanged while they
    // are in use.
    QList<QStringView> pieces;
    qsizetype begin = 0;
    // The loop goes one step past the end to close the last piece, and tests for the end before it
    // reads a character.
    for (qsizetype i = 0; i <= trimmed.size(); ++i) {
        if (i == trimmed.size() || isSeparator(trimmed.at(i))) {
            // Neighbouring separators yield no empty piece, so "5, March" gives two pieces.
            if (i > begin)
                pieces.append(QStringView(trimmed).mid(begin, i - begin));
            begin = i + 1;
        }
    }
    if (pieces.size() >= 2)
        return fromPieces(pieces, format, currentYear);
    if (isDigits(trimmed))
        return fromDigitRun(trimmed, format, currentYear);
    return DayParse::error(notADate(format));
}

DayParse parseDay(const QString &text, DayFormat format)
{
    // Supplies the year for days typed without one; the other overload takes it as an argument, so
    // its result does not hang on the clock.
    return parseDay(text, format, today().year());
}

} // namespace oz::accounting
