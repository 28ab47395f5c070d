#pragma once
// The one display table of task priorities: label, hint, colour, ground and icon of urgent,
// high and normal, in the order the pickers list them. The task creation form's pickers and
// the task delete dialog read it; the colours are light values, toned when read.
#include "components/screen_theme.h"
#include "enums/task_priority.h"

#include <QString>

#include <array>

class QPainter;
class QRectF;

namespace oz {

struct PriMeta {
    TaskPriority priority;
    QString label;
    QString hint;
    QRgb colour;
    QRgb background;
    const char *icon; // a line drawing on the 24-point grid of paintLineDrawing

    [[nodiscard]] QColor color(const ScreenTheme &theme) const { return theme(colour); }
    [[nodiscard]] QColor bg(const ScreenTheme &theme) const { return theme(background); }
    // The icon in the record's colour, centred in its chip of the record's ground.
    void paintChip(QPainter &painter, const QRectF &chip, const ScreenTheme &theme) const;
};

// Urgent, high, normal.
[[nodiscard]] const std::array<PriMeta, 3> &priMetas();
[[nodiscard]] const PriMeta &priMeta(TaskPriority priority);

} // namespace oz
