#include "accounting/src/ui/kit/ac_person_avatar.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_initials.h"
#include "accounting/src/ui/kit/ac_person_card.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/ac_top_overlay.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/async/timer.h>
#include <toolkit/navigation/overlay.h>

#include <QCoreApplication>
#include <QPainter>

namespace oz::accounting {
namespace {

constexpr int kAvatarCardRoom = 320;
constexpr int kAvatarCardShift = 8;
constexpr int kAvatarCardDrop = 6;

} // namespace

QPoint acPersonCardOrigin(const QRect &avatar, int windowWidth, QSize card)
{
    const int top = avatar.bottom() + 1 + kAvatarCardDrop;
    if (windowWidth - avatar.left() > kAvatarCardRoom)
        return {avatar.left() - kAvatarCardShift, top};
    return {avatar.right() + 1 + kAvatarCardShift - card.width(), top};
}

AcPersonAvatar::AcPersonAvatar(const QString &name, QWidget *parent)
    : QWidget(parent), m_name(name.trimmed()), m_timer(new tk::Timer(this))
{
    setObjectName(QStringLiteral("acPersonAvatar"));
    setAccessibleName(m_name);
    setFixedSize(sizeHint());
    connect(m_timer, &tk::Timer::timeout, this, [this] {
        // A timer that fires once the avatar is off screen does nothing.
        if (!isVisible())
            return;
        if (m_opening)
            showCard();
        else
            hideCard();
    });
}

AcPersonAvatar::~AcPersonAvatar()
{
    hideCard();
}

QSize AcPersonAvatar::sizeHint() const
{
    return {kSize, kSize};
}

AcPersonCard *AcPersonAvatar::card() const
{
    return m_card;
}

std::optional<Member> AcPersonAvatar::member() const
{
    if (!m_members.value())
        return std::nullopt;
    const auto found = m_members.value()->constFind(m_name);
    if (found == m_members.value()->constEnd())
        return std::nullopt;
    return *found;
}

void AcPersonAvatar::setMembers(const tk::AsyncValue<QHash<QString, Member>> &members)
{
    m_members = members;
    if (m_card)
        m_card->setMember(member(), m_members.hasValue());
    update();
}

void AcPersonAvatar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_name.isEmpty()) {
        painter.setFont(type::ac::muted());
        painter.setPen(AcColors::slate500());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("–"));
        return;
    }
    paintAcInitials(painter, QRectF(rect()), m_name, member());
}

void AcPersonAvatar::enterEvent(QEnterEvent *)
{
    if (!m_name.isEmpty())
        after(kOpenDelay, true);
}

void AcPersonAvatar::leaveEvent(QEvent *)
{
    if (!m_name.isEmpty())
        after(kCloseDelay, false);
}

void AcPersonAvatar::after(std::chrono::milliseconds delay, bool open)
{
    m_timer->stop();
    m_opening = open;
    m_timer->start(delay);
}

void AcPersonAvatar::showCard()
{
    if (m_card)
        return;
    const QPointer<AcPersonAvatar> self(this);
    auto *card = new AcPersonCard(m_name, {.onEnter = [self] {
                                               if (self)
                                                   self->m_timer->stop();
                                           },
                                           .onLeave = [self] {
                                               if (self)
                                                   self->after(kCloseDelay, false);
                                           }});
    card->setMember(member(), m_members.hasValue());
    m_card = card;
    acTopOverlayFor(this)->insert(card, [self](const QWidget &overlay, const QWidget &entry) {
        const QSize size = entry.sizeHint();
        if (!self)
            return entry.geometry();
        const QRect avatar(overlay.mapFromGlobal(self->mapToGlobal(QPoint(0, 0))), self->size());
        const QSize frame = size - QSize(2 * AcPersonCard::kShadowRoom, 2 * AcPersonCard::kShadowRoom);
        const QPoint origin = acPersonCardOrigin(avatar, overlay.width(), frame);
        return QRect(origin - QPoint(AcPersonCard::kShadowRoom, AcPersonCard::kShadowRoom), size);
    });
    followAncestors(true);
    card->playEntrance();
}

void AcPersonAvatar::hideCard()
{
    if (!m_card)
        return;
    followAncestors(false);
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_card->parentWidget()))
        overlay->remove(m_card);
    m_card = nullptr;
}

void AcPersonAvatar::followAncestors(bool follow)
{
    for (QWidget *each = this; each; each = each->parentWidget()) {
        if (follow)
            each->installEventFilter(this);
        else
            each->removeEventFilter(this);
    }
}

bool AcPersonAvatar::eventFilter(QObject *watched, QEvent *event)
{
    // A scrolled or moved page moves the avatar inside its window: the overlay places the card again.
    if (m_card && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(m_card, &relayout);
    }
    // A page pushed over the avatar, or closed, takes its card with it.
    if (m_card && event->type() == QEvent::Hide)
        hideCard();
    return QWidget::eventFilter(watched, event);
}

} // namespace oz::accounting
