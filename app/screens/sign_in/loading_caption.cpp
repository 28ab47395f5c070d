/*
 * Steps through a fixed list of texts, fading each one in through an opacity effect. showStep()
 * sets the text and starts both the fade and a single-shot timer, whose timeout shows the next
 * step, so the chain runs until the list ends or stop() breaks it.
 */
#include "screens/sign_in/loading_caption.h"

#include "components/plain_label.h"
#include "core/theme/app_fonts.h"

#include <toolkit/async/timer.h>

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include <chrono>

namespace oz {

LoadingCaption::LoadingCaption(QWidget *parent)
    : QLabel(parent)
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_fade(new QPropertyAnimation(m_effect, "opacity", this))
    , m_next(new tk::Timer(this))
    , m_sequence(sequence())
{
    setObjectName(QStringLiteral("loadingCaption"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFixedSize(250, 20);
    setFont(AppFonts::ui(14, 500));
    setGraphicsEffect(m_effect);
    m_fade->setDuration(kFadeMs);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_next->setSingleShot(true);
    // Counted from the start of the fade, so the full pause follows it: 400 + 2000 ms for each
    // step.
    m_next->setInterval(std::chrono::milliseconds(kFadeMs + kPauseMs));
    connect(m_next, &tk::Timer::timeout, this, [this] {
        // No timer is started after step 59, the last one, so its text stays.
        if (m_step + 1 < m_sequence.size())
            showStep(m_step + 1);
    });
}

void LoadingCaption::setColour(const QColor &colour)
{
    setStyleSheet(plainTextStyle(colour));
}

QStringList LoadingCaption::sequence()
{
    QStringList once;
    // 5 + 9 + 16 = 30 texts, doubled below to 60.
    for (const auto &[text, times] : {std::pair{"Please wait", 5}, {"One Moment...", 9}, {"Logging you in...", 16}})
        for (int i = 0; i < times; ++i)
            once << QString::fromLatin1(text);
    return once + once;
}

void LoadingCaption::restart()
{
    showStep(0);
}

void LoadingCaption::stop()
{
    // Text and opacity stay as they are, even halfway through a fade; restart() begins afresh.
    m_next->stop();
    m_fade->stop();
}

void LoadingCaption::showStep(int step)
{
    m_step = step;
    setText(m_sequence.at(step));
    // Starting an animation that is still running does nothing, so it is stopped first.
    m_fade->stop();
    m_fade->start();
    m_next->start();
}

} // namespace oz
