#pragma once
// The line icons of the form controls, drawn like the kit's other icons (components/app_icon).
#include "components/app_icon.h"

#include <QColor>
#include <QIcon>
#include <QRectF>

#include <variant>

class QPainter;

namespace oz {

enum class FormIcon {
    Calendar, CalendarEdit, Close, ChevronLeft, ChevronRight, ChevronUp, ChevronDown, Check, Plus, NumberTag,
    Error, Refresh,
};

void paintFormIcon(QPainter &painter, FormIcon icon, const QRectF &bounds, const QColor &colour);
[[nodiscard]] QIcon formIcon(FormIcon icon, const QColor &colour, int side);

// An icon a caller hands to a kit control: one of the kit's own or one of the application's.
using KitIcon = std::variant<FormIcon, AppIcon>;

void paintKitIcon(QPainter &painter, const KitIcon &icon, const QRectF &bounds, const QColor &colour);

} // namespace oz
