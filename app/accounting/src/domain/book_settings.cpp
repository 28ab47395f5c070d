/*
 * Carries the book settings between JSON, the struct and changed copies of it. Reading lays the
 * received values over a default-constructed BookSettings, with helpers for the values that need a
 * range check, a fallback or a merge. Writing puts the whole object out under the same keys, and
 * copyWith lays a set of changes over a copy, leaving the original as it was. The regime, money
 * and fiscal year are worked out from the stored fields at each call, so they follow the settings
 * they are called on.
 */
#include "accounting/src/domain/book_settings.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/domain/tax_regimes.h"

#include <algorithm>
#include <limits>

namespace oz::accounting {
namespace {

int intOr(const JsonReader &reader, std::string_view key, int fallback)
{
    // Read as 64 bits and checked before narrowing; without the check 5000000000 would wrap to
    // 705032704. The cast relies on reader.fail() throwing.
    const qint64 value = wholeNumberOr(reader, key, fallback);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        reader.fail(key, "is out of the integer range");
    return int(value);
}

std::optional<QDate> lockDateOf(const JsonReader &reader)
{
    // Has no fallback date: a missing key means that nothing is locked. The range is checked here
    // because fromDayKey is given an int.
    const std::optional<qint64> key = reader.optional<qint64>("lockDate");
    if (!key)
        return std::nullopt;
    if (*key < std::numeric_limits<int>::min() || *key > std::numeric_limits<int>::max())
        reader.fail("lockDate", "is not a day key");
    return fromDayKey(int(*key));
}

FilingFrequency filingFrequencyOf(const JsonReader &reader)
{
    const std::optional<QString> name = reader.optional<QString>("filingFrequency");
    const std::optional<FilingFrequency> frequency =
        name ? enumFromName<FilingFrequency>(name->toStdString()) : std::nullopt;
    // Both a missing name and an unknown one end up here. The default is written out instead of
    // being taken from a BookSettings, so it has to be kept equal to the member initializer.
    return frequency.value_or(FilingFrequency::quarterly);
}

// The defaults with every received entry laid over them: an entry the server leaves out keeps
// its default, and kinds beyond the defaults are kept after them.
PrefixMap prefixesOf(const JsonReader &reader)
{
    // A copy of the shared defaults, so the changes below stay local to this reading.
    PrefixMap prefixes = BookSettings::defaultPrefixes();
    if (!reader.has("prefixes"))
        return prefixes;
    // Held in a named variable because items() refers to the object it walks, which has to outlive
    // the loop.
    const tk::Json received = reader.find("prefixes")->toJson();
    if (!received.is_object())
        reader.fail("prefixes", std::string("must be an object, got ") + jsonKindName(received));
    for (const auto &[key, value] : received.items()) {
        if (!value.is_string())
            reader.fail("prefixes", "must hold texts, \"" + key + "\" is " + jsonKindName(value));
        const QString kind = QString::fromStdString(key);
        const QString prefix = QString::fromStdString(value.get<std::string>());
        // A known kind is replaced in place and keeps its position. Receiving {"invoice": "A-",
        // "refund": "RF-"} changes the first entry and appends "refund" as the tenth after the
        // nine defaults. An empty text counts as a prefix and replaces the default too.
        const auto known = std::find_if(prefixes.begin(), prefixes.end(), [&](const auto &entry) { return entry.first == kind; });
        if (known != prefixes.end())
            known->second = prefix;
        else
            prefixes.emplace_back(kind, prefix);
    }
    return prefixes;
}

} // namespace

QString BookSettings::defaultInvoiceTerms()
{
    return QStringLiteral("Payment is due within 30 days of the invoice date.");
}

const PrefixMap &BookSettings::defaultPrefixes()
{
    // Built on the first call, so it is ready even for a BookSettings created during static
    // initialization, whose `prefixes` member is initialized from here.
    static const PrefixMap prefixes = {
        {"invoice", "INV-"}, {"creditNote", "CN-"}, {"bill", "BILL-"},   {"supplierCredit", "SC-"},
        {"expense", "EXP-"}, {"receipt", "RCV-"},   {"journal", "JE-"},  {"payment", "PAY-"},
        {"saleProduct", "PRD-"},
    };
    return prefixes;
}

BookSettings BookSettings::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "BookSettings");
    const BookSettings defaults;
    // Read apart from the other keys because there are two fallbacks: with no name the default
    // format is used, while an unknown name is left to DayFormat::byName.
    const std::optional<QString> dateFormatName = reader.optional<QString>("dateFormat");
    return {
        .setupComplete = reader.defaulted<bool>("setupComplete", defaults.setupComplete),
        .companyName = reader.defaulted<QString>("companyName", defaults.companyName),
        .address = reader.defaulted<QString>("address", defaults.address),
        .email = reader.defaulted<QString>("email", defaults.email),
        .phone = reader.defaulted<QString>("phone", defaults.phone),
        .taxNumber = reader.defaulted<QString>("taxNumber", defaults.taxNumber),
        .regimeId = reader.defaulted<QString>("regimeId", defaults.regimeId),
        .currencyCode = reader.defaulted<QString>("currencyCode", defaults.currencyCode),
        .currencyDecimals = intOr(reader, "currencyDecimals", defaults.currencyDecimals),
        .fiscalYearStartMonth = intOr(reader, "fiscalYearStartMonth", defaults.fiscalYearStartMonth),
        .filingFrequency = filingFrequencyOf(reader),
        .taxPeriodStartMonth = intOr(reader, "taxPeriodStartMonth", defaults.taxPeriodStartMonth),
        .lockDate = lockDateOf(reader),
        .allowNegativeStock = reader.defaulted<bool>("allowNegativeStock", defaults.allowNegativeStock),
        .defaultPaymentTermsDays = intOr(reader, "defaultPaymentTermsDays", defaults.defaultPaymentTermsDays),
        .invoiceTerms = reader.defaulted<QString>("invoiceTerms", defaults.invoiceTerms),
        .invoiceFooter = reader.defaulted<QString>("invoiceFooter", defaults.invoiceFooter),
        .dateFormat = dateFormatName ? DayFormat::byName(*dateFormatName) : defaults.dateFormat,
        .prefixes = prefixesOf(reader),
    };
}

