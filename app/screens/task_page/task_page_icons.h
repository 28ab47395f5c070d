#pragma once
// The line icons of the task page: those the task panel draws too come from its set, the rest
// are drawn here on the kit's 24-point grid.
#include "components/screen_theme.h"
#include "screens/task_page/task_page_rules.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace oz {

void paintTaskPageIcon(QPainter &painter, TaskPageIcon icon, const QRectF &bounds, const QColor &colour);

// One icon of a fixed square size in a toned colour, repainted with the theme.
class TaskPageIconView final : public QWidget
{
public:
    TaskPageIconView(TaskPageIcon icon, int side, QRgb colour, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TaskPageIcon m_icon;
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace oz
