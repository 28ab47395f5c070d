#pragma once
// How a books row converts each field from and to JSON, by the field's type. These are the
// default conversions, used when a row is read or written without a serializer: texts, integers
// and booleans must arrive as exactly that JSON kind, a real may be any number, and a date-time
// is an integer of milliseconds since the Unix epoch (read as local time) or ISO-8601 text.
// WireSerializer, which every service passes, widens them for the books server's replies.
//
// Null never reaches a conversion: the row reads null or a missing key as "no value" itself.
// A value of the wrong kind throws WireProblem, which the row turns into a DecodeError naming
// the row type and the key.
#include "core/wire/json_value.h"

#include <toolkit/json/json.h>

#include <QDateTime>
#include <QString>

namespace oz::accounting {

class RowSerializer
{
public:
    RowSerializer() = default;
    RowSerializer(const RowSerializer &) = delete;
    RowSerializer &operator=(const RowSerializer &) = delete;
    virtual ~RowSerializer() = default;

    [[nodiscard]] virtual QString readText(const tk::JsonNode &json) const;
    [[nodiscard]] virtual qint64 readInteger(const tk::JsonNode &json) const;
    [[nodiscard]] virtual double readReal(const tk::JsonNode &json) const;
    [[nodiscard]] virtual bool readBool(const tk::JsonNode &json) const;
    [[nodiscard]] virtual QDateTime readDateTime(const tk::JsonNode &json) const;

    // Every other value is written as it is; only a date-time has a choice of forms.
    [[nodiscard]] virtual tk::Json writeDateTime(const QDateTime &dateTime) const;

    // The one default serializer.
    [[nodiscard]] static const RowSerializer &defaults();

protected:
    // ISO-8601 text converted to local time; text without a zone is local time already.
    [[nodiscard]] static QDateTime localTimeOfText(const tk::JsonNode &json);
};

} // namespace oz::accounting
