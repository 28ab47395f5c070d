#pragma once
// The cards of the task details page: a white card with a bold title over its rows, a row of a
// grey label and a dark value, and one entry of the activity timeline.
#include "components/screen_theme.h"
#include "screens/design_task_page/task_details_rules.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace oz {

struct DetailsCard {
    QWidget *card;
    QHBoxLayout *titleRow; // the title first; more may follow at its right
    QVBoxLayout *body;
};
[[nodiscard]] DetailsCard detailsCard(const QString &objectName, const QString &title, ScreenTheme theme);

// Adds "label ... value" to `column` and returns the value's label.
QLabel *addDetailsRow(QVBoxLayout *column, const QString &objectName, const QString &label, ScreenTheme theme);

[[nodiscard]] QWidget *timelineItem(const TaskTimelineEntry &entry, ScreenTheme theme);

} // namespace oz
