#pragma once
// The line icons of the form controls, drawn like the kit's other icons (components/app_icon).
#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace oz {

enum class FormIcon {
    Calendar, CalendarEdit, Close, ChevronLeft, ChevronRight, ChevronUp, ChevronDown, Check, Plus, NumberTag,
    Error, Refresh,
};

void paintFormIcon(QPainter &painter, FormIcon icon, const QRectF &bounds, const QColor &colour);
[[nodiscard]] QIcon formIcon(FormIcon icon, const QColor &colour, int side);

} // namespace oz
