#pragma once
// The pieces the task page is laid out of: the status pill, the header's chips, a tab's section
// (a title with an optional count over a white bordered card), the detail rows of its cards,
// and the small icon button of the copy and more-actions controls.
#include "components/screen_theme.h"
#include "enums/task_status.h"
#include "screens/task_page/task_page_rules.h"

#include <QAbstractButton>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace oz {

class RoleButton;

// The stage's ground, its icon and the status's name, both in the stage's tone.
class TaskStagePill final : public QWidget
{
    Q_OBJECT
public:
    explicit TaskStagePill(ScreenTheme theme, QWidget *parent = nullptr);

    void setStage(TaskStatus status, const QString &name);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QColor groundColour() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    TaskStatus m_status = TaskStatus::pending;
    QString m_text;
};

// A square button that is one icon in the token `colour`, three fifths of the square, on a muted
// square under the pointer or the keyboard's focus: the copy and more-actions controls.
[[nodiscard]] RoleButton *taskPageIconButton(const QString &objectName, TaskPageIcon icon, int side, QRgb colour, ScreenTheme theme,
                                             QWidget *parent = nullptr);

// A chip of the header (an icon, a text, on a faint tint of its colour) or, without an icon,
// a badge: a small bold pill in its colour on a 10 % tint of it.
class TaskPageTag final : public QWidget
{
    Q_OBJECT
public:
    TaskPageTag(const QString &objectName, std::optional<TaskPageIcon> icon, const QString &text, QRgb colour,
                ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QRgb colour() const { return m_colour; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont tagFont() const;

    std::optional<TaskPageIcon> m_icon;
    QString m_text;
    QRgb m_colour;
    ScreenTheme m_theme;
};

struct DetailRowBadge {
    QString text;
    QRgb colour;
};

struct DetailRow {
    QString objectName;
    TaskPageIcon icon;
    QString label;
    QString value;
    std::optional<QRgb> valueColour = std::nullopt;
    std::optional<DetailRowBadge> badge = std::nullopt;
    // The copy control after the value, running this.
    std::function<void()> copy = {};
};

// The icon and grey label on the left; the badge, the value in bold and the copy control on the right.
[[nodiscard]] QWidget *taskPageDetailRow(const DetailRow &row, ScreenTheme theme);

// A section of a tab: its title (with the count as a badge when given) over a card, whose
// column the caller fills. The section is added to `column`.
[[nodiscard]] QVBoxLayout *addTaskPageSection(QVBoxLayout *column, const QString &objectName, const QString &title,
                                              std::optional<int> count, ScreenTheme theme);

// A tab of the page's bar: its label, and while selected the label and a 2-point rule under it
// in blue.
class TaskPageTab final : public QAbstractButton
{
    Q_OBJECT
public:
    TaskPageTab(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent = nullptr);

    void setSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_selected = false;
};

// The Production tab's call to schedule: a blue card with a clock, "Schedule Print Job", its
// line and a forward arrow; a click runs it.
class TaskScheduleCard final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit TaskScheduleCard(ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
