#pragma once
// The operations every books row type shares, derived from its table's description: fromJson
// and toJson (the JSON keys of the columns, in column order, through a value serializer),
// equality and hash over every field in column order, and the text form
// "JournalLine(id: l1, entryId: e1, ..., reconciliationId: null)". A row type is an aggregate
// that derives from BooksRow and lists one field per column; rows are built with designated
// initialisers and never changed afterwards.
//
//   struct JournalLine : BooksRow<JournalLine, JournalLines> { QString id; ... };
//   JournalLine line = JournalLine::fromJson(json, wireSerializer());   // throws DecodeError
#include "accounting/src/data/row_serializer.h"
#include "accounting/src/data/schema/books_column.h"
#include "accounting/src/data/schema/row_value.h"

#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"

#include <toolkit/json/json.h>
#include <toolkit/json/json_node.h>

#include <QLatin1String>
#include <QString>

#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace oz::accounting {

template <class Row, class TableClass>
struct BooksRow {
    using Table = TableClass;

    // Reads every column's key; a key that is missing or null is no value, which fails the
    // whole row unless the field is optional. Other keys are ignored.
    [[nodiscard]] static Row fromJson(const tk::JsonNode &json, const RowSerializer &serializer = RowSerializer::defaults())
    {
        // The reader's index answers where a key repeats with the last one, as every reply is
        // read, and a row's keys in column order with one comparison each.
        const JsonReader object(json, Table::kDescription.rowTypeName);
        Row row{};
        std::apply([&](const auto &...column) { (readColumn(object, serializer, column, row), ...); },
                   Table::kDescription.columns);
        return row;
    }

    // Every key in column order, absent values as null.
    [[nodiscard]] tk::Json toJson(const RowSerializer &serializer = RowSerializer::defaults()) const
    {
        tk::Json object = tk::Json::object();
        std::apply(
            [&](const auto &...column) {
                (object.emplace(std::string(column.spec.jsonKey.view()), valueJson(column, serializer)), ...);
            },
            Table::kDescription.columns);
        return object;
    }

    [[nodiscard]] QString toString() const
    {
        QString text = QLatin1String(Table::kDescription.rowTypeName) + QLatin1Char('(');
        std::apply([&](const auto &...column) { (appendField(text, column), ...); }, Table::kDescription.columns);
        return text + QLatin1Char(')');
    }

    friend bool operator==(const Row &left, const Row &right)
    {
        return std::apply([&](const auto &...column) { return (fieldsEqual(left, right, column) && ...); },
                          Table::kDescription.columns);
    }

    friend std::size_t qHash(const Row &row, std::size_t seed = 0)
    {
        std::apply([&](const auto &...column) { ((seed = hashField(row, column, seed)), ...); },
                   Table::kDescription.columns);
        return seed;
    }

private:
    [[nodiscard]] const Row &self() const { return static_cast<const Row &>(*this); }

    template <class Value>
    static void readColumn(const JsonReader &object, const RowSerializer &serializer, const BooksColumn<Row, Value> &column,
                           Row &row)
    {
        const std::string_view key = column.spec.jsonKey.view();
        const std::optional<tk::JsonNode> json = object.find(key);
        if (!json || json->isNull()) {
            if constexpr (kIsOptional<Value>)
                return;
            else
                object.fail(key, json ? "must not be null" : "is missing");
        }
        try {
            row.*column.member = RowValue<ValueOfField<Value>>::read(*json, serializer);
        } catch (const WireProblem &problem) {
            object.fail(key, problem.text);
        }
    }

    template <class Value>
    [[nodiscard]] tk::Json valueJson(const BooksColumn<Row, Value> &column, const RowSerializer &serializer) const
    {
        return RowValue<Value>::write(self().*column.member, serializer);
    }

    template <class Value>
    void appendField(QString &text, const BooksColumn<Row, Value> &column) const
    {
        if (text.back() != QLatin1Char('('))
            text += QStringLiteral(", ");
        const std::string_view key = column.spec.jsonKey.view();
        text += QLatin1String(key.data(), qsizetype(key.size())) + QStringLiteral(": ")
              + RowValue<Value>::text(self().*column.member);
    }

    template <class Value>
    [[nodiscard]] static bool fieldsEqual(const Row &left, const Row &right, const BooksColumn<Row, Value> &column)
    {
        return RowValue<Value>::equal(left.*column.member, right.*column.member);
    }

    template <class Value>
    [[nodiscard]] static std::size_t hashField(const Row &row, const BooksColumn<Row, Value> &column, std::size_t seed)
    {
        return RowValue<Value>::hash(row.*column.member, seed);
    }
};

// A row type with the shared operations.
template <class Row>
concept BooksRowType = requires { typename Row::Table; } && std::derived_from<Row, BooksRow<Row, typename Row::Table>>;

} // namespace oz::accounting

template <oz::accounting::BooksRowType Row>
struct std::hash<Row> {
    std::size_t operator()(const Row &row) const noexcept { return qHash(row); }
};
