#pragma once
// One SQL statement with its bound arguments, one per "?" placeholder, in order. Running it
// checks that the counts agree.
#include "toolkit/sql/sql.h"
#include "toolkit/sql/value.h"

#include <vector>

namespace tk::sql {

struct Statement {
    Sql sql;
    std::vector<Value> arguments = {};
};

} // namespace tk::sql
