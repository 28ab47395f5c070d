/*
 * Checks how the production and project reports are read from JSON, written back and filled with
 * sample values. The helpers build JSON text from fragments, which parse turns into a tree for
 * fromJson, so a test states just the part it is about. Bad input is expected to end in a
 * DecodeError.
 */
#include "data/production_report_details.h"
#include "data/project_report_details.h"

#include "core/wire/decode_error.h"

#include <gtest/gtest.h>

#include <string>

namespace oz {
namespace {

tk::Json parse(const std::string &text)
{
    return tk::Json::parse(text);
}

// Gives one printer as a JSON object. The 3.6 jobs show whether a count is cut to 3 or rounded to
// 4; std::to_string writes the percentage with six decimals, so 50 goes in as 50.000000.
std::string row(const char *id, double percentage)
{
    return std::string(R"({"printerId":")") + id + R"(","name":"P","totalUtilizedHours":1,"totalActiveHours":2,)"
           + R"("totalPrintJobs":3.6,"utilizationPercentage":)" + std::to_string(percentage) + "}";
}

// Gives a whole report as JSON text. The rows are pasted in as they are, so the caller brings the
// square brackets, while the period is put between quotes here. The 4.9 printers must read as 4,
// and the average is a JSON integer that must read as a double.
std::string details(const std::string &rows, const char *period = "thisWeek")
{
    return R"({"overview":{"totalPrinters":4.9,"activePrinters":1,"idlePrinters":1,"maintenancePrinters":1,
        "offlinePrinters":1,"averageUtilization":72},"printerUtilization":)" + rows
           + R"(,"downtimeAndIssues":{"totalMaintenanceMinutes":90,"totalMaintenanceHours":1.5,"averageMaintenancePerPrinter":22.5},
        "period":")" + period + R"(","printJobsOverview":{"printing":1,"pending":2,"completedToday":3}})";
}

// Reduces rows to their ids in the same order, so a failed comparison shows short lists.
QStringList ids(const std::vector<PrinterUtilizationData> &rows)
{
    QStringList list;
    for (const auto &row : rows)
        list.append(row.printerId);
    return list;
}

TEST(ProductionReport, TruncatesCountsAndReadsNumbersAsDoubles)
{
    const ProductionReportDetails report = ProductionReportDetails::fromJson(parse(details("[" + row("a", 50) + "]")));
    EXPECT_EQ(report.overview.totalPrinters, 4);
    EXPECT_DOUBLE_EQ(report.overview.averageUtilization, 72.0);
    EXPECT_EQ(report.printerUtilization[0].totalPrintJobs, 3);
    EXPECT_EQ(report.period, ReportPeriod::thisWeek);
}

