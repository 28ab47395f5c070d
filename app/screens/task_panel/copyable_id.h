#pragma once
// The task's reference in the toolbar ("TASK-57"), small and bold, on a
// ground that turns light grey under the pointer, where a copy icon slides in beside it (over
// 120 ms) and the text darkens. A click anywhere on it (or Space) is its clicked().
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

class QVariantAnimation;

namespace oz {

class CopyableId final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSlideMs = 120;

    explicit CopyableId(const QString &text, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    void setText(const QString &text);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    QVariantAnimation *m_slide;
};

} // namespace oz
