#pragma once
// How one C++ value is read from and written to a single JSON value of the wire. JsonReader and
// JsonWriter are built on these; a record adds its own kinds by specialising JsonValue.
// `read` takes a node of a parsed text and throws WireProblem, which the reader turns into a
// DecodeError naming record and key; `write` gives a tk::Json.
#include "core/wire/date_time.h"
#include "core/wire/enum_names.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QtCore/QString>

#include <limits>
#include <optional>
#include <string_view>
#include <string>

namespace oz {

struct WireProblem {
    std::string text;
};

// "must be an integer, got a string"
[[noreturn]] void throwWrongKind(const char *expected, const tk::JsonNode &got);
[[nodiscard]] const char *jsonKindName(const tk::JsonNode &json);

// The text form of any JSON value, for keys the wire sends as "anything, read as text": a text
// is itself, null is "null", numbers and booleans as written, lists and objects as JSON.
[[nodiscard]] QString jsonTextForm(const tk::JsonNode &json);
[[nodiscard]] QString jsonTextForm(const tk::Json &json);

// The text of UTF-8 bytes (valid, as the parser leaves them).
[[nodiscard]] QString qStringOf(std::string_view utf8);

// A decimal number in text ("12.5", " -3 ", "1e3"); blanks around it are allowed, nothing else.
[[nodiscard]] std::optional<double> parseDecimal(std::string_view text);
[[nodiscard]] std::optional<double> parseDecimal(const QString &text);
[[nodiscard]] inline std::optional<double> parseDecimal(const char *text) { return parseDecimal(std::string_view(text)); }

template<class T>
struct JsonValue;

template<>
struct JsonValue<bool> {
    static bool read(const tk::JsonNode &json)
    {
        if (!json.isBool())
            throwWrongKind("a boolean", json);
        return json.boolValue();
    }
    static tk::Json write(bool value) { return value; }
};

// Integer keys accept JSON integers only: 3.0 is a real and is refused.
template<>
struct JsonValue<qint64> {
    static qint64 read(const tk::JsonNode &json)
    {
        if (json.kind() == tk::JsonKind::unsignedInteger)
            throw WireProblem{"is out of the integer range"};
        if (json.kind() != tk::JsonKind::integer)
            throwWrongKind("an integer", json);
        return json.integerValue();
    }
    static tk::Json write(qint64 value) { return value; }
};

template<>
struct JsonValue<int> {
    static int read(const tk::JsonNode &json)
    {
        const qint64 value = JsonValue<qint64>::read(json);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            throw WireProblem{"is out of the integer range"};
        return int(value);
    }
    static tk::Json write(int value) { return value; }
};

// Number keys accept integers and reals alike.
template<>
struct JsonValue<double> {
    static double read(const tk::JsonNode &json)
    {
        if (!json.isNumber())
            throwWrongKind("a number", json);
        return json.numberValue();
    }
    static tk::Json write(double value) { return value; }
};

template<>
struct JsonValue<QString> {
    static QString read(const tk::JsonNode &json)
    {
        if (!json.isText())
            throwWrongKind("a text", json);
        return qStringOf(json.textValue());
    }
    static tk::Json write(const QString &value) { return value.toStdString(); }
};

template<>
struct JsonValue<DateTime> {
    static DateTime read(const tk::JsonNode &json)
    {
        if (!json.isText())
            throwWrongKind("a date-time text", json);
        const std::string_view text = json.textValue();
        if (auto parsed = DateTime::parse(text))
            return *parsed;
        throw WireProblem{"is not a date-time: \"" + std::string(text) + "\""};
    }
    static tk::Json write(const DateTime &value) { return value.toIso8601(); }
};

// Any JSON value, kept as it is (null is still refused where a value is required).
template<>
struct JsonValue<tk::Json> {
    static tk::Json read(const tk::JsonNode &json) { return json.toJson(); }
    static tk::Json write(const tk::Json &value) { return value; }
};

// A nested value read in place, as a view into the same parsed text.
template<>
struct JsonValue<tk::JsonNode> {
    static tk::JsonNode read(const tk::JsonNode &json) { return json; }
};

// Enumerations that travel by name; an unknown name is refused.
template<NamedEnum E>
struct JsonValue<E> {
    static E read(const tk::JsonNode &json)
    {
        if (!json.isText())
            throwWrongKind("a text", json);
        const std::string_view text = json.textValue();
        if (auto value = enumFromName<E>(text))
            return *value;
        throw WireProblem{"has no " + std::string(EnumNames<E>::kType) + " named \"" + std::string(text) + "\""};
    }
    static tk::Json write(E value) { return std::string(nameOf(value)); }
};

} // namespace oz
