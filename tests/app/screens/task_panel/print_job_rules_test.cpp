/*
 * Pins down how the task panel ranks, preselects and describes printers, by comparing the results
 * of plain functions with exact strings and orders. Printers are parsed from JSON, so a case
 * spells out just the fields that matter to it. The time rules take an elapsed span or an explicit
 * `now`, which keeps the results independent of when the tests run.
 */
#include "screens/task_panel/print_job_rules.h"

#include "tests/app/core/testing/printer_json.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace oz::test {
namespace {

// Overwrites the nickname in the JSON of `printerJson` before parsing it. Left at the defaults,
// the printer is active with no current task, which is what the tests below expect to count as
// available; a task id makes it busy.
Printer rulesPrinter(const std::string &id, const std::string &nickname, const std::string &status = "active",
                     std::optional<int> currentTaskId = {})
{
    tk::Json json = printerJson(id, status, currentTaskId);
    json["nickname"] = nickname;
    return Printer::fromJson(json);
}

std::vector<QString> rankedNicknames(const std::vector<Printer> &printers)
{
    std::vector<QString> nicknames;
    for (const Printer &printer : printers)
        nicknames.push_back(printer.nickname);
    return nicknames;
}

TEST(PrintJobRulesTest, AvailablePrintersComeFirstByCharacterCodeThenBusyThenInactive)
{
    // The input order is mixed on purpose. Capitals sort first by character code, so "Alpha" (A is
    // 65) precedes "alpha" (a is 97) although it is listed after it. "Busy" would precede "alpha"
    // by code, and "Aardvark" would lead the list, but the group is compared before the nickname.
    const std::vector<Printer> printers{rulesPrinter("m", "Aardvark", "maintenance"), rulesPrinter("b", "beta"),
                                        rulesPrinter("w", "Busy", "active", 42), rulesPrinter("a2", "alpha"), rulesPrinter("a1", "Alpha"),
                                        rulesPrinter("o", "Zed", "offline")};
    EXPECT_EQ(rankedNicknames(rankedPrinters(printers)),
              (std::vector<QString>{"Alpha", "alpha", "beta", "Busy", "Aardvark", "Zed"}));
}

TEST(PrintJobRulesTest, OnlyASingleAvailablePrinterIsChosenForTheUser)
{
    // The result is the printer's id, not its nickname. Busy and failed printers don't spoil the
    // choice, while two available ones leave it to the user.
    EXPECT_EQ(preselectedPrinter({rulesPrinter("w", "Busy", "active", 42), rulesPrinter("p2", "Big one"), rulesPrinter("m", "Fix", "error")}),
              std::optional<QString>("p2"));
    EXPECT_EQ(preselectedPrinter({rulesPrinter("p1", "One"), rulesPrinter("p2", "Two")}), std::nullopt);
    EXPECT_EQ(preselectedPrinter({rulesPrinter("w", "Busy", "active", 42)}), std::nullopt);
}

TEST(PrintJobRulesTest, BadgesAndDetailLines)
{
    Printer roll = rulesPrinter("p2", "Big one");
    roll.name = QStringLiteral("Roll 1");
    roll.location = QStringLiteral("Hall B");
    EXPECT_EQ(printerDetailLine(roll), QStringLiteral("Roll 1 · Hall B"));
    // A name equal to the nickname adds nothing to the line, and a location that is empty reads
    // the same as one that is missing.
    Printer plain = rulesPrinter("p3", "Same");
    plain.name = QStringLiteral("Same");
    plain.location = QString();
    EXPECT_EQ(printerDetailLine(plain), QString());
    plain.location.reset();
    EXPECT_EQ(printerDetailLine(plain), QString());

    EXPECT_EQ(printerBadge(roll, false).text, QStringLiteral("Available"));
    EXPECT_EQ(printerBadge(rulesPrinter("w", "Busy", "active", 42), false).text, QStringLiteral("Printing #42"));
    // The flag wins over the task number: with task 7 the badge is "Current", not "Printing #7".
    EXPECT_EQ(printerBadge(rulesPrinter("w", "Busy", "active", 7), true).text, QStringLiteral("Current"));
    EXPECT_EQ(printerBadge(rulesPrinter("m", "Fix", "maintenance"), false).text, QStringLiteral("Maintenance"));
    EXPECT_EQ(printerBadge(rulesPrinter("o", "Off", "offline"), false).text, QStringLiteral("Offline"));
}

TEST(PrintJobRulesTest, ElapsedTimeInWholeTruncatedUnits)
{
    using namespace std::chrono;
    struct Case {
        const char *name;
        microseconds elapsed;
        const char *text;
    };
    // Remainders are dropped, never rounded up: 59 min 59 s stays "59m". From one day on the
    // minutes go too, so 25 h 10 min is "1d 1h". A start in the future gives a negative span and
    // reads as just started.
    const std::vector<Case> cases{
        {"thirty_seconds", seconds(30), "Just started"},
        {"future_start", -minutes(5), "Just started"},
        {"fifty_nine_minutes", minutes(59) + seconds(59), "59m"},
        {"one_hour", hours(1), "1h 0m"},
        {"three_hours_seven", hours(3) + minutes(7), "3h 7m"},
        {"one_day", hours(24), "1d 0h"},
        {"twenty_five_hours_ten", hours(25) + minutes(10), "1d 1h"},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(elapsedText(row.elapsed), QString::fromUtf8(row.text));
    }
}

TEST(PrintJobRulesTest, SinceShowsTheClockTodayAndTheDayOtherwise)
{
    // The calendar day decides, not the distance: 3 Mar 23:40 is under eleven hours before this
    // `now`, yet it is shown with its day. A start in another year is shown without the year.
    const DateTime now = DateTime::local({.year = 2026, .month = 3, .day = 4, .hour = 10, .minute = 30});
    EXPECT_EQ(sinceText(DateTime::local({.year = 2026, .month = 3, .day = 4, .hour = 9, .minute = 5}), now), QStringLiteral("since 09:05"));
    EXPECT_EQ(sinceText(DateTime::local({.year = 2026, .month = 3, .day = 3, .hour = 23, .minute = 40}), now),
              QStringLiteral("since 3 Mar, 23:40"));
    EXPECT_EQ(sinceText(DateTime::local({.year = 2025, .month = 12, .day = 30, .hour = 7}), now), QStringLiteral("since 30 Dec, 07:00"));
    // A start sent in UTC is read on the local clock.
    const DateTime utc = DateTime::local({.year = 2026, .month = 3, .day = 4, .hour = 8, .minute = 15}).toUtc();
    EXPECT_EQ(sinceText(utc, now), QStringLiteral("since 08:15"));
}

TEST(PrintJobRulesTest, TheCardsTitleStandsInForAPrinterItCannotName)
{
    // An id whose printer is not at hand is told apart from a task with no printer id, so the
    // title can say that the printer is still loading.
    const Printer printer = rulesPrinter("p2", "Big one");
    EXPECT_EQ(nowPrintingTitle(QStringLiteral("p2"), &printer), QStringLiteral("Big one"));
    EXPECT_EQ(nowPrintingTitle(QStringLiteral("p9"), nullptr), QStringLiteral("Loading printer…"));
    EXPECT_EQ(nowPrintingTitle(std::nullopt, nullptr), QStringLiteral("No printer recorded"));
}

} // namespace
} // namespace oz::test
