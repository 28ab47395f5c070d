/*
 * Runs the rules behind the printer list as plain functions, with no widget or server. Printers
 * are built as JSON, turned into records by Printer::fromJson and handed with a view to
 * filteredPrinters, whose result is cut down to ids so that one comparison covers both membership
 * and order. Most tests walk a table of rows under SCOPED_TRACE, which names the failing row. The
 * expected lists rely on the order in which the printers were given, so a reordered fixture
 * changes the expectations too.
 */
#include "screens/printers/printer_fleet_rules.h"

#include "core/models/printer.h"
#include "tests/app/core/testing/printer_json.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// The extra fields are written last and replace what printerJson put under the same key. A test
// can therefore override the name or set a location to JSON null.
Printer fleetPrinter(const std::string &id, const std::string &status, std::optional<int> job = {}, const tk::Json &fields = tk::Json::object())
{
    tk::Json json = printerJson(id, status, job);
    for (const auto &item : fields.items())
        json[item.key()] = item.value();
    return Printer::fromJson(json);
}

// Builds an array of the given length holding 0, 1, 2 and so on. The tests use it for its length.
tk::Json jobs(int count)
{
    tk::Json list = tk::Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(i);
    return list;
}

std::vector<QString> fleetIds(const std::vector<Printer> &printers)
{
    std::vector<QString> ids;
    for (const Printer &printer : printers)
        ids.push_back(printer.id);
    return ids;
}

// Built once on the first call and then shared, so it is handed out as const. It holds the four
// statuses, and both active and maintenance appear with and without a job, because busy depends on
// the job and not on the status.
const std::vector<Printer> &mixedFleet()
{
    static const std::vector<Printer> printers{
        fleetPrinter("idle", "active"),
        fleetPrinter("printing", "active", 7),
        fleetPrinter("serviced", "maintenance"),
        fleetPrinter("servicedBusy", "maintenance", 8),
        fleetPrinter("broken", "error"),
        fleetPrinter("off", "offline"),
    };
    return printers;
}

// The groups overlap: servicedBusy has a job and is under maintenance, so it counts in both.
// Available, busy, maintenance and blocked give 1 + 2 + 2 + 1 = 6, yet that is not a split of the
// six printers, as "off" is in none of them.
TEST(PrinterFleetRules, FiltersMatchAndCountOverAllPrinters)
{
    struct Row {
        std::optional<QString> key;
        std::vector<QString> matched;
    };
    // A missing key means no filter, while an unknown key matches nothing. Both "blocked" and
    // "error" find the broken printer, and "Offline" works as well as "offline".
    for (const Row &row : std::vector<Row>{
             {std::nullopt, {"idle", "printing", "serviced", "servicedBusy", "broken", "off"}},
             {QStringLiteral("available"), {"idle"}},
             {QStringLiteral("busy"), {"printing", "servicedBusy"}},
             {QStringLiteral("maintenance"), {"serviced", "servicedBusy"}},
             {QStringLiteral("blocked"), {"broken"}},
             {QStringLiteral("offline"), {"off"}},
             {QStringLiteral("Offline"), {"off"}},
             {QStringLiteral("error"), {"broken"}},
             {QStringLiteral("nonsense"), {}},
         }) {
        SCOPED_TRACE(row.key.value_or(QStringLiteral("all")).toStdString());
        EXPECT_EQ(fleetCount(mixedFleet(), row.key), int(row.matched.size()));
        // With an empty sortBy the result keeps the order of the fleet.
        EXPECT_EQ(fleetIds(filteredPrinters(mixedFleet(), {.filter = row.key, .sortBy = QString()})), row.matched);
    }
}

// The order counts as well as the texts. Offline has no chip, although the filter accepts it as a
// key.
TEST(PrinterFleetRules, ChipsAreTheFiveKnownKeys)
{
    std::vector<QString> labels;
    for (const FleetChip &chip : fleetChips())
        labels.push_back(chip.label);
    EXPECT_EQ(labels, (std::vector<QString>{"All", "Available", "Busy", "Maintenance", "Blocked"}));
}

