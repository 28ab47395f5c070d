/*
 * Decodes the books server's report replies from JSON into value structs and derives a few figures
 * from them. A decoder wraps its node in a ReportObject under the type's name, reads the fields by
 * key and hands nested objects and lists to other decoders, so a report is assembled from its rows
 * upward. Replies keyed by id go through keyedOf, which adds the key to an error's path.
 * MonthTotals and YearTotals read the same node twice, first as PeriodTotals and then for their
 * own keys.
 */
#include "accounting/src/domain/ledger_reports.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/domain/report_object.h"

#include "core/wire/json_value.h"

namespace oz::accounting {
namespace {

// An object whose every value is read by `decode`, keys in the reply's order.
template<class Decode>
auto keyedOf(const tk::JsonNode &json, const char *what, Decode &&decode)
{
    if (!json.isObject())
        throw DecodeError(what, {}, std::string("must be an object, got ") + jsonKindName(json));
    // A vector of pairs keeps the order in which the keys arrive, which a sorted map would lose;
    // finding one key means scanning it.
    KeyedValues<DecodedType<Decode>> values;
    values.reserve(json.size());
    for (const auto [key, value] : json.members()) {
        try {
            values.emplace_back(qStringOf(key), invokeDecoder(decode, value));
        } catch (const DecodeError &error) {
            // Adds the key to the path, so a failure under key "a1" of movements is reported
            // within "movements.a1". Exceptions of other types pass through unchanged.
            throw error.within(std::string(what) + "." + std::string(key));
        }
    }
    return values;
}

Movement movementOf(const tk::JsonNode &json)
{
    ReportObject object(json, "Movement");
    const qint64 debit = object.integer("debit");
    // The fields are filled by position, so debit has to stay first.
    return {debit, object.integer("credit")};
}

} // namespace

LedgerRow LedgerRow::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "LedgerRow");
    LedgerRow row{.entryId = object.text("entryId")};
    row.lineId = object.text("lineId");
    row.date = object.date("date");
    row.number = object.text("number");
    row.memo = object.text("memo");
    row.description = object.optionalText("description");
    row.source = object.enumValue<JournalSource>("source");
    row.sourceId = object.optionalText("sourceId");
    row.contactName = object.optionalText("contactName");
    row.debit = object.integer("debit");
    row.credit = object.integer("credit");
    row.balance = object.integer("balance");
    row.reconciled = object.boolean("reconciled");
    row.voided = object.boolean("voided");
    return row;
}

AccountLedger AccountLedger::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "AccountLedger");
    // The span read after this is decoded but dropped, since AccountLedger has no field for it.
    AccountLedger ledger{.account = object.row<Account>("account")};
    (void)object.span("span");
    ledger.opening = object.integer("opening");
    // The order must stay as received: closing() takes the balance of the last row.
    ledger.rows = object.list("rows", &LedgerRow::fromJson);
    return ledger;
}

ProjectLedgerRow ProjectLedgerRow::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ProjectLedgerRow");
    ProjectLedgerRow row{.date = object.date("date")};
    row.number = object.text("number");
    // The optional description that follows is read and discarded; ProjectLedgerRow does not hold
    // one.
    row.memo = object.text("memo");
    (void)object.optionalText("description");
    row.account = object.row<Account>("account");
    row.amount = object.integer("amount");
    return row;
}

AgedRow AgedRow::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "AgedRow");
    AgedRow row{.contactId = object.text("contactId")};
    row.contactName = object.text("contactName");
    const tk::JsonNode buckets = object.value("buckets");
    // The message spells out "five", so it has to change together with kBucketCount.
    if (!buckets.isList() || buckets.size() < kBucketCount)
        object.fail("buckets", "must be a list of at least five numbers");
    std::size_t at = 0;
    for (const tk::JsonNode bucket : buckets) {
        // The list may be longer than the array; without this stop a sixth number would be written
        // past its end.
        if (at == kBucketCount)
            break;
        row.buckets[at++] = truncatedInteger(bucket, "AgedRow.buckets");
    }
    return row;
}

PeriodTotals PeriodTotals::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "PeriodTotals");
    PeriodTotals totals;
    readSalesFigures(object, totals);
    // Read from the reply, not computed from the other figures. It stays outside readSalesFigures,
    // which also fills ProjectFinancials, a type without a net field.
    totals.net = object.integer("net");
    return totals;
}

MonthTotals MonthTotals::fromJson(const tk::JsonNode &json)
{
    // Only the base part is filled here; the month's own fields keep their defaults until the
    // second pass over the same node below.
    MonthTotals month{PeriodTotals::fromJson(json)};
    ReportObject object(json, "MonthTotals");
    month.span = object.startToEnd();
    // A missing flag counts as a full month.
    month.partial = object.optionalBoolean("partial").value_or(false);
    month.projects = object.integer("projects");
    // Decoded as plain PeriodTotals, so the earlier month carries no span, flag or comparison of
    // its own.
    month.yearEarlier = object.optionalNested("yearEarlier", &PeriodTotals::fromJson);
    return month;
}

