/*
 * Moves a logo between memory and a JSON object with four keys. The bytes travel as Base64 text,
 * and both directions spell out the keys themselves, so a renamed key has to change in both.
 */
#include "accounting/src/domain/company_logo.h"

#include "accounting/src/data/reply_values.h"

namespace oz::accounting {

CompanyLogo CompanyLogo::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "CompanyLogo");
    return {
        .bytes = base64Bytes(reader, "data"),
        .mimeType = reader.required<QString>("mimeType"),
        .width = reader.required<double>("width"),
        .height = reader.required<double>("height"),
    };
}

tk::Json CompanyLogo::toJson() const
{
    return {
        {"data", bytes.toBase64().toStdString()},
        {"mimeType", mimeType.toStdString()},
        {"width", width},
        {"height", height},
    };
}

} // namespace oz::accounting
