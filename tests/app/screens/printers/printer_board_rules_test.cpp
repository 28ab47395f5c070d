/*
 * Checks the rules behind the printer list: grouping, search, chip counts, ordering, what the list
 * area shows, the card grid, time texts and menu entries. Board tests follow one path: printers
 * are built from JSON, typed text goes through searchKey, printerBoard applies that key and the
 * optional group filter, and boardFace then picks what to show. The other tests call a single rule
 * directly, mostly with values on both sides of a limit.
 */
#include "screens/printers/printer_board_rules.h"

#include "screens/printers/printer_look.h"
#include "screens/printers/printer_menu_items.h"
#include "screens/printers/printer_time_texts.h"
#include "tests/app/core/testing/printer_json.h"

#include <toolkit/json/json_document.h>

#include <gtest/gtest.h>

#include <chrono>

namespace oz::test {
namespace {

using namespace std::chrono_literals;

// With no fields given, the id also serves as the display name, which the chip count test relies
// on when it searches for "press".
Printer printer(const std::string &id, const std::string &status = "active", std::optional<int> taskId = {},
                const tk::Json &fields = tk::Json::object())
{
    tk::Json json = printerJson(id, status, taskId);
    // Fields go on last, so a key given here replaces the base value, and nullptr turns it into a
    // JSON null.
    for (const auto &item : fields.items())
        json[item.key()] = item.value();
    const auto document = tk::JsonDocument::parse(json.dump());
    return Printer::fromJson(document->root());
}

// Flattens the groups in board order, so one comparison covers the order of the groups and the
// order of the cards inside them.
QStringList namesOf(const PrinterBoard &board)
{
    QStringList names;
    for (const PrinterBoardGroup &group : board.groups) {
        for (const Printer &member : group.printers)
            names << displayName(member);
    }
    return names;
}

// A task outranks the status: a printer in error with task 7 counts as printing, and without a
// task it needs attention.
TEST(PrinterGroups, APrinterSitsInOneGroupByItsTaskThenItsStatus)
{
    struct Case {
        const char *name;
        const char *status;
        std::optional<int> task;
        PrinterGroup group;
    };
    for (const Case &row : {Case{"error_with_a_task", "error", 7, PrinterGroup::printing},
                            Case{"maintenance_without_a_task", "maintenance", {}, PrinterGroup::attention},
                            Case{"error_without_a_task", "error", {}, PrinterGroup::attention},
                            Case{"active_with_a_task", "active", 8, PrinterGroup::printing},
                            Case{"active", "active", {}, PrinterGroup::ready},
                            Case{"offline", "offline", {}, PrinterGroup::offline}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(groupOf(printer("p", row.status, row.task)), row.group);
    }
}

TEST(PrinterSearch, MatchesNameNicknameOrALocationInAnyCase)
{
    // "hall" finds Roland by its location and Epson by its nickname. Mimaki's null location checks
    // that the search copes with a printer that has none.
    const std::vector<Printer> printers{
        printer("a", "active", {}, {{"name", "Roland"}, {"nickname", ""}, {"location", "Main Hall"}}),
        printer("b", "active", {}, {{"name", "Epson"}, {"nickname", "Hallway"}, {"location", "Back room"}}),
        printer("c", "active", {}, {{"name", "Mimaki"}, {"nickname", ""}, {"location", nullptr}}),
        printer("d", "active", {}, {{"name", "HP Latex"}, {"nickname", ""}, {"location", "Annex"}})};
    struct Case {
        const char *name;
        const char *text;
        QStringList shown;
    };
    // Matches come back sorted by display name, so Hallway precedes Roland although Roland was put
    // in first. A text of spaces gives a key that filters nothing, so all four printers remain.
    for (const Case &row : {Case{"hall_in_location_and_nickname", "hall", {"Hallway", "Roland"}},
                            Case{"upper_case_and_spaces", "  HALL ", {"Hallway", "Roland"}},
                            Case{"only_spaces_filter_nothing", "   ", {"Hallway", "HP Latex", "Mimaki", "Roland"}},
                            Case{"name", "mim", {"Mimaki"}},
                            Case{"nothing", "zebra", {}}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(namesOf(printerBoard(printers, searchKey(QString::fromUtf8(row.text)), std::nullopt)), row.shown);
    }
}

TEST(PrinterBoard, ChipCountsFollowTheSearchButNotTheChosenChip)
{
    const std::vector<Printer> printers{printer("Press 1", "active", 1), printer("Press 2", "error", 2),
                                        printer("Hall ready", "active"), printer("Press ready", "active"),
                                        printer("Press down", "offline")};
    // The search drops "Hall ready" and leaves four. Two of them have tasks, so Printing counts 2
    // even though one is in error and the Ready chip is the one chosen.
    const PrinterBoard board = printerBoard(printers, searchKey(QStringLiteral("press")), PrinterGroup::ready);
    EXPECT_EQ(board.searched, 4);
    EXPECT_EQ(board.countOf(PrinterGroup::printing), 2) << "the Printing chip still counts the search";
    EXPECT_EQ(board.countOf(PrinterGroup::ready), 1);
    EXPECT_EQ(board.countOf(PrinterGroup::offline), 1);
    EXPECT_EQ(namesOf(board), (QStringList{"Press ready"})) << "only the chosen group is shown";
}

TEST(PrinterBoard, GroupsComeInTheirOrderAndCardsByLowerCaseDisplayName)
{
    // "Zed" tells the possible sorts apart: by its name "Able" it would lead the ready group, and
    // in a case-sensitive sort it would come before "alpha 2". Printer 6 is in maintenance but has
    // a task, so it belongs to printing and the attention group stays empty.
    const std::vector<Printer> printers{
        printer("1", "active", {}, {{"name", "beta"}, {"nickname", ""}}),
        printer("2", "active", {}, {{"name", "Alpha"}, {"nickname", ""}}),
        printer("3", "active", {}, {{"name", "alpha 2"}, {"nickname", ""}}),
        printer("4", "active", {}, {{"name", "Able"}, {"nickname", "Zed"}}),
        printer("5", "offline", {}, {{"name", "Off"}, {"nickname", ""}}),
        printer("6", "maintenance", 9, {{"name", "Busy"}, {"nickname", ""}})};
    const PrinterBoard board = printerBoard(printers, {}, std::nullopt);
    // This has to be an ASSERT, because the lines below index three groups and would read past the
    // end if there were fewer.
    ASSERT_EQ(board.groups.size(), 3u) << "the empty group is left out";
    EXPECT_EQ(board.groups[0].group, PrinterGroup::printing);
    EXPECT_EQ(board.groups[1].group, PrinterGroup::ready);
    EXPECT_EQ(board.groups[2].group, PrinterGroup::offline);
    EXPECT_EQ(namesOf(board), (QStringList{"Busy", "Alpha", "alpha 2", "beta", "Zed", "Off"}));
}

TEST(PrinterBoard, TheAreaShowsTheFirstFaceThatApplies)
{
    const std::vector<Printer> one{printer("a")};
    struct Case {
        const char *name;
        std::vector<Printer> printers;
        bool loading;
        bool failed;
        QString search;
        std::optional<PrinterGroup> filter;
        BoardFace face;
    };
    // Loading and failure matter just while there are no printers; once a list is held, it stays
    // on screen through both. An empty list without either shows noPrinters even when a search is
    // set, and noMatch is kept for printers that exist but are all filtered out.
    for (const Case &row : {Case{"first_load", {}, true, false, {}, {}, BoardFace::skeleton},
                            Case{"failed_first_load", {}, false, true, {}, {}, BoardFace::error},
                            Case{"reload_keeps_the_list", one, true, false, {}, {}, BoardFace::groups},
                            Case{"failure_keeps_the_list", one, false, true, {}, {}, BoardFace::groups},
                            Case{"search_matches_nothing", one, false, false, QStringLiteral("zzz"), {}, BoardFace::noMatch},
                            Case{"empty_chip", one, false, false, {}, PrinterGroup::offline, BoardFace::noMatch},
                            Case{"no_printers_with_a_search", {}, false, false, QStringLiteral("zzz"), {}, BoardFace::noPrinters},
                            Case{"no_printers", {}, false, false, {}, {}, BoardFace::noPrinters}}) {
        SCOPED_TRACE(row.name);
        const QString key = searchKey(row.search);
        const PrinterBoard board = printerBoard(row.printers, key, row.filter);
        EXPECT_EQ(boardFace(board, row.loading, row.failed, row.printers.empty(), key, row.filter), row.face);
    }
}

TEST(PrinterCardGrid, ColumnsStayBetween240And340Wide)
{
    struct Case {
        qreal width;
        int columns;
        qreal cardWidth;
    };
    // The widths imply a gap of 12 between cards. At 492 two cards fit exactly: (492 - 12) / 2 =
    // 240. At 1044 three reach the upper limit: (1044 - 24) / 3 = 340, and one point more forces a
    // fourth column: (1045 - 36) / 4 = 252.25. A single column may leave the range: 480 is too
    // narrow for two cards, and 200 is below the minimum, so the card takes the full width.
    for (const Case &row : {Case{480, 1, 480}, Case{492, 2, 240}, Case{1044, 3, 340}, Case{1045, 4, 252.25}, Case{200, 1, 200}}) {
        SCOPED_TRACE(row.width);
        const CardGrid grid = cardGridFor(row.width);
        EXPECT_EQ(grid.columns, row.columns);
        EXPECT_DOUBLE_EQ(grid.cardWidth, row.cardWidth);
    }
}

TEST(PrinterWorkspace, IsCompactAt700PointsOrLess)
{
    // The limit is inclusive: 700 itself is still compact.
    EXPECT_TRUE(isCompactWidth(390));
    EXPECT_TRUE(isCompactWidth(700));
    EXPECT_FALSE(isCompactWidth(701));
}

TEST(PrinterTimeTexts, DurationsReadInTheirLargestUnits)
{
    struct Case {
        const char *name;
        // Microseconds let the rows use seconds, minutes and hours without a cast, since the
        // conversion loses nothing.
        std::chrono::microseconds duration;
        const char *text;
    };
    // Anything under a minute, negative values included, reads "just started". Minutes after an
    // hour are padded to two digits, and from 24 hours on they are dropped: 49h 30m is two days
    // and one hour, so "2d 1h".
    for (const Case &row : {Case{"negative", -5s, "just started"}, Case{"59_seconds", 59s, "just started"},
                            Case{"60_seconds", 60s, "1m"}, Case{"45_minutes", 45min, "45m"},
                            Case{"60_minutes", 60min, "1h 00m"}, Case{"3h_05m", 3h + 5min, "3h 05m"},
                            Case{"23h_59m", 23h + 59min, "23h 59m"}, Case{"24_hours", 24h, "1d 0h"},
                            Case{"49h_30m", 49h + 30min, "2d 1h"}}) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(fmtDuration(row.duration), QString::fromLatin1(row.text));
    }
}

TEST(PrinterTimeTexts, ElapsedTextSaysForUnlessJustStarted)
{
    // A fixed now keeps the results independent of the clock. A start ten minutes ahead gives a
    // negative duration and so falls under "just started", which takes no "for".
    const DateTime now = DateTime::parse("2026-06-10T12:00:00Z").value();
    EXPECT_EQ(elapsedText(now - 3h - 5min, now), "for 3h 05m");
    EXPECT_EQ(elapsedText(now - 30s, now), "just started");
    EXPECT_EQ(elapsedText(now + 10min, now), "just started") << "a start in the future";
}

TEST(PrinterTimeTexts, RunTimeIsMinutesThenWholeHours)
{
    // Hours are cut, not rounded, and the remaining minutes are lost: 119 gives "1h" and 150 gives
    // "2h", unlike fmtDuration, which keeps the minutes.
    for (const auto &[minutes, text] : std::vector<std::pair<int, QString>>{{0, "0m"}, {59, "59m"}, {60, "1h"}, {119, "1h"}, {150, "2h"}}) {
        SCOPED_TRACE(minutes);
        EXPECT_EQ(fmtMinutes(minutes), text);
    }
}

TEST(PrinterLooks, APrinterShowsItsNicknameElseItsName)
{
    EXPECT_EQ(displayName(printer("a", "active", {}, {{"name", "Epson"}, {"nickname", ""}})), "Epson");
    // The name steps in just for an empty nickname; the nickname is not trimmed, unlike the search
    // text.
    EXPECT_EQ(displayName(printer("a", "active", {}, {{"name", "Epson"}, {"nickname", "  "}})), "  ") << "spaces count";
    // The label follows the same precedence as the groups: a task shows as "Printing" even over an
    // error.
    EXPECT_EQ(lookOf(printer("a", "error", 3)).label, "Printing");
    EXPECT_EQ(lookOf(printer("a", "maintenance")).label, "Maintenance");
}

TEST(PrinterMenu, ABusyPrinterMayOnlyBeSetReady)
{
    const std::vector<PrinterMenuItem> busy = printerMenuItems(printer("a", "maintenance", 4));
    QStringList disabled;
    QStringList notes;
    QStringList checked;
    for (const PrinterMenuItem &item : busy) {
        // Items of other kinds carry no action, so they are left out of the lists.
        if (item.kind != PrinterMenuItem::Kind::entry)
            continue;
        if (!item.enabled)
            disabled << item.label;
        if (!item.note.isEmpty())
            notes << item.label + QStringLiteral(": ") + item.note;
        if (item.checked)
            checked << item.label;
    }
    // The current status stays checked even though its entry is disabled, so Maintenance appears
    // in both lists. Deleting is blocked with a note of its own, different from the one on the
    // status entries.
    EXPECT_EQ(disabled, (QStringList{"Maintenance", "Offline", "Error", "Delete printer"}));
    EXPECT_EQ(notes, (QStringList{"Maintenance: Printer is busy", "Offline: Printer is busy", "Error: Printer is busy",
                                  "Delete printer: Finish the current job first"}));
    EXPECT_EQ(checked, (QStringList{"Maintenance"}));
    for (const PrinterMenuItem &item : printerMenuItems(printer("b", "offline")))
        EXPECT_TRUE(item.kind != PrinterMenuItem::Kind::entry || item.enabled) << "a printer without a task may take every action";
}

} // namespace
} // namespace oz::test
