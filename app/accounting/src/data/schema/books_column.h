#pragma once
// One column of a books table as its table describes it, once: the SQL name, the row field it
// is read into (a member pointer), and the declaration details that only the books file needs
// (default, constraint, key). The field's C++ type gives the column kind and nullability; the
// JSON key is the SQL name in lower camel case. Everything a row does (reading, writing,
// comparing, hashing, printing) and the creation statement are derived from these.
//
//   column("entry_id", &JournalLine::entryId, constraint("REFERENCES journal_entries (id) ON DELETE CASCADE"))
//   column("debit_minor", &JournalLine::debitMinor, defaultsTo(0))
//   column("date", &JournalEntry::date, asDay)
#include "core/wire/enum_names.h"

#include <toolkit/sql/column.h>
#include <toolkit/sql/sql.h>

#include <QDateTime>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace oz::accounting {

enum class ColumnKind { text, integer, real, boolean, dateTime, day, enumName };

// The value the books file gives a column that an insert leaves out.
struct ColumnDefault {
    enum class Kind { none, integer, real, text, currentTime };
    Kind kind = Kind::none;
    qint64 integer = 0;
    double real = 0;
    const char *text = nullptr;
};

enum class ColumnKey { none, primary, autoIncrement };

// A JSON key computed from the SQL name at compile time: "budget_revenue_minor" is
// "budgetRevenueMinor".
class JsonKey
{
public:
    static constexpr std::size_t kCapacity = 40;

    constexpr explicit JsonKey(const char *sqlName)
    {
        bool upperNext = false;
        for (const char *c = sqlName; *c; ++c) {
            if (*c == '_') {
                upperNext = true;
                continue;
            }
            if (m_size == kCapacity)
                throw "column name too long for a JSON key";
            m_text[m_size++] = upperNext && *c >= 'a' && *c <= 'z' ? char(*c - 'a' + 'A') : *c;
            upperNext = false;
        }
    }

    [[nodiscard]] constexpr std::string_view view() const { return {m_text.data(), m_size}; }

private:
    std::array<char, kCapacity> m_text{};
    std::size_t m_size = 0;
};

// The part of a column that does not depend on its row type.
struct ColumnSpec {
    const char *sqlName;
    JsonKey jsonKey;
    ColumnKind kind;
    bool nullable;
    ColumnDefault byDefault = {};
    std::optional<tk::sql::SqlLiteral> constraint = std::nullopt;
    ColumnKey key = ColumnKey::none;

    // "name" TYPE NULL|NOT NULL [DEFAULT value] [constraint]; a boolean gets its CHECK here.
    [[nodiscard]] tk::sql::Column sqlColumn() const;
};

template <class Row, class Value>
struct BooksColumn {
    ColumnSpec spec;
    Value Row::*member;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
struct ValueOf {
    using type = T;
};
template <class T>
struct ValueOf<std::optional<T>> {
    using type = T;
};
// The field's type without std::optional.
template <class T>
using ValueOfField = typename ValueOf<T>::type;

template <class T>
consteval ColumnKind kindOf()
{
    using Value = ValueOfField<T>;
    if constexpr (std::is_same_v<Value, QString>)
        return ColumnKind::text;
    else if constexpr (std::is_same_v<Value, qint64>)
        return ColumnKind::integer;
    else if constexpr (std::is_same_v<Value, double>)
        return ColumnKind::real;
    else if constexpr (std::is_same_v<Value, bool>)
        return ColumnKind::boolean;
    else if constexpr (std::is_same_v<Value, QDateTime>)
        return ColumnKind::dateTime;
    else {
        static_assert(NamedEnum<Value>, "a books column holds a text, integer, real, boolean, date-time or enum");
        return ColumnKind::enumName;
    }
}

// The modifiers of column(); each adjusts the spec and refuses, at compile time, a combination
// the schema rules do not allow.
struct PrimaryKey {
    consteval void applyTo(ColumnSpec &spec) const { spec.key = ColumnKey::primary; }
};
inline constexpr PrimaryKey primaryKey;

// An integer id that SQLite assigns, declared on the column itself.
struct AutoIncrement {
    consteval void applyTo(ColumnSpec &spec) const
    {
        if (spec.kind != ColumnKind::integer)
            throw "only an integer column can be numbered by SQLite";
        spec.key = ColumnKey::autoIncrement;
        spec.constraint = tk::sql::SqlLiteral("PRIMARY KEY AUTOINCREMENT");
    }
};
inline constexpr AutoIncrement autoIncrement;

// A calendar day: a date-time field stored as an integer through the day converter.
struct AsDay {
    consteval void applyTo(ColumnSpec &spec) const
    {
        if (spec.kind != ColumnKind::dateTime)
            throw "only a date-time field can hold a calendar day";
        spec.kind = ColumnKind::day;
    }
};
inline constexpr AsDay asDay;

struct Constraint {
    tk::sql::SqlLiteral clause;
    consteval void applyTo(ColumnSpec &spec) const
    {
        if (spec.constraint)
            throw "a books column has at most one constraint";
        spec.constraint = clause;
    }
};
// A column constraint as written in the creation statement, such as
// "REFERENCES accounts (id)".
consteval Constraint constraint(tk::sql::SqlLiteral clause)
{
    return {clause};
}
inline constexpr Constraint unique{"UNIQUE"};

template <class T>
struct DefaultsTo {
    T value;
    consteval void applyTo(ColumnSpec &spec) const
    {
        if constexpr (std::is_same_v<T, bool>) {
            if (spec.kind != ColumnKind::boolean)
                throw "a boolean default on a column that is no boolean";
            spec.byDefault = {.kind = ColumnDefault::Kind::integer, .integer = value ? 1 : 0};
        } else if constexpr (std::is_integral_v<T>) {
            if (spec.kind != ColumnKind::integer)
                throw "an integer default on a column that is no integer";
            spec.byDefault = {.kind = ColumnDefault::Kind::integer, .integer = value};
        } else if constexpr (std::is_floating_point_v<T>) {
            if (spec.kind != ColumnKind::real)
                throw "a real default on a column that is no real";
            spec.byDefault = {.kind = ColumnDefault::Kind::real, .real = value};
        } else {
            if (spec.kind != ColumnKind::text)
                throw "a text default on a column that is no text";
            spec.byDefault = {.kind = ColumnDefault::Kind::text, .text = value};
        }
    }
};
template <class T>
consteval DefaultsTo<T> defaultsTo(T value)
{
    return {value};
}

// A timestamp the books file stamps with the time of the insert.
struct DefaultsToNow {
    consteval void applyTo(ColumnSpec &spec) const
    {
        if (spec.kind != ColumnKind::dateTime)
            throw "only a date-time column defaults to the current time";
        spec.byDefault = {.kind = ColumnDefault::Kind::currentTime};
    }
};
inline constexpr DefaultsToNow defaultsToNow;

template <std::size_t N, class Row, class Value, class... Modifiers>
consteval BooksColumn<Row, Value> column(const char (&sqlName)[N], Value Row::*member, Modifiers... modifiers)
{
    BooksColumn<Row, Value> described{
        {.sqlName = sqlName, .jsonKey = JsonKey(sqlName), .kind = kindOf<Value>(), .nullable = kIsOptional<Value>},
        member,
    };
    (modifiers.applyTo(described.spec), ...);
    return described;
}

} // namespace oz::accounting
