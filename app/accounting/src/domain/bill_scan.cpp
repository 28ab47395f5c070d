/*
 * Decodes a scan reply into a BillScan and ties its checks to the lines of the draft. The reply is
 * split into its draft, printed and supplier objects, list elements go through small decoding
 * functions, and the pages come from the caller, not from the reply. Checks stay in one flat list;
 * looking them up for a line parses each check's field again, so a change to the list shows at the
 * next call.
 */
#include "accounting/src/domain/bill_scan.h"

#include "accounting/src/data/reply_values.h"

#include <algorithm>

namespace oz::accounting {
namespace {

const QLatin1String kLinePrefix("line:");

std::optional<QDate> optionalWireDay(const JsonReader &reader, std::string_view key)
{
    // Tested first because wireDay returns a plain QDate and so has no way to say that there is no
    // date.
    if (!reader.has(key))
        return std::nullopt;
    return wireDay(reader, key);
}

ScannedSupplier supplierOf(const JsonReader &reader)
{
    return {
        .name = reader.optional<QString>("name"),
        .taxNumber = reader.optional<QString>("taxNumber"),
        .address = reader.optional<QString>("address"),
        .email = reader.optional<QString>("email"),
        .phone = reader.optional<QString>("phone"),
    };
}

ScannedLine lineOf(const tk::JsonNode &json)
{
    const JsonReader reader(json, "ScannedLine");
    return {
        .productId = reader.optional<QString>("productId"),
        .description = reader.required<QString>("description"),
        .quantity = reader.required<double>("quantity"),
        .unitPriceMinor = wholeNumber(reader, "unitPriceMinor"),
        .discountPercent = reader.required<double>("discountPercent"),
        .accountId = reader.required<QString>("accountId"),
        .taxCodeId = reader.optional<QString>("taxCodeId"),
    };
}

ScanCheck checkOf(const tk::JsonNode &json)
{
    const JsonReader reader(json, "ScanCheck");
    return {
        .field = reader.required<QString>("field"),
        .level = reader.required<ScanCheckLevel>("level"),
        .message = reader.required<QString>("message"),
    };
}

} // namespace

std::optional<int> ScanCheck::lineIndex() const
{
    if (!field.startsWith(kLinePrefix))
        return std::nullopt;
    // Only an integer as written, without blanks or a plus sign, names a line.
    const QStringView rest = QStringView(field).mid(kLinePrefix.size());
    // The sign is dropped for the digit test only; the number is parsed from `rest`, sign
    // included. So "line:2" gives 2 and "line:-1" gives -1, while "line:", "line:+2" and "line: 2"
    // give none.
    const QStringView digits = rest.startsWith(QLatin1Char('-')) ? rest.mid(1) : rest;
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    // Digits alone do not guarantee a fit: "line:99999999999" overflows an int, toInt clears `ok`,
    // and the field names no line.
    bool ok = false;
    const int position = rest.toInt(&ok);
    return ok ? std::optional(position) : std::nullopt;
}

BillScan BillScan::fromJson(const tk::Json &json, std::vector<ScanUpload> pages)
{
    const JsonReader reader(json, "BillScan");
    const JsonReader draft = reader.object("draft");
    const JsonReader printed = reader.object("printed");
    // The document type, the currency and the printed subtotal and tax are not kept. They are read
    // all the same so that a mistyped one fails the decoding.
    reader.check<QString>("documentType");
    reader.checkOptional<QString>("currency");
    (void)optionalWholeNumber(printed, "subtotalMinor");
    (void)optionalWholeNumber(printed, "taxMinor");
    // Designated initializers must stand in the order BillScan declares its members, and they are
    // evaluated in that order.
    return {
        .contactId = draft.optional<QString>("contactId"),
        .issueDate = wireDay(draft, "issueDate"),
        .dueDate = optionalWireDay(draft, "dueDate"),
        .reference = draft.optional<QString>("reference"),
        .taxInclusive = draft.required<bool>("taxInclusive"),
        .lines = draft.list("lines", &lineOf),
        .supplier = supplierOf(reader.object("supplier")),
        .totalMinor = optionalWholeNumber(printed, "totalMinor"),
        .checks = reader.list("checks", &checkOf),
        .confidence = reader.required<ScanConfidence>("confidence"),
        .attempts = wholeNumber(reader, "attempts"),
        .pages = std::move(pages),
    };
}

std::vector<ScanCheck> BillScan::checksForLine(int position) const
{
    std::vector<ScanCheck> found;
    // An empty lineIndex() never equals a number, so checks about other fields drop out for every
    // position.
    std::copy_if(checks.begin(), checks.end(), std::back_inserter(found),
                 [position](const ScanCheck &check) { return check.lineIndex() == position; });
    return found;
}

} // namespace oz::accounting
