/*
 * Builds companies in three ways, from the server's JSON, from a form's fields and as a
 * placeholder, and writes them back to JSON. The ways differ in the creation time: fromJson and
 * sample assign it at once, while create leaves it open for setCreatedAt. As it can be assigned
 * only once, setCreatedAt throws on a company that already has it.
 */
#include "core/models/company.h"

#include "core/models/current_user.h"
#include "core/models/record_palette.h"
#include "core/wire/date_time.h"
#include "core/wire/json_reader.h"
#include "core/wire/json_writer.h"
#include "core/wire/uuid.h"
#include "core/models/color_hex.h"

namespace oz {
namespace {

// Companies keep their own colour text rules: six hex digits (with or without "#") are opaque,
// and other lengths are read as a plain number, so "#FFF" is a transparent colour.
std::optional<RecordColor> readCompanyColor(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString digits = *text;
    // The length is tested with the "#" still in place, so "#1A2B3C" turns into "ff#1A2B3C" and
    // the removal below leaves "ff1A2B3C". "#FFF" gets no prefix and is read as 0x00000FFF, with
    // alpha zero.
    if (digits.size() == 6 || digits.size() == 7)
        digits.prepend(QLatin1String("ff"));
    const qsizetype hash = digits.indexOf(QLatin1Char('#'));
    if (hash >= 0)
        digits.remove(hash, 1);
    const std::optional<quint64> argb = parseHexDigits(digits);
    if (!argb)
        return std::nullopt;
    // Up to sixteen digits can be parsed, and the mask keeps the last eight: "112233445566" gives
    // 0x33445566.
    return RecordColor(quint32(*argb & 0xFFFFFFFF));
}

} // namespace

Company Company::fromJson(const tk::JsonNode &json)
{
    const JsonReader r(json, "Company");
    Company company;
    company.id = r.required<QString>("id");
    company.name = r.required<QString>("name");
    company.description = r.required<QString>("description");
    company.isActive = r.defaulted<bool>("isActive", true);
    company.m_createdAt.assign(r.required<DateTime>("createdAt"));
    if (const std::optional<tk::JsonNode> createdBy = r.find("createdBy"))
        company.createdBy = User::getIdFromJson(*createdBy);
    company.kind = r.defaulted<QString>("kind", QStringLiteral("customer"));
    company.email = r.optional<QString>("email");
    company.industry = r.optional<QString>("industry");
    company.phone = r.optional<QString>("phone");
    company.contactName = r.optional<QString>("contactName");
    // A text that is not hexadecimal leaves the company without a colour and does not fail the
    // record.
    company.color = readCompanyColor(r.optional<QString>("color"));
    return company;
}

// Until setCreatedAt is called, createdAt() throws on the result, so use createdAtIfKnown() before
// then. The company stays active and of kind "customer", the defaults of its fields.
Company Company::create(NewCompany fields)
{
    Company company;
    company.id = Uuid::v1();
    company.name = std::move(fields.name);
    company.description = std::move(fields.description);
    company.createdBy = CurrentUser::require().id();
    company.contactName = std::move(fields.contactName);
    company.email = std::move(fields.email);
    company.industry = std::move(fields.industry);
    company.phone = std::move(fields.phone);
    company.color = RecordPalette::pick();
    return company;
}

Company Company::sample()
{
    Company company;
    company.id = QStringLiteral("sample-company-id");
    company.name = QStringLiteral("Sample Company");
    company.description = QStringLiteral("This is a sample company for demo/testing purposes.");
    // Taken from the clock, so two samples made at different moments do not compare equal.
    company.m_createdAt.assign(DateTime::now());
    company.createdBy = QStringLiteral("SAMPLE");
    company.isSample = true;
    return company;
}

// Needs no key but "id", so an object too short for fromJson will do.
QString Company::getIdFromJson(const tk::JsonNode &json)
{
    return JsonReader(json, "Company").required<QString>("id");
}

// Leaves out createdAt, kind and isSample. As fromJson requires createdAt, it does not accept this
// output as it stands. A company without a colour is written as the grey "#9E9E9E".
tk::Json Company::toJson() const
{
    return JsonWriter()
        .add("id", id)
        .add("name", name)
        .add("description", description)
        .add("isActive", isActive)
        .add("createdBy", createdBy)
        .add("email", email)
        .add("phone", phone)
        .add("industry", industry)
        .add("contactName", contactName)
        .add("color", ColorHexExtension::toHex(color.value_or(RecordColor::fromRgb(0x9E, 0x9E, 0x9E))))
        .take();
}

} // namespace oz
