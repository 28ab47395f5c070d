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

// An icon of a module that draws a set of its own (the books'): its number in that set and the
// module's painter, so that a kit control shows it without knowing the set.
struct ModuleIcon {
    int id = 0;
    void (*paint)(QPainter &painter, int id, const QRectF &bounds, const QColor &colour) = nullptr;

    friend bool operator==(const ModuleIcon &, const ModuleIcon &) = default;
};

// A line drawing on the kit's 24-point grid (paintLineDrawing): a feature's own icon that is none
// of the application's.
struct LineDrawing {
    const char *path = nullptr;

    friend bool operator==(const LineDrawing &, const LineDrawing &) = default;
};

// An icon a caller hands to a kit control: one of the kit's own, one of the application's, one
// of a module's or a feature's own drawing.
using KitIcon = std::variant<FormIcon, AppIcon, ModuleIcon, LineDrawing>;

void paintKitIcon(QPainter &painter, const KitIcon &icon, const QRectF &bounds, const QColor &colour);

} // namespace oz
