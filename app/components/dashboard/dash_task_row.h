#pragma once
// One task on a dashboard: status dot, name over project, the printer, unread messages, the
// due chip and an optional trailing text ("3 runs"), with a faint tint under the pointer. It has
// no tap action.
#include "components/screen_theme.h"
#include "core/models/dashboard/minimal_overview.h"

#include <QWidget>

class QPainter;

namespace oz {

class ColourTransition;

class DashTaskRow final : public QWidget
{
    Q_OBJECT
public:
    DashTaskRow(TaskSummary task, bool showPrinter, ScreenTheme theme = {}, QWidget *parent = nullptr, QString trailing = {});

    [[nodiscard]] const TaskSummary &task() const { return m_task; }
    [[nodiscard]] const QString &trailing() const { return m_trailing; }
    [[nodiscard]] QSize sizeHint() const override;

    // The row's height in the narrow layout (a window at most 700 points wide) or the wide one.
    [[nodiscard]] static int heightFor(bool narrow) { return narrow ? 52 : 46; }
    [[nodiscard]] static bool narrowWindow(const QWidget *inside);
    // Paints `task` as a row into `box` over `hoverFill` (transparent when not hovered), with
    // `trailing` small and grey at its right end when given; the status group sections paint
    // their rows with it.
    static void paintRow(QPainter &painter, const QRectF &box, const TaskSummary &task, bool showPrinter, bool narrow,
                         const QColor &hoverFill, const ScreenTheme &theme, const QString &trailing = {});
    // The faint grey under the pointer, or the same grey fully transparent, eased between.
    [[nodiscard]] static QColor hoverFill(bool hovered, const ScreenTheme &theme);
    static constexpr int kHoverMs = 120;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    TaskSummary m_task;
    bool m_showPrinter;
    ScreenTheme m_theme;
    QString m_trailing;
    bool m_hovered = false;
    ColourTransition *m_hoverFill;
};

} // namespace oz