TEST(PrinterFleetRules, SortsWithoutChangingTheGivenList)
{
    const std::vector<Printer> printers{
        fleetPrinter("alpha", "error", {}, {{"name", "alpha"}, {"location", "B"}, {"tasks", jobs(3)}}),
        fleetPrinter("zeta", "active", {}, {{"name", "Zeta"}, {"location", nullptr}, {"tasks", jobs(12)}}),
        fleetPrinter("mid", "maintenance", {}, {{"name", "Mid"}, {"location", "A"}}),
        fleetPrinter("busy", "active", 4, {{"name", "busy"}, {"location", "C"}, {"tasks", jobs(1)}}),
    };
    struct Row {
        const char *sortBy;
        std::vector<QString> order;
    };
    // By name, capitals come before small letters, so Mid and Zeta precede alpha. Status has its
    // own ranking with maintenance before error, and the two active printers keep their given
    // order. A missing location sorts ahead of A. Jobs run from most to fewest as numbers: 12, 3,
    // 1, then the printer given no tasks.
    for (const Row &row : std::vector<Row>{
             {"name", {"mid", "zeta", "alpha", "busy"}},
             {"status", {"zeta", "busy", "mid", "alpha"}},
             {"section", {"zeta", "mid", "alpha", "busy"}},
             {"jobs", {"zeta", "alpha", "busy", "mid"}},
         }) {
        SCOPED_TRACE(row.sortBy);
        EXPECT_EQ(fleetIds(filteredPrinters(printers, {.sortBy = QString::fromLatin1(row.sortBy)})), row.order);
    }
    // Checked after the four sorts, so a sort done in place would show up here.
    EXPECT_EQ(fleetIds(printers), (std::vector<QString>{"alpha", "zeta", "mid", "busy"}));
}

TEST(PrinterFleetRules, SearchIgnoresCaseButNotBlanks)
{
    const std::vector<Printer> printers{
        fleetPrinter("a", "active", {}, {{"name", "Epson P8000"}, {"nickname", "big roll"}, {"location", "Hall A"}}),
        fleetPrinter("b", "active", {}, {{"name", "Roland"}, {"nickname", "cutter"}, {"location", nullptr}}),
    };
    struct Row {
        const char *query;
        std::vector<QString> found;
    };
    // The query is not trimmed: " roll" is found inside "big roll", but " cutter" finds nothing
    // because that nickname has no blank before it. Name, nickname and location are all searched,
    // and the null location of b is simply no match.
    for (const Row &row : std::vector<Row>{{"BIG", {"a"}}, {"roland", {"b"}}, {"hall", {"a"}}, {" roll", {"a"}}, {" cutter", {}},
                                           {"", {"a", "b"}}, {"nowhere", {}}}) {
        SCOPED_TRACE(row.query);
        EXPECT_EQ(fleetIds(filteredPrinters(printers, {.search = QString::fromLatin1(row.query), .sortBy = QString()})), row.found);
    }
}

TEST(PrinterFleetRules, EmptyStateTextsAndItsAddButton)
{
    struct Row {
        FleetView view;
        QString title;
        QString message;
        bool offersAdd;
    };
    // The search row has no filter, so it offers the button. Among the filtered rows only
    // "available" does.
    for (const Row &row : std::vector<Row>{
             {{.search = "x"}, "No Printers Found", "Try adjusting your search or filters", true},
             {{}, "No Printers Available", "Add printers to start managing your fleet", true},
             {{.filter = QStringLiteral("busy")}, "No Busy Printers", "There are no printers with this status", false},
             {{.filter = QStringLiteral("maintenance")}, "No Maintenance Printers", "There are no printers with this status", false},
             {{.filter = QStringLiteral("available")}, "No Available Printers", "There are no printers with this status", true},
         }) {
        SCOPED_TRACE(row.title.toStdString());
        EXPECT_EQ(fleetEmptyState(row.view).title, row.title);
        EXPECT_EQ(fleetEmptyState(row.view).message, row.message);
        EXPECT_EQ(showEmptyStateAddPrinter(true, row.view.filter), row.offersAdd);
        // A false first argument hides the button whatever the filter is.
        EXPECT_FALSE(showEmptyStateAddPrinter(false, row.view.filter));
    }
}

} // namespace
} // namespace oz::test
