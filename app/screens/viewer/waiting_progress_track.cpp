/*
 * Stacks a heading and a fixed list of steps on one card and passes the pulse on to them. A step's
 * glow is painted by the card and not by the step, so each pulse value takes two routes:
 * setPulse() hands it to every step and also stores it for the card's decoration. Both the steps
 * and the card then have to be repainted.
 */
#include "screens/viewer/waiting_progress_track.h"

#include "components/plain_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_icons.h"
#include "screens/viewer/waiting_step.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz {

WaitingProgressTrack::WaitingProgressTrack(ScreenTheme theme, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("progressTrack"));
    QFont headingFont = AppFonts::ui(12, 700);
    headingFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    QLabel *heading = plainLabel(QStringLiteral("progressTrackHeading"), QStringLiteral("Your onboarding"), headingFont, theme,
                                 colours::kInkMuted);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *card = new WaitingCard(QStringLiteral("progressTrackCard"), WaitingCard::Ground::card, theme);
    // The active step's glow reaches past its row, so the card paints it under the steps.
    card->setDecoration([this, card](QPainter &painter) {
        // This runs at paint time, so it sees the steps added further down although the list is
        // still empty when the function is set. The painter is the card's, which is why the card
        // is passed along.
        for (const WaitingStep *step : m_steps)
            step->paintGlow(painter, card, m_pulse);
    });
    // setPulse() uses this pointer, which has no value before this point.
    m_card = card;
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(card->marginsFor());
    // The layout adds no gap between steps; the only extra space is the one under the heading.
    column->setSpacing(0);
    column->addWidget(heading);
    column->addSpacing(space::k16);
    // The order here is the order on screen and in steps().
    const WaitingStep::Content steps[] = {
        {waitingIcons::kPersonAdd, QStringLiteral("Request sent"), QStringLiteral("You applied to join the organisation"), StepState::done},
        {waitingIcons::kPersonCheck, QStringLiteral("Membership approved"), QStringLiteral("Your request was accepted"), StepState::done},
        {waitingIcons::kPersonGear, QStringLiteral("Role assignment"), QStringLiteral("An admin is setting up your role"), StepState::active},
        {waitingIcons::kRocket, QStringLiteral("You're all set"), QStringLiteral("Full access to your workspace"), StepState::upcoming, true},
    };
    for (const WaitingStep::Content &content : steps) {
        auto *step = new WaitingStep(content, theme);
        m_steps.push_back(step);
        column->addWidget(step);
    }
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card);
}

void WaitingProgressTrack::setPulse(double pulse)
{
    // Stored before the repaint is requested, because the decoration reads m_pulse when the card
    // paints.
    m_pulse = pulse;
    for (WaitingStep *step : m_steps)
        step->setPulse(pulse);
    // Updating the steps alone would not ask for the card's own area around them, where the glow
    // reaches.
    m_card->update();
}

} // namespace oz
