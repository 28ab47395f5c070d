/*
 * Opens and closes a person's card from pointer events, with one timer for both delays. enter()
 * and leave() record the disc and start the timer through after(), and its timeout calls
 * showCard() or hideCard() as m_opening says. The card lives in an overlay above the page and
 * reports the pointer back through its hooks, which stop or restart the same timer. While it is
 * open, this object filters the events of the anchor and its ancestors to move or close it.
 */
#include "accounting/src/ui/kit/ac_person_card_hover.h"

#include "accounting/src/ui/kit/ac_person_card.h"
#include "accounting/src/ui/kit/ac_top_overlay.h"

#include <toolkit/async/timer.h>
#include <toolkit/navigation/overlay.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace oz::accounting {
namespace {

constexpr int kAvatarCardRoom = 320;
constexpr int kAvatarCardShift = 8;
constexpr int kAvatarCardDrop = 6;

} // namespace

QPoint acPersonCardOrigin(const QRect &avatar, int windowWidth, QSize card)
{
    const int top = avatar.bottom() + 1 + kAvatarCardDrop;
    // In a window 1000 wide, a disc 24 wide at left 100 has 900 to its right, so the card starts
    // at 92. At left 800 only 200 remain, so a card 220 wide ends at 832 and starts at 612.
    if (windowWidth - avatar.left() > kAvatarCardRoom)
        return {avatar.left() - kAvatarCardShift, top};
    return {avatar.right() + 1 + kAvatarCardShift - card.width(), top};
}

AcPersonCardHover::AcPersonCardHover(QWidget *anchor) : QObject(anchor), m_anchor(anchor), m_timer(new tk::Timer(this))
{
    connect(m_timer, &tk::Timer::timeout, this, [this] {
        // A timer that fires once the disc is off screen does nothing.
        if (!m_anchor->isVisible())
            return;
        if (m_opening)
            showCard();
        else
            hideCard();
    });
}

AcPersonCardHover::~AcPersonCardHover()
{
    // The anchor is going: its ancestors drop a destroyed filter by themselves.
    if (!m_card)
        return;
    // The card is a child of the overlay, not of this object, so it has to be removed explicitly.
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_card->parentWidget()))
        overlay->remove(m_card);
}

std::optional<Member> AcPersonCardHover::memberOf(const QString &name) const
{
    if (!m_members.value())
        return std::nullopt;
    const auto found = m_members.value()->constFind(name);
    if (found == m_members.value()->constEnd())
        return std::nullopt;
    return *found;
}

void AcPersonCardHover::setMembers(const tk::AsyncValue<QHash<QString, Member>> &members)
{
    m_members = members;
    if (m_card)
        m_card->setMember(memberOf(m_name), m_members.hasValue());
}

void AcPersonCardHover::enter(const QString &name, const QRect &disc)
{
    if (name.trimmed().isEmpty()) {
        leave();
        return;
    }
    if (m_onDisc && name == m_name && disc == m_disc)
        return; // still resting on it
    const bool sameDisc = name == m_name && disc == m_disc;
    // One anchor can hold several discs. Moving to another closes the first card at once, and the
    // new one waits out its own delay.
    if (m_card && !sameDisc)
        hideCard();
    m_onDisc = true;
    m_name = name;
    m_disc = disc;
    if (m_card)
        m_timer->stop(); // back on the disc of the open card
    else
        after(kOpenDelay, true);
}

void AcPersonCardHover::leave()
{
    // Repeated calls while the pointer is on no disc must not restart the delay, nor start a close
    // while the pointer rests on the card.
    if (!m_onDisc)
        return;
    m_onDisc = false;
    after(kCloseDelay, false);
}

void AcPersonCardHover::close()
{
    m_timer->stop();
    m_onDisc = false;
    m_name.clear();
    m_disc = {};
    hideCard();
}

void AcPersonCardHover::after(std::chrono::milliseconds delay, bool open)
{
    // Replaces whatever was pending. Leaving after 100 ms cancels the opening, and the timeout
    // that follows finds no card to hide.
    m_timer->stop();
    m_opening = open;
    m_timer->start(delay);
}

void AcPersonCardHover::showCard()
{
    if (m_card)
        return;
    // The callbacks below are held by the card and the overlay, so they check that this object
    // still exists.
    const QPointer<AcPersonCardHover> self(this);
    auto *card = new AcPersonCard(m_name, {.onEnter = [self] {
                                               if (self)
                                                   self->m_timer->stop();
                                           },
                                           .onLeave = [self] {
                                               if (self)
                                                   self->after(kCloseDelay, false);
                                           }});
    card->setMember(memberOf(m_name), m_members.hasValue());
    m_card = card;
    acTopOverlayFor(m_anchor)->insert(card, [self](const QWidget &overlay, const QWidget &entry) {
        const QSize size = entry.sizeHint();
        if (!self)
            return entry.geometry();
        // Mapped through global coordinates at each placement, so the result follows the anchor
        // when it has moved.
        const QRect disc(overlay.mapFromGlobal(self->m_anchor->mapToGlobal(self->m_disc.topLeft())), self->m_disc.size());
        const QSize frame = size - QSize(2 * AcPersonCard::kShadowRoom, 2 * AcPersonCard::kShadowRoom);
        const QPoint origin = acPersonCardOrigin(disc, overlay.width(), frame);
        // The origin is that of the visible frame, while the widget reaches 18 further out for its
        // shadow: a frame at (92, 80) puts the widget at (74, 62).
        return QRect(origin - QPoint(AcPersonCard::kShadowRoom, AcPersonCard::kShadowRoom), size);
    });
    followAncestors(true);
    card->playEntrance();
}

void AcPersonCardHover::hideCard()
{
    if (!m_card)
        return;
    followAncestors(false);
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_card->parentWidget()))
        overlay->remove(m_card);
    // Cleared here so that later calls see no card, whenever the overlay destroys it.
    m_card = nullptr;
}

void AcPersonCardHover::followAncestors(bool follow)
{
    // The anchor gets no move event when only a parent moves, so the whole chain up to the window
    // is watched.
    for (QWidget *each = m_anchor; each; each = each->parentWidget()) {
        if (follow)
            each->installEventFilter(this);
        else
            each->removeEventFilter(this);
    }
}

bool AcPersonCardHover::eventFilter(QObject *watched, QEvent *event)
{
    // A scrolled or moved page moves the disc inside its window: the overlay places the card again.
    if (m_card && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_card, &relayout);
    }
    // A page pushed over the disc, or closed, takes its card with it.
    if (m_card && event->type() == QEvent::Hide)
        hideCard();
    // The event is only observed; the base class lets it go on to its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace oz::accounting
