#pragma once
// The company's logo as the books keep it: the image bytes, their type, and the size at which
// documents print it, in PDF points (1/72 inch). On the wire the bytes are standard Base64.
#include <toolkit/json/json.h>

#include <QByteArray>
#include <QString>

namespace oz::accounting {

struct CompanyLogo {
    QByteArray bytes;
    QString mimeType; // "image/png"
    double width = 0;
    double height = 0;

    // Throws DecodeError on a missing or mistyped key or on "data" that is not valid Base64.
    [[nodiscard]] static CompanyLogo fromJson(const tk::Json &json);
    // {"data", "mimeType", "width", "height"}.
    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const CompanyLogo &, const CompanyLogo &) = default;
};

} // namespace oz::accounting
