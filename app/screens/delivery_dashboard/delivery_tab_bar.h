#pragma once
// The delivery dashboard's two tabs, "Queue" and "Done", each with a count badge (blue, green)
// while its list has jobs. The selected tab reads blue and bold over a blue underline as wide as
// its label. A press on a tab, or Left and Right while the bar has the focus (ringed then), asks
// for it; the page switches and tells the bar.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class DeliveryTabBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 46;

    explicit DeliveryTabBar(ScreenTheme theme, QWidget *parent = nullptr);

    void setCounts(int queue, int done);
    void setCurrent(int tab);
    [[nodiscard]] int current() const { return m_current; }
    // The centre of the tab, to press it.
    [[nodiscard]] QPoint tabCentre(int tab) const;

signals:
    void tabPressed(int tab);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    ScreenTheme m_theme;
    int m_counts[2] = {0, 0};
    int m_current = 0;
};

} // namespace oz
