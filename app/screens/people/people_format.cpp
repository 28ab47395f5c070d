/*
 * Formats dates, names, initials and task counts as display text. Each function works from its
 * argument alone, and those that take text or tasks have a fallback for empty input where the
 * result would otherwise be unhelpful. The two date functions share one formatter and differ in
 * the month table they pass it.
 */
#include "screens/people/people_format.h"

#include <QRegularExpression>

#include <array>

namespace oz::people {
namespace {

constexpr std::array<const char *, 12> kShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<const char *, 12> kLongMonths{"January", "February", "March",     "April",   "May",      "June",
                                                   "July",    "August",   "September", "October", "November", "December"};

QString monthDayYearText(const DateTime &dateTime, const std::array<const char *, 12> &months)
{
    const DateTime::Fields fields = dateTime.fields();
    // Months count from 1 and the tables from 0, so month 3 reads entry 2, "Mar". The month must
    // lie within 1 to 12.
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(months[std::size_t(fields.month - 1)]))
        .arg(fields.day)
        .arg(fields.year);
}

} // namespace

QString fmtDate(const DateTime &dateTime)
{
    return monthDayYearText(dateTime, kShortMonths);
}

QString longDate(const DateTime &dateTime)
{
    return monthDayYearText(dateTime, kLongMonths);
}

QString shownName(const QString &name)
{
    // Only a truly empty name becomes "Unnamed"; one made of spaces is returned as it is.
    if (name.isEmpty())
        return QStringLiteral("Unnamed");
    return name.left(1).toUpper() + name.mid(1);
}

QString initials(const QString &name)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Trimming and skipping empty parts leave no words for a blank name, which then yields "?". A
    // third word and those after it are ignored.
    const QStringList words = name.trimmed().split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    QString letters = words.front().left(1);
    if (words.size() > 1)
        letters += words.at(1).left(1);
    return letters.toUpper();
}

QString openTasksText(const Member &member)
{
    return member.activeTaskIds.empty() ? QStringLiteral("\u2013") : QString::number(member.activeTaskIds.size());
}

QString assignedTasksLine(const Member &member)
{
    if (member.activeTaskIds.empty())
        return QStringLiteral("None");
    return QStringLiteral("%1 open").arg(member.activeTaskIds.size());
}

QString emailInitials(const QString &email)
{
    const QString local = email.section(QLatin1Char('@'), 0, 0);
    static const QRegularExpression separators(QStringLiteral("[._+-]"));
    const QStringList pieces = local.split(separators);
    // Empty pieces are kept by the split, so both must be checked. "sales.team" gives "ST", but
    // ".sales" splits into an empty piece and "sales" and falls through to its first two
    // characters, ".S". An address without "@" is taken whole.
    if (pieces.size() >= 2 && !pieces[0].isEmpty() && !pieces[1].isEmpty())
        return (pieces[0].left(1) + pieces[1].left(1)).toUpper();
    return local.left(2).toUpper();
}

} // namespace oz::people
