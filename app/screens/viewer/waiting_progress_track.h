#pragma once
// The waiting page's onboarding track: "Your onboarding" over its four fixed steps, the same
// for every user: the request sent and the membership approved are done, the role assignment
// runs now, and full access comes last.
#include "components/screen_theme.h"

#include <QWidget>

#include <vector>

namespace oz {

class WaitingStep;

class WaitingProgressTrack final : public QWidget
{
    Q_OBJECT
public:
    explicit WaitingProgressTrack(ScreenTheme theme, QWidget *parent = nullptr);

    // The pulse animation's value, 0 to 1: the active step pulses with it.
    void setPulse(double pulse);
    [[nodiscard]] const std::vector<WaitingStep *> &steps() const { return m_steps; }

private:
    std::vector<WaitingStep *> m_steps;
    QWidget *m_card;
    double m_pulse = 0;
};

} // namespace oz
