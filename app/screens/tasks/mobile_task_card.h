#pragma once
// The card of one task in the phone task list, painted by the list's delegate: a marker (a
// green stripe for a completed task, else the project's dot), the name over at most two lines
// (grey and struck through when the task is completed or its billing cancelled), under it a
// "Cancelled" chip when the billing is cancelled, the created day and the project, and at the
// right edge the message count. Where each part stands is `layout`, so that painting and the
// chip's tooltip agree.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/task.h"

#include <QRectF>
#include <QStringList>

class QPainter;

namespace oz {

inline const QString kCancelledChipTooltip = QStringLiteral("This task is cancelled. Change its billing status to move it between stages.");

class MobileTaskCard final
{
public:
    static constexpr int kInsetX = 16;
    static constexpr int kInsetY = 12;
    // A completed task's stripe keeps this green in both looks.
    static constexpr QRgb kCompletedStripe = 0xFF10B981;

    struct Layout {
        QStringList nameLines; // one or two, the last cut with an ellipsis where the name goes on
        QRectF marker;         // the stripe or the dot; empty for neither
        QRectF name;
        QRectF cancelledChip;  // empty unless the billing is cancelled
        QRectF date;
        QRectF project;        // the dot's separator and the name; empty without a project
        QRectF messages;       // empty without messages
    };

    // Where the parts of the card stand in `card` (the row's rectangle).
    [[nodiscard]] static Layout layout(const Task &task, const ProjectRow &project, const QRectF &card);
    // The row's height at `width`: one or two lines of name.
    [[nodiscard]] static int height(const Task &task, int width);
    // The height of a card whose name takes one line: a placeholder's.
    [[nodiscard]] static int oneLineHeight();
    // The created day, the year always shown ("5 Mar 2026").
    [[nodiscard]] static QString dateText(const Task &task);

    static void paint(QPainter &painter, const QRectF &card, const Task &task, const ProjectRow &project, bool selected, bool pressed,
                      const ScreenTheme &theme);
    // The placeholder of a position not loaded yet: one grey bar across a card's room.
    static void paintShimmer(QPainter &painter, const QRectF &card, const ScreenTheme &theme);
};

} // namespace oz
