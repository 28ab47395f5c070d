#pragma once
// A quick-filter pill of the design top bar: selected, a dark fill and frame with a white label;
// otherwise the surface with a light frame and a grey label. Between the two looks it blends
// over 140 ms. A click, Enter or Space runs its action.
#include "components/screen_theme.h"

#include <QWidget>

#include <chrono>
#include <functional>

namespace oz {

class ClockTween;

class DesignFilterChip final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kBlend{140};
    static constexpr int kHeight = 28;

    DesignFilterChip(QString label, std::function<void()> onTap, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Blends into the new look, or takes it at once.
    void setSelected(bool selected, bool animated = true);
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] const QString &label() const { return m_label; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_label;
    std::function<void()> m_onTap;
    ScreenTheme m_theme;
    bool m_selected = false;
    ClockTween *m_blend;
};

} // namespace oz
