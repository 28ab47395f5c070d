#pragma once
// What a books row does with one field value, by the field's C++ type: read it from a JSON value
// that is not null, write it to JSON, compare it, hash it and print it. BooksRow applies these
// to every column of a row in column order.
//
// Reals compare numerically (0.0 equals -0.0 and hashes alike; a NaN equals nothing). Date-times
// are equal when they are the same instant on the same kind of clock, local or UTC. Texts print
// as they are, reals with at least one decimal, date-times as "2024-02-29 00:00:00.000" (a UTC
// one ends in "Z"), enums as "TaxDirection.sales", absent values as "null".
#include "accounting/src/data/enums.h"
#include "accounting/src/data/row_serializer.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace oz::accounting {

// Qt's qHash of plain values must stay visible here even where a qHash of a books type (such as
// DateSpan's) was declared in this namespace first, which would hide them.
using ::qHash;

template <class T>
struct RowValue;

template <>
struct RowValue<QString> {
    [[nodiscard]] static QString read(const tk::JsonNode &json, const RowSerializer &serializer)
    {
        return serializer.readText(json);
    }
    [[nodiscard]] static tk::Json write(const QString &value, const RowSerializer &serializer);
    [[nodiscard]] static QString text(const QString &value) { return value; }
    [[nodiscard]] static bool equal(const QString &left, const QString &right) { return left == right; }
    [[nodiscard]] static std::size_t hash(const QString &value, std::size_t seed) { return qHash(value, seed); }
};

template <>
struct RowValue<qint64> {
    [[nodiscard]] static qint64 read(const tk::JsonNode &json, const RowSerializer &serializer)
    {
        return serializer.readInteger(json);
    }
    [[nodiscard]] static tk::Json write(qint64 value, const RowSerializer &) { return value; }
    [[nodiscard]] static QString text(qint64 value) { return QString::number(value); }
    [[nodiscard]] static bool equal(qint64 left, qint64 right) { return left == right; }
    [[nodiscard]] static std::size_t hash(qint64 value, std::size_t seed) { return qHash(value, seed); }
};

template <>
struct RowValue<double> {
    [[nodiscard]] static double read(const tk::JsonNode &json, const RowSerializer &serializer)
    {
        return serializer.readReal(json);
    }
    [[nodiscard]] static tk::Json write(double value, const RowSerializer &) { return value; }
    [[nodiscard]] static QString text(double value);
    [[nodiscard]] static bool equal(double left, double right) { return left == right; }
    [[nodiscard]] static std::size_t hash(double value, std::size_t seed)
    {
        return qHash(value == 0.0 ? 0.0 : value, seed);
    }
};

template <>
struct RowValue<bool> {
    [[nodiscard]] static bool read(const tk::JsonNode &json, const RowSerializer &serializer)
    {
        return serializer.readBool(json);
    }
    [[nodiscard]] static tk::Json write(bool value, const RowSerializer &) { return value; }
    [[nodiscard]] static QString text(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
    [[nodiscard]] static bool equal(bool left, bool right) { return left == right; }
    [[nodiscard]] static std::size_t hash(bool value, std::size_t seed) { return qHash(value, seed); }
};

template <>
struct RowValue<QDateTime> {
    [[nodiscard]] static QDateTime read(const tk::JsonNode &json, const RowSerializer &serializer)
    {
        return serializer.readDateTime(json);
    }
    [[nodiscard]] static tk::Json write(const QDateTime &value, const RowSerializer &serializer)
    {
        return serializer.writeDateTime(value);
    }
    [[nodiscard]] static QString text(const QDateTime &value);
    [[nodiscard]] static bool equal(const QDateTime &left, const QDateTime &right);
    [[nodiscard]] static std::size_t hash(const QDateTime &value, std::size_t seed);
};

// Thrown for a name that is not in the enum's list; the row reports it under the field's key.
[[noreturn]] void failEnumName();

template <NamedEnum E>
struct RowValue<E> {
    // Names are compared exactly, byte for byte, as the server wrote them.
    [[nodiscard]] static E read(const tk::JsonNode &json, const RowSerializer &)
    {
        if (!json.isText())
            throwWrongKind("a text", json);
        if (const std::optional<E> value = enumFromName<E>(json.textValue()))
            return *value;
        failEnumName();
    }
    [[nodiscard]] static tk::Json write(E value, const RowSerializer &) { return std::string(nameOf(value)); }
    [[nodiscard]] static QString text(E value) { return textForm(value); }
    [[nodiscard]] static bool equal(E left, E right) { return left == right; }
    [[nodiscard]] static std::size_t hash(E value, std::size_t seed) { return qHash(int(value), seed); }
};

template <class T>
struct RowValue<std::optional<T>> {
    [[nodiscard]] static tk::Json write(const std::optional<T> &value, const RowSerializer &serializer)
    {
        return value ? RowValue<T>::write(*value, serializer) : tk::Json(nullptr);
    }
    [[nodiscard]] static QString text(const std::optional<T> &value)
    {
        return value ? RowValue<T>::text(*value) : QStringLiteral("null");
    }
    [[nodiscard]] static bool equal(const std::optional<T> &left, const std::optional<T> &right)
    {
        return left.has_value() == right.has_value() && (!left || RowValue<T>::equal(*left, *right));
    }
    [[nodiscard]] static std::size_t hash(const std::optional<T> &value, std::size_t seed)
    {
        return value ? RowValue<T>::hash(*value, seed) : qHash(nullptr, seed);
    }
};

} // namespace oz::accounting
