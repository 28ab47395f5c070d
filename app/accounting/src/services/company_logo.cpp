/*
 * Converts a company logo between its JSON form, with the image as Base64 text, and raw bytes with
 * type and size.
 */
#include "accounting/src/services/company_logo.h"

#include "accounting/src/data/reply_values.h"

namespace oz::accounting {

CompanyLogo CompanyLogo::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "CompanyLogo");
    const QByteArray data = reader.required<QString>("data").toLatin1();
    // Without the abort flag Qt skips illegal characters and returns damaged image bytes.
    // Characters outside Latin-1 are caught too, as toLatin1() turns them into question marks.
    auto decoded = QByteArray::fromBase64Encoding(data, QByteArray::AbortOnBase64DecodingErrors);
    // The dereference below relies on fail() not returning.
    if (!decoded)
        reader.fail("data", "is not valid Base64");
    return {
        .bytes = std::move(*decoded),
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
