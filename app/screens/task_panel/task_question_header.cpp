/*
 * Lays the head out as a row, with the tile at the start and the headings taking the remaining
 * width. The new label and layouts have no parent yet, so the caller must install the returned
 * layout on a widget to give them an owner.
 */
#include "screens/task_panel/task_question_header.h"

#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace oz {

QHBoxLayout *taskQuestionHeader(QWidget *tile, QLabel *title, const Task &task, const QString &taskLabelName, const ScreenTheme &theme)
{
    auto *subtitle = new ElidedLabel(QStringLiteral("#") + QString::number(task.id()) + QStringLiteral(" · ") + task.name);
    subtitle->setObjectName(taskLabelName);
    subtitle->setFont(AppFonts::ui(12.5, 500));
    // The theme is captured by value, since the reference passed in may not outlast the label.
    keepStyleSheet(subtitle, [theme] { return plainTextStyle(theme(colours::kInkMuted)); });
    auto *headings = new QVBoxLayout;
    headings->setSpacing(space::k2);
    headings->addWidget(title);
    headings->addWidget(subtitle);
    auto *header = new QHBoxLayout;
    header->setSpacing(space::k12);
    header->addWidget(tile, 0, Qt::AlignTop);
    header->addLayout(headings, 1);
    return header;
}

} // namespace oz
