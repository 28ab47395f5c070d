/*
 * Runs the animations behind the rows' hover, chip and tint changes and condenses them into a
 * frame of plain values. Two tracks hold linear progress, one for the row under the pointer and
 * one for the row just left; hover moves the first into the second and runs both. Easing is
 * applied in frame alone, so a movement that turns round resumes from the raw progress. The
 * signals carry no values: a listener has to fetch a new frame.
 */
#include "screens/shell/inbox/inbox_row_motion.h"

#include "components/motion_curves.h"

#include <QVariantAnimation>

namespace oz {

namespace {
// The hover colours take the first 150 ms of the 180 ms opening.
constexpr qreal kHoverShare = qreal(InboxRowMotion::kExpandMs) / InboxRowMotion::kHoverMs;
} // namespace

qreal InboxMotionFrame::openFor(int row) const
{
    if (row < 0)
        return 0;
    return row == entering.row ? entering.open : row == leaving.row ? leaving.open : 0.0;
}

qreal InboxMotionFrame::hoverFor(int row) const
{
    if (row < 0)
        return 0;
    return row == entering.row ? entering.hover : row == leaving.row ? leaving.hover : 0.0;
}

qreal InboxMotionFrame::chipHoverFor(int row, InboxChip hovered) const
{
    return row >= 0 && row == entering.row && chip == hovered ? chipHover : 0.0;
}

const InboxMotionFrame::Tint *InboxMotionFrame::tintFor(int id) const
{
    const auto found = std::find_if(tints.begin(), tints.end(), [id](const Tint &tint) { return tint.id == id; });
    return found == tints.end() ? nullptr : &*found;
}

InboxRowMotion::InboxRowMotion(QObject *parent) : QObject(parent), m_chipAnimation(new QVariantAnimation(this))
{
    for (Track *track : {&m_entering, &m_leaving}) {
        track->animation = new QVariantAnimation(this);
        connect(track->animation, &QVariantAnimation::valueChanged, this, [this, track](const QVariant &value) {
            track->time = value.toReal();
            emit rowChanged(track->row, true);
        });
    }
    m_chipAnimation->setDuration(kChipMs);
    m_chipAnimation->setStartValue(0.0);
    m_chipAnimation->setEndValue(1.0);
    connect(m_chipAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_chipHover = value.toReal();
        emit rowChanged(m_entering.row, false);
    });
}

void InboxRowMotion::run(Track &track, qreal to)
{
    track.animation->stop();
    // The time shrinks with the distance left, which keeps the speed constant: closing from 0.5
    // takes 90 ms. A distance that rounds to 0 ms is applied at once below.
    const int ms = qRound(kExpandMs * std::abs(to - track.time));
    if (ms <= 0) {
        track.time = to;
        emit rowChanged(track.row, true);
        return;
    }
    track.animation->setDuration(ms);
    track.animation->setStartValue(track.time);
    track.animation->setEndValue(to);
    track.animation->start();
}

void InboxRowMotion::hover(int row)
{
    if (row == m_entering.row)
        return;
    // Remembered before the tracks are overwritten. With row 3 closing and row 4 open, a move to
    // row 5 drops row 3 from both tracks, and it needs one last signal to be laid out closed.
    const int closed = m_leaving.row;
    m_leaving.animation->stop();
    m_entering.animation->stop();
    // A row the pointer comes back to opens again from where its closing had got to.
    const qreal comeback = row >= 0 && row == m_leaving.row ? m_leaving.time : 0.0;
    m_leaving.row = m_entering.row;
    m_leaving.time = m_entering.time;
    m_entering.row = row;
    m_entering.time = comeback;
    hoverChip(std::nullopt);
    if (closed >= 0 && closed != row && closed != m_leaving.row)
        emit rowChanged(closed, true); // cut short: it snaps shut
    if (m_leaving.row >= 0)
        run(m_leaving, 0);
    if (m_entering.row >= 0)
        run(m_entering, 1);
}

void InboxRowMotion::hoverChip(std::optional<InboxChip> chip)
{
    if (chip == m_chip)
        return;
    m_chip = chip;
    m_chipAnimation->stop();
    // The new chip starts from no colour, and the chip just left loses its colour at once, since
    // chipHoverFor matches the current chip alone.
    m_chipHover = 0;
    if (chip)
        m_chipAnimation->start();
    emit rowChanged(m_entering.row, false);
}

void InboxRowMotion::retint(int id, bool wasSelected, bool wasUnseen)
{
    // A card changed again mid-way starts over from its earlier look.
    std::erase_if(m_tints, [id](const Tint &tint) { return tint.id == id; });
    // take gives null when no tint is running for this id, and deleting null does nothing.
    // Deleting the old animation also drops its connections, so it cannot touch the new tint.
    delete m_tintAnimations.take(id);
    m_tints.push_back({id, wasSelected, wasUnseen, 0});
    auto *animation = new QVariantAnimation(this);
    m_tintAnimations.insert(id, animation);
    animation->setDuration(kTintMs);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, id](const QVariant &value) {
        for (Tint &tint : m_tints) {
            if (tint.id == id)
                tint.progress = value.toReal();
        }
        emit tintsChanged();
    });
    connect(animation, &QVariantAnimation::finished, this, [this, id, animation] {
        if (m_tintAnimations.value(id) != animation)
            return;
        std::erase_if(m_tints, [id](const Tint &tint) { return tint.id == id; });
        m_tintAnimations.remove(id);
        // Deleted later because this handler runs inside the animation's own signal.
        animation->deleteLater();
        emit tintsChanged();
    });
    animation->start();
}

InboxMotionFrame InboxRowMotion::frame() const
{
    InboxMotionFrame frame;
    // The share is 1.2, so an entering row has its full hover colours at time 0.83, which is 150
    // ms in. A row leaving from fully open loses them in 150 ms too: at time 0.5 it shows 1 - 0.5
    // * 1.2 = 0.4.
    frame.entering = {m_entering.row, motion::easeOut(m_entering.time), std::min(1.0, m_entering.time * kHoverShare)};
    frame.leaving = {m_leaving.row, motion::easeOut(m_leaving.time), std::max(0.0, 1.0 - (1.0 - m_leaving.time) * kHoverShare)};
    frame.chip = m_chip;
    frame.chipHover = m_chipHover;
    frame.tints = m_tints;
    return frame;
}

} // namespace oz
