#pragma once
// One step of the waiting page's onboarding track: a circle in the tone of the step's state
// with its icon (a check mark once done), the connector down to the next step unless it is the
// last, and the title with its "Done" or "Now" badge over the subtitle. The active step's
// circle pulses.
#include "components/screen_theme.h"

#include <QWidget>

class QPainter;

namespace oz {

class PulsedMark;

enum class StepState { done, active, upcoming };

class WaitingStep final : public QWidget
{
    Q_OBJECT
public:
    struct Content {
        const char *icon; // a line drawing (components/app_icon.h)
        QString title;
        QString subtitle;
        StepState state;
        bool last = false;
    };

    static constexpr int kCircle = 38;

    WaitingStep(Content content, ScreenTheme theme, QWidget *parent = nullptr);

    void setPulse(double pulse);
    // Paints the active step's glow for the pulse into `painter`, whose origin is `origin`'s:
    // the glow reaches past the step, so the view the steps stand on paints it under them.
    void paintGlow(QPainter &painter, const QWidget *origin, double pulse) const;

    [[nodiscard]] const Content &content() const { return m_content; }
    [[nodiscard]] bool hasConnector() const { return !m_content.last; }

private:
    Content m_content;
    ScreenTheme m_theme;
    PulsedMark *m_mark;
};

} // namespace oz
