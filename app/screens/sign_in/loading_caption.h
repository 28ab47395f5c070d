#pragma once
// The text under the loading animation while signing in: it fades through "Please wait" five
// times, "One Moment..." nine times and "Logging you in..." sixteen times, pausing 2 s on each,
// and plays that sequence twice; then it stays on the last text.
#include <QLabel>
#include <QStringList>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace tk {
class Timer;
}

namespace oz {

class LoadingCaption final : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 400;
    static constexpr int kPauseMs = 2000;

    explicit LoadingCaption(QWidget *parent = nullptr);

    void setColour(const QColor &colour);

    // The texts in the order shown: 60 of them.
    [[nodiscard]] static QStringList sequence();
    [[nodiscard]] int step() const { return m_step; }
    // Starts again from the first text; stop() halts it.
    void restart();
    void stop();

private:
    void showStep(int step);

    QGraphicsOpacityEffect *m_effect;
    QPropertyAnimation *m_fade;
    // On the toolkit's clock, so that a test can step through the pauses.
    tk::Timer *m_next;
    QStringList m_sequence;
    int m_step = 0;
};

} // namespace oz
