#pragma once
// What the task creation form's pickers paint in their boxes and menu entries: a project as its
// colour dot and name, a priority as its icon chip and label (and hint), a sale product as its
// name and category; each cut with an ellipsis where the room ends.
#include "components/priority_meta.h"
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "core/models/quote_product.h"

#include <QRectF>

class QPainter;

namespace oz {

// The project's dot and name; with none, a folder icon and "Select a project" in grey.
void paintProjectLabel(QPainter &painter, const QRectF &room, const ProjectRow &project, bool bold, const ScreenTheme &theme);
// The 22-point chip and the label; the hint on one line below it when asked.
void paintPriorityLabel(QPainter &painter, const QRectF &room, const PriMeta &meta, bool withHint, const ScreenTheme &theme);
// The name, or "Not quoted" in grey, then the category in small grey type.
void paintProductLabel(QPainter &painter, const QRectF &room, const QuoteProduct *product, const ScreenTheme &theme);
// An 8-point filled circle centred at `centre`.
void paintDot(QPainter &painter, const QPointF &centre, const QColor &colour);

} // namespace oz
