#pragma once
// The top bar of the waiting page while the organization is not known: grey blocks easing
// between two greys where the bar's logo square, two lines of text, pill and avatar go.
#include "components/screen_theme.h"

#include <QWidget>

namespace oz {

class WaitingTopbarLoading final : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingTopbarLoading(ScreenTheme theme, QWidget *parent = nullptr);

    // 0 at the first grey, 1 at the second.
    void setPhase(double phase);
    // The blocks' colour now.
    [[nodiscard]] QColor blockColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    double m_phase = 0;
};

// The loading blocks' grey at `phase` between its two greys, toned.
[[nodiscard]] QColor waitingPlaceholderGrey(double phase, const ScreenTheme &theme);

} // namespace oz
