#pragma once
// Paints the job cards of a project's progress log: the task's status circle, its name and a
// grey chip with the stage it is filed under, on a card with a light border.
#include "components/row_list_model.h"
#include "components/screen_theme.h"
#include "core/models/task_row.h"
#include "enums/progress_status.h"

#include <QStyledItemDelegate>

namespace oz {

struct JobCardRow {
    TaskRow task;
    ProgressStatus circle = ProgressStatus::pending;
    QString stage;
    friend bool operator==(const JobCardRow &, const JobCardRow &) = default;
};

using JobCardModel = RowListModel<JobCardRow, int>;

class JobCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kCardHeight = 72;
    static constexpr int kGap = 12;

    explicit JobCardDelegate(ScreenTheme theme, QObject *parent = nullptr);

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
