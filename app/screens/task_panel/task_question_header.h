#pragma once
// The head of a question the task panel asks about its task (cancelling a printing task's
// billing, choosing a printer): a tile, then the title over "#" + id + " · " + name, cut with an
// ellipsis. The caller may add to the row (a close button).
#include "components/screen_theme.h"
#include "core/models/task.h"

class QHBoxLayout;
class QLabel;
class QWidget;

namespace oz {

// `taskLabelName` names the task's line for tests; the tile sits at the top.
[[nodiscard]] QHBoxLayout *taskQuestionHeader(QWidget *tile, QLabel *title, const Task &task, const QString &taskLabelName,
                                              const ScreenTheme &theme);

} // namespace oz