TEST(ProductionReport, TopPerformersAndUnderutilisedPrinters)
{
    // The top performers are the first five rows as sent, not the five highest: in the seven rows,
    // f with 99 is left out and a with 10 is kept. The underutilised list holds at most the single
    // lowest printer, and only when it is below 80; of b and c, both at 40, the later one is
    // taken.
    const struct {
        const char *name;
        std::string rows;
        QStringList top;
        QStringList underutilised;
    } cases[] = {
        {"empty", "[]", {}, {}},
        {"seven_rows_keep_server_order",
         "[" + row("a", 10) + "," + row("b", 90) + "," + row("c", 20) + "," + row("d", 95) + "," + row("e", 30) + ","
             + row("f", 99) + "," + row("g", 5) + "]",
         {"a", "b", "c", "d", "e"}, {"g"}},
        {"last_of_equal_lowest_wins", "[" + row("a", 55) + "," + row("b", 40) + "," + row("c", 40) + "]", {"a", "b", "c"}, {"c"}},
        {"eighty_is_not_underutilised", "[" + row("a", 85) + "," + row("b", 80) + "]", {"a", "b"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ProductionReportDetails report = ProductionReportDetails::fromJson(parse(details(c.rows)));
        EXPECT_EQ(ids(report.getTopPerformers()), c.top);
        EXPECT_EQ(ids(report.getUnderutilizedPrinters()), c.underutilised);
    }
}

TEST(ProductionReport, RefusesMissingRowsAndUnknownPeriod)
{
    tk::Json withoutRows = parse(details("[]"));
    withoutRows.erase("printerUtilization");
    EXPECT_THROW((void)ProductionReportDetails::fromJson(withoutRows), DecodeError);
    // An unknown period is refused rather than replaced by a default.
    EXPECT_THROW((void)ProductionReportDetails::fromJson(parse(details("[]", "thisYear"))), DecodeError);
}

TEST(ProductionReport, EnvelopeKeepsItsTextsAndRoundTrips)
{
    // The envelope's own period and time stamp are free texts, kept as they came, unlike the
    // period inside data, which must be a known one.
    const tk::Json envelope = parse(R"({"success":true,"period":"anything","generatedAt":"yesterday-ish","data":)"
                                    + details("[" + row("a", 12.5) + "]") + "}");
    const ProductionReportResponse response = ProductionReportResponse::fromJson(envelope);
    EXPECT_EQ(response.period, "anything");
    EXPECT_EQ(response.generatedAt, "yesterday-ish");

    const tk::Json written = response.toJson();
    EXPECT_EQ(written.at("data").at("overview").at("averageUtilization"), 72.0);
    // The source text had the integer 72; since the model holds a double, it is written as a
    // floating-point number.
    EXPECT_TRUE(written.at("data").at("overview").at("averageUtilization").is_number_float());
    EXPECT_EQ(written.at("data").at("period"), "thisWeek");
    // The round trip starts from the written form and not from the envelope, because reading has
    // already cut 4.9 printers to 4 and 3.6 jobs to 3.
    EXPECT_EQ(ProductionReportResponse::fromJson(written).toJson(), written);

    tk::Json numericStamp = envelope;
    // A number where a text is due is refused, not turned into "5".
    numericStamp["generatedAt"] = 5;
    EXPECT_THROW((void)ProductionReportResponse::fromJson(numericStamp), DecodeError);
}

TEST(ProductionReport, SampleIsAllZeroForThisWeek)
{
    const ProductionReportDetails sample = ProductionReportDetails::sample();
    EXPECT_EQ(sample.period, ReportPeriod::thisWeek);
    EXPECT_TRUE(sample.printerUtilization.empty());
    EXPECT_EQ(sample.overview.totalPrinters, 0);
    EXPECT_EQ(sample.printJobsOverview.completedToday, 0);
}

// The three maps without outer braces; each test adds the braces and, where it wants one, the
// period.
const char *kMaps = R"("projectGroups":{"active":1},"statusDistribution":{"printing":2,"planned":1,"installing":0},"issues":{"late":1})";

TEST(ProjectReport, CountsDefaultToZeroAndMapsKeepServerOrder)
{
    const ProjectReportDetails report = ProjectReportDetails::fromJson(parse(std::string(R"({"period":"thisWeek",)") + kMaps + "}"));
    EXPECT_EQ(report.activeProjects + report.completedProjects + report.delayedProjects, 0);
    // The keys are not in alphabetical order, so the expected value is written in the order of the
    // JSON.
    const CountMap expected = {{"printing", 2}, {"planned", 1}, {"installing", 0}};
    EXPECT_EQ(report.statusDistribution, expected);
}

TEST(ProjectReport, RefusesWhatBreaksItsTable)
{
    // In turn: a period this report does not take, no period, no issues, and a count of 2.5. The
    // last differs from the production report, which cuts fractions off instead of refusing them.
    for (const std::string &json : {std::string(R"({"period":"today",)") + kMaps + "}",
                                   std::string(R"({)") + kMaps + "}",
                                   std::string(R"({"period":"thisWeek","projectGroups":{},"statusDistribution":{}})"),
                                   std::string(R"({"period":"thisWeek","projectGroups":{},"statusDistribution":{},"issues":{"a":2.5}})")}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)ProjectReportDetails::fromJson(parse(json)), DecodeError);
    }
}

TEST(ProjectReport, PlaceholderHoldsZeroGroupsAndThreeDelayReasons)
{
    const ProjectReportDetails sample = ProjectReportDetails::sample();
    const CountMap issues = {{"Bugs", 4}, {"Feature Requests", 3}, {"Documentation", 1}};
    EXPECT_EQ(sample.issues, issues);
    const CountMap groups = {{"activeProjects", 0}, {"completedProjects", 0}, {"delayedProjects", 0}};
    EXPECT_EQ(sample.projectGroups, groups);
    EXPECT_EQ(sample.statusDistribution.size(), 4u);
    // The sample has four statuses to show, whereas the empty report has none.
    EXPECT_TRUE(ProjectReportDetails::empty().statusDistribution.empty());
}

} // namespace
} // namespace oz
