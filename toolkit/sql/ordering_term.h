#pragma once
// One term of an ORDER BY clause: a column of the selected table and a direction.
#include "toolkit/sql/sql.h"

#include <QString>

namespace tk::sql {

struct OrderingTerm {
    enum class Mode { Ascending, Descending };

    QString column;
    Mode mode = Mode::Ascending;

    [[nodiscard]] Sql toSql() const;
    friend bool operator==(const OrderingTerm &, const OrderingTerm &) = default;
};

} // namespace tk::sql
