#pragma once
// The invoices table of the local invoices database: its schema (23 columns, key id) and
// the reader that turns one result row into an Invoice. Owned by AppDatabase.
#include "core/app_database/invoice.h"
#include "toolkit/sql/cursor.h"
#include "toolkit/sql/repeated_text.h"
#include "toolkit/sql/row.h"
#include "toolkit/sql/table_schema.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace oz {

class InvoicesTable final
{
public:
    [[nodiscard]] static const tk::sql::TableSchema &schema();
    [[nodiscard]] const QString &name() const { return schema().name; }

    // Columns are looked up by name, or as prefix + "." + name when a prefix is given. A NULL
    // in a required column, a status that is not exactly one of the names or an amount that
    // is not a number throws tk::sql::SqlError.
    [[nodiscard]] static Invoice map(const tk::sql::Row &row, const std::optional<QString> &tablePrefix = std::nullopt);

    // The same rules over a whole result: the columns are found by name once, on the first
    // row (a missing one throws there), and every row is then read by index.
    class Reader
    {
    public:
        explicit Reader(const tk::sql::Cursor &cursor);
        [[nodiscard]] Invoice operator()(const tk::sql::Cursor &cursor);

        // The last few moments converted to local time, for the rows that repeat them.
        class Times
        {
        public:
            [[nodiscard]] QDateTime at(qint64 seconds);

        private:
            std::array<std::pair<qint64, QDateTime>, 4> m_recent;
            std::size_t m_next = 0;
            std::size_t m_filled = 0;
        };

    private:
        std::array<int, 23> m_index{};
        Times m_times;
        std::array<tk::sql::RepeatedText, 23> m_texts;
    };

    friend bool operator==(const InvoicesTable &, const InvoicesTable &) = default;
};

} // namespace oz
