/*
 * Turns printer and time values into the order, preselection, badges and short texts that print
 * jobs are shown with. The functions keep no state and depend only on their arguments, apart from
 * the local time zone used by sinceText(). Ranking and badge both ask for availability before
 * activity, so the two agree on how a printer counts.
 */
#include "screens/task_panel/print_job_rules.h"

#include "core/theme/theme_tokens.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace oz {
namespace {

// A lower rank sorts first: available, then active but not available, then inactive.
int printerRank(const Printer &printer)
{
    if (printer.isAvailable())
        return 0;
    return printer.isActive() ? 1 : 2;
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

constexpr std::array<const char *, 12> kSinceMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

} // namespace

std::vector<Printer> rankedPrinters(std::vector<Printer> printers)
{
    // Rank decides first and nickname second; printers equal in both keep the order they came in.
    std::ranges::stable_sort(printers, [](const Printer &left, const Printer &right) {
        const int leftRank = printerRank(left);
        const int rightRank = printerRank(right);
        if (leftRank != rightRank)
            return leftRank < rightRank;
        // QString orders by UTF-16 code units: upper case before lower case.
        return left.nickname < right.nickname;
    });
    return printers;
}

std::optional<QString> preselectedPrinter(const std::vector<Printer> &printers)
{
    std::optional<QString> only;
    for (const Printer &printer : printers) {
        if (!printer.isAvailable())
            continue;
        // A second available printer makes the choice ambiguous, so nothing is preselected, just
        // as when none is available.
        if (only)
            return std::nullopt;
        only = printer.id;
    }
    return only;
}

QString printerDetailLine(const Printer &printer)
{
    QStringList parts;
    if (printer.name != printer.nickname)
        parts << printer.name;
    if (printer.location && !printer.location->isEmpty())
        parts << *printer.location;
    return parts.join(QStringLiteral(" · "));
}

PrinterBadge printerBadge(const Printer &printer, bool isCurrent)
{
    // Being current wins over every status, so the job's own printer reads "Current" even while it
    // is printing.
    if (isCurrent)
        return {QStringLiteral("Current"), colours::kPrimary, colours::kPrimarySoft};
    if (printer.isAvailable())
        return {QStringLiteral("Available"), kPrintJobGreen, colours::kSuccessSoft};
    if (!printer.isActive())
        return {printer.statusName(), colours::kInkMuted, colours::kSurfaceMuted};
    return {QStringLiteral("Printing #") + QString::number(printer.currentJobId().value_or(0)), colours::kWarningInk, colours::kWarningSoft};
}

QString elapsedText(std::chrono::microseconds elapsed)
{
    using namespace std::chrono;
    // The casts drop the remainder, so 59 seconds count as 0 minutes, and a negative span also
    // reads "Just started". 90 minutes give "1h 30m"; 26 hours give "1d 2h", with the minutes left
    // out.
    const auto minutes = duration_cast<std::chrono::minutes>(elapsed).count();
    const auto hours = duration_cast<std::chrono::hours>(elapsed).count();
    const auto days = hours / 24;
    if (minutes < 1)
        return QStringLiteral("Just started");
    if (hours < 1)
        return QString::number(minutes) + QStringLiteral("m");
    if (days >= 1)
        return QStringLiteral("%1d %2h").arg(days).arg(hours % 24);
    return QStringLiteral("%1h %2m").arg(hours).arg(minutes % 60);
}

QString sinceText(const DateTime &start, const DateTime &now)
{
    const DateTime::Fields at = start.toLocal().fields();
    const DateTime::Fields today = now.toLocal().fields();
    const QString clock = twoDigits(at.hour) + QLatin1Char(':') + twoDigits(at.minute);
    // Both times are local, and all three parts must match: the same day number in another month
    // is not today.
    if (at.year == today.year && at.month == today.month && at.day == today.day)
        return QStringLiteral("since ") + clock;
    // Gives text such as "since 3 Mar, 09:05", without the year. The month must lie in 1 to 12, as
    // it indexes the table directly.
    return QStringLiteral("since %1 %2, %3").arg(at.day).arg(QString::fromLatin1(kSinceMonths[at.month - 1]), clock);
}

QString nowPrintingTitle(const std::optional<QString> &printerId, const Printer *printer)
{
    if (printer)
        return printer->nickname;
    // An id without its printer means the record is still awaited; with neither, the job names no
    // printer.
    return printerId ? QStringLiteral("Loading printer…") : QStringLiteral("No printer recorded");
}

} // namespace oz