tk::Json BookSettings::toJson() const
{
    // Started as an object so that an empty prefix list is written as {} and not as null. If a
    // kind stands in the list twice, the later prefix wins.
    tk::Json prefixMap = tk::Json::object();
    for (const auto &[kind, prefix] : prefixes)
        prefixMap[kind.toStdString()] = prefix.toStdString();
    // Values equal to their defaults are written too, so the stored settings do not shift if a
    // default changes later. The filing frequency and date format go out by name, the form in
    // which fromJson looks them up.
    return {
        {"setupComplete", setupComplete},
        {"companyName", companyName.toStdString()},
        {"address", address.toStdString()},
        {"email", email.toStdString()},
        {"phone", phone.toStdString()},
        {"taxNumber", taxNumber.toStdString()},
        {"regimeId", regimeId.toStdString()},
        {"currencyCode", currencyCode.toStdString()},
        {"currencyDecimals", currencyDecimals},
        {"fiscalYearStartMonth", fiscalYearStartMonth},
        {"filingFrequency", std::string(nameOf(filingFrequency))},
        {"taxPeriodStartMonth", taxPeriodStartMonth},
        {"lockDate", optDayArg(lockDate)},
        {"allowNegativeStock", allowNegativeStock},
        {"defaultPaymentTermsDays", defaultPaymentTermsDays},
        {"invoiceTerms", invoiceTerms.toStdString()},
        {"invoiceFooter", invoiceFooter.toStdString()},
        {"dateFormat", dateFormat.name().toStdString()},
        {"prefixes", std::move(prefixMap)},
    };
}

BookSettings BookSettings::copyWith(BookSettingsChanges changes) const
{
    // Starting from a full copy carries over setupComplete, currencyCode and currencyDecimals,
    // which BookSettingsChanges cannot change. A field added to the changes needs its own line
    // below, or it is silently ignored.
    BookSettings copy = *this;
    // An empty text is still a given value, so it clears the field; only an unset optional keeps
    // the current one.
    copy.companyName = changes.companyName.value_or(companyName);
    copy.address = changes.address.value_or(address);
    copy.email = changes.email.value_or(email);
    copy.phone = changes.phone.value_or(phone);
    copy.taxNumber = changes.taxNumber.value_or(taxNumber);
    copy.regimeId = changes.regimeId.value_or(regimeId);
    copy.fiscalYearStartMonth = changes.fiscalYearStartMonth.value_or(fiscalYearStartMonth);
    copy.filingFrequency = changes.filingFrequency.value_or(filingFrequency);
    copy.taxPeriodStartMonth = changes.taxPeriodStartMonth.value_or(taxPeriodStartMonth);
    // clearLockDate wins even when a new date is given as well. Otherwise a given date replaces
    // the current one, and no date keeps it.
    copy.lockDate = changes.clearLockDate ? std::optional<QDate>() : changes.lockDate ? changes.lockDate : lockDate;
    copy.allowNegativeStock = changes.allowNegativeStock.value_or(allowNegativeStock);
    copy.defaultPaymentTermsDays = changes.defaultPaymentTermsDays.value_or(defaultPaymentTermsDays);
    copy.invoiceTerms = changes.invoiceTerms.value_or(invoiceTerms);
    copy.invoiceFooter = changes.invoiceFooter.value_or(invoiceFooter);
    copy.dateFormat = changes.dateFormat.value_or(dateFormat);
    // Replaces the list as a whole, unlike the merge in prefixesOf: a kind left out of the change
    // is gone from the copy, though reading its JSON back brings a default kind in again.
    copy.prefixes = changes.prefixes.value_or(prefixes);
    return copy;
}

const TaxRegime &BookSettings::regime() const
{
    return regimeById(regimeId);
}

Money BookSettings::money() const
{
    return Money(currencyCode, currencyDecimals);
}

DateSpan BookSettings::currentFiscalYear() const
{
    // Depends on the current day, so a stored result goes stale once the fiscal year turns.
    return fiscalYearOf(today(), fiscalYearStartMonth);
}

} // namespace oz::accounting
