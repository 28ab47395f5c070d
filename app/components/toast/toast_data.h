#pragma once
// One toast, immutable. Its id is distinct for every toast, even when the texts are equal, so
// that the host can tell a new toast from the one already shown.
#include "components/toast/toast_icon.h"

#include <QColor>
#include <QString>

#include <chrono>

namespace oz {

struct ToastData {
    QString message;
    QString subtitle;
    ToastIcon icon;
    QColor color;
    std::chrono::milliseconds duration;
    quint64 id;
    bool afterShown = false; // waits for the toast on show instead of replacing it
};

} // namespace oz
