/*
 * Keeps one record per shown task id and drives its entrance: show() drops the ids that left and
 * gives each new id a staggered one-shot timer, whose timeout calls start() to run the animation
 * from 0 to 1. The animation's steps emit changed(), after which entrance() gives the new value.
 */
#include "screens/delivery_dashboard/delivery_card_states.h"

#include <toolkit/async/timer.h>

#include <QVariantAnimation>

#include <unordered_set>

namespace oz {

DeliveryCardStates::DeliveryCardStates(QObject *parent)
    : QObject(parent)
{
}

DeliveryCardStates::~DeliveryCardStates() = default;

void DeliveryCardStates::show(const std::vector<int> &ids)
{
    const std::unordered_set<int> shown(ids.begin(), ids.end());
    std::erase_if(m_cards, [&shown](auto &entry) {
        if (shown.contains(entry.first))
            return false;
        // The animation's parent is this object, not the card, so erasing the entry alone would
        // leave it running and writing to a destroyed Card.
        delete entry.second.animation;
        return true;
    });
    for (std::size_t position = 0; position < ids.size(); ++position) {
        const int id = ids[position];
        if (m_cards.contains(id))
            continue;
        Card &card = m_cards[id];
        card.wait = std::make_unique<tk::Timer>();
        card.wait->setSingleShot(true);
        connect(card.wait.get(), &tk::Timer::timeout, this, [this, id] {
            if (auto found = m_cards.find(id); found != m_cards.end())
                start(found->second);
        });
        // The wait follows the place in the whole list, not among the new ids: a new card at
        // position 3 waits 180 ms.
        card.wait->start(kStagger * int(position));
    }
}

void DeliveryCardStates::start(Card &card)
{
    card.animation = new QVariantAnimation(this);
    card.animation->setDuration(int(kEntrance.count()));
    card.animation->setStartValue(0.0);
    card.animation->setEndValue(1.0);
    // Capturing the reference works because unordered_map does not move its elements on a rehash.
    connect(card.animation, &QVariantAnimation::valueChanged, this, [this, &card](const QVariant &value) {
        card.entrance = value.toDouble();
        emit changed();
    });
    card.animation->start();
}

double DeliveryCardStates::entrance(int id) const
{
    const auto found = m_cards.find(id);
    return found == m_cards.end() ? 1.0 : found->second.entrance;
}

DeliverySwipe *DeliveryCardStates::swipe(int id)
{
    const auto found = m_cards.find(id);
    return found == m_cards.end() ? nullptr : &found->second.swipe;
}

} // namespace oz
