#pragma once
// What the cards of one delivery list remember between paints, by task id: the entrance (a
// wait of the card's position × 60 ms on the clock, then a 400 ms fade and slide) and, on the
// queue, the swipe. A card that leaves the list forgets both, so one that comes back enters
// and swipes afresh.
#include "screens/delivery_dashboard/delivery_swipe.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <unordered_map>
#include <vector>

class QVariantAnimation;

namespace tk {
class Timer;
}

namespace oz {

class DeliveryCardStates final : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStagger{60};
    static constexpr std::chrono::milliseconds kEntrance{400};

    explicit DeliveryCardStates(QObject *parent = nullptr);
    ~DeliveryCardStates() override;

    // The ids the list shows now, in order: new ones start their entrance.
    void show(const std::vector<int> &ids);
    // 0 until the card's entrance starts, 1 once it has run.
    [[nodiscard]] double entrance(int id) const;
    // The card's swipe; a card not shown has none.
    [[nodiscard]] DeliverySwipe *swipe(int id);

signals:
    void changed();

private:
    struct Card {
        DeliverySwipe swipe;
        double entrance = 0;
        std::unique_ptr<tk::Timer> wait;
        QVariantAnimation *animation = nullptr;
    };

    void start(Card &card);

    std::unordered_map<int, Card> m_cards;
};

} // namespace oz
