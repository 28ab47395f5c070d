#pragma once
// How a row record writes its texts and date-times into JSON. The default writes texts as
// they are and date-times as integer milliseconds since the Unix epoch.
#include "toolkit/json/json.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace oz {

struct ValueSerializer {
    std::function<tk::Json(const QString &text)> text;
    std::function<tk::Json(const QDateTime &dateTime)> dateTime;

    [[nodiscard]] static const ValueSerializer &defaults();
};

} // namespace oz
