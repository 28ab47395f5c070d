#pragma once
// The title row of the discussion sheet: a 2.5-point primary accent line across the top, then
// a chat bubble on a light blue tile, "Discussion", a grey pill "TASK-57", and at the far right
// a 28-point close button with a downward chevron (a light fill and border and a darker chevron
// under the pointer) that reports `close`.
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

namespace oz {

class DiscussionSheetHeader final : public QWidget
{
    Q_OBJECT
public:
    static constexpr qreal kAccentHeight = 2.5;
    static constexpr int kRowHeight = 52;
    static inline const QString kTitle = QStringLiteral("Discussion");

    explicit DiscussionSheetHeader(std::function<void()> close, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setTaskId(int taskId);
    [[nodiscard]] QString title() const { return kTitle; }
    // "TASK-" and the task id.
    [[nodiscard]] QString reference() const { return m_reference; }
    [[nodiscard]] RoleButton *closeButton() const { return m_close; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenTheme m_theme;
    RoleButton *m_close;
    QString m_reference;
};

} // namespace oz
