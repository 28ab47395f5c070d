#pragma once
// One table of the books, described once: its SQL name, the name of its row type, its columns
// in declaration order and its unique key over several columns, if any. A table class (such as
// JournalLines) derives from BooksTable and holds its description as kDescription; the row
// type reads the same description for its JSON, equality, hash and text form.
//
//   class JournalLines final : public BooksTable<JournalLines> {
//   public:
//       static constexpr auto kDescription = describeTable<JournalLine>("journal_lines", "JournalLine",
//           column("id", &JournalLine::id, primaryKey), ...);
//   };
#include "accounting/src/data/schema/books_column.h"

#include <toolkit/sql/table_schema.h>

#include <QHashFunctions>
#include <QString>

#include <array>
#include <cstddef>
#include <tuple>

namespace oz::accounting {

// The columns of a table-level UNIQUE clause; unused places stay null.
struct UniqueKey {
    std::array<const char *, 3> columns{};
};

template <class Row, class... Columns>
struct TableDescription {
    const char *name;
    const char *rowTypeName;
    std::tuple<Columns...> columns;
    UniqueKey uniqueKey = {};

    // The same description with a table-level unique key over the given columns.
    consteval TableDescription withUniqueKey(UniqueKey key) const
    {
        TableDescription described = *this;
        described.uniqueKey = key;
        return described;
    }
};

template <class Row, class... Values>
consteval TableDescription<Row, BooksColumn<Row, Values>...> describeTable(const char *name, const char *rowTypeName,
                                                                           BooksColumn<Row, Values>... columns)
{
    return {name, rowTypeName, std::tuple(columns...)};
}

// Builds the schema that the creation statement is written from.
[[nodiscard]] tk::sql::TableSchema tableSchemaOf(const char *name, const std::vector<const ColumnSpec *> &columns,
                                                 const UniqueKey &uniqueKey);

// The table object: it knows its name, columns, primary key and unique keys (its schema). Two
// table objects are equal when they are of the same table class, whose names are then equal.
template <class Table>
class BooksTable
{
public:
    [[nodiscard]] static QString name() { return QString::fromLatin1(Table::kDescription.name); }

    [[nodiscard]] static const tk::sql::TableSchema &schema()
    {
        static const tk::sql::TableSchema built = std::apply(
            [](const auto &...columns) {
                return tableSchemaOf(Table::kDescription.name, {&columns.spec...}, Table::kDescription.uniqueKey);
            },
            Table::kDescription.columns);
        return built;
    }

    friend bool operator==(const Table &, const Table &) { return true; }

    // The alias and the actual name, both the SQL name: tables are never aliased.
    friend std::size_t qHash(const Table &, std::size_t seed = 0) { return qHashMulti(seed, name(), name()); }
};

} // namespace oz::accounting
