/*
 * Divides a table's width among its columns and works out the least width it needs, from the same
 * list of fixed widths and flex factors.
 */
#include "accounting/src/ui/kit/ac_column.h"

#include <algorithm>

namespace oz::accounting {

std::vector<AcColumnSpan> acColumnSpans(const std::vector<AcColumnLook> &columns, qreal width)
{
    qreal fixed = 0;
    int flex = 0;
    for (const AcColumnLook &column : columns) {
        if (column.width)
            fixed += *column.width;
        else
            flex += std::max(0, column.flex);
    }
    // At a width of 500 with one column fixed at 100 and flexes of 2 and 3, a share is 400 / 5 =
    // 80 and the columns get 100, 160 and 240. When the fixed widths exceed the width, flex
    // columns shrink to 0 and the spans run past it.
    const qreal share = flex > 0 ? std::max<qreal>(0, width - fixed) / flex : 0;
    std::vector<AcColumnSpan> spans;
    spans.reserve(columns.size());
    qreal left = 0;
    for (const AcColumnLook &column : columns) {
        const qreal each = column.width ? *column.width : share * std::max(0, column.flex);
        spans.push_back({left, each});
        left += each;
    }
    return spans;
}

int acTableMinimumWidth(const std::vector<AcColumnLook> &columns)
{
    int sum = 0;
    for (const AcColumnLook &column : columns)
        sum += column.width ? *column.width : column.flex * kAcFlexUnit;
    return sum;
}

} // namespace oz::accounting