QString fiscalYearLabel(QDate firstDay, int fiscalYearStartMonth)
{
    const int year = firstDay.year();
    if (fiscalYearStartMonth == 1)
        return QString::number(year);
    // The padding keeps two digits after the slash: 2008 gives "2008/09", not "2008/9".
    return QString::number(year) + QLatin1Char('/') + QStringLiteral("%1").arg((year + 1) % 100, 2, 10, QLatin1Char('0'));
}

MonthlyComparison MonthlyComparison::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "MonthlyComparison");
    const QDate first = object.date("fiscalYear");
    // The span is worked out from the month of the fiscalYear date itself, not from
    // fiscalYearStartMonth: a date of 1 July passes month 7. The start month is kept for the
    // labels.
    MonthlyComparison comparison{.fiscalYearStartMonth = int(object.integer("fiscalYearStartMonth")),
                                 .span = fiscalYearOf(first, first.month())};
    comparison.years =
        object.list("years", [](const tk::JsonNode &day) { return reportDate(day, "MonthlyComparison.years"); });
    comparison.monthBefore = object.optionalNested("monthBefore", &PeriodTotals::fromJson);
    comparison.months = object.list("months", &MonthTotals::fromJson);
    return comparison;
}

YearTotals YearTotals::fromJson(const tk::JsonNode &json)
{
    // As with MonthTotals, the shared totals come first and the same node is then read again for
    // the span and the project count.
    YearTotals year{PeriodTotals::fromJson(json)};
    ReportObject object(json, "YearTotals");
    year.span = object.startToEnd();
    year.projects = object.integer("projects");
    return year;
}

YearlyComparison YearlyComparison::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "YearlyComparison");
    YearlyComparison comparison{.fiscalYearStartMonth = int(object.integer("fiscalYearStartMonth"))};
    comparison.years = object.list("years", &YearTotals::fromJson);
    return comparison;
}

std::optional<double> ProjectFinancials::margin() const
{
    // Avoids a division by zero; callers must handle a project without a margin.
    if (revenue == 0)
        return std::nullopt;
    // Converted before dividing, as integer division would drop the fraction: revenue 2000, cost
    // of sales 900 and expenses 600 leave 500, which gives 25.0.
    return double(profit()) / double(revenue) * 100.0;
}

ProjectFinancials ProjectFinancials::fromJson(const tk::JsonNode &json)
{
    ReportObject object(json, "ProjectFinancials");
    ProjectFinancials financials{.project = object.row<Project>("project")};
    readSalesFigures(object, financials);
    return financials;
}

KeyedValues<Movement> movementsOf(const tk::JsonNode &json)
{
    return keyedOf(json, "movements", movementOf);
}

KeyedValues<ProjectFinancials> projectFinancialsOf(const tk::JsonNode &json)
{
    return keyedOf(json, "projectFinancials", &ProjectFinancials::fromJson);
}

// The texts of an entry repeat on each of its lines, an account's on each line it is on: read as
// repeated texts, a period's lines share them, and the reports built from them copy texts that
// are few and warm in memory.
JournalReportLine journalReportLineOf(const tk::JsonNode &json)
{
    ReportObject object(json, "JournalReportLine");
    JournalReportLine line{.entryId = object.repeatedText("entryId")};
    line.number = object.repeatedText("number");
    line.date = object.date("date");
    line.memo = object.repeatedText("memo");
    line.source = object.enumValue<JournalSource>("source");
    // Only the exact text "voided" marks a reversed entry; any other status reads as not reversed.
    line.isReversed = object.text("status") == QLatin1String("voided");
    // Only the presence of the id is kept, not which entry was reversed.
    line.isReversal = object.optionalText("reversalOfId").has_value();
    line.createdBy = object.optionalRepeatedText("createdBy");
    // Read as plain text, unlike the other ids, because a line's own id has no repeats to share.
    line.lineId = object.text("lineId");
    line.accountId = object.repeatedText("accountId");
    line.accountCode = object.repeatedText("accountCode");
    line.accountName = object.repeatedText("accountName");
    line.accountType = object.enumValue<AccountType>("accountType");
    line.description = object.optionalRepeatedText("description");
    // The amounts have keys ending in "Minor" here, while LedgerRow reads plain "debit" and
    // "credit".
    line.debit = object.integer("debitMinor");
    line.credit = object.integer("creditMinor");
    line.tax = object.integer("taxMinor");
    line.contactId = object.optionalRepeatedText("contactId");
    line.contactName = object.optionalRepeatedText("contactName");
    line.projectId = object.optionalRepeatedText("projectId");
    line.projectCode = object.optionalRepeatedText("projectCode");
    line.projectName = object.optionalRepeatedText("projectName");
    line.taxCode = object.optionalRepeatedText("taxCode");
    return line;
}

JournalReportData journalReportDataOf(const tk::JsonNode &json)
{
    ReportObject object(json, "JournalReportData");
    (void)object.span("span");
    JournalReportData data{.lines = object.list("lines", journalReportLineOf)};
    // The openings have the shape of the movements reply, so they reuse its decoder; the lambda
    // supplies the name that error paths show.
    data.openings = object.nested(
        "openings", [](const tk::JsonNode &openings) { return keyedOf(openings, "openings", movementOf); });
    return data;
}

} // namespace oz::accounting
