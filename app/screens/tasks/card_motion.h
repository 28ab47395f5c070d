#pragma once
// The eased look of the cards of one lane: a card's selection (frame and glow over 180 ms, the
// strip's inset over 400 ms) and its priority pill's colours (150 ms) move from what was painted
// towards what the card is given now. The first sight of a card is taken as it is. One ticker
// repaints the lane's viewport while a change runs; nothing runs otherwise.
#include "screens/tasks/task_card.h"

#include <QElapsedTimer>
#include <QObject>

#include <unordered_map>

class QVariantAnimation;
class QWidget;

namespace oz {

class CardMotion final : public QObject
{
public:
    explicit CardMotion(QWidget *viewport);

    // The look to paint now for the task's card, given what it should show.
    [[nodiscard]] TaskCard::Motion frame(int taskId, bool selected, const QColor &pillInk, const QColor &pillFill);
    [[nodiscard]] bool running() const;

private:
    struct Entry {
        bool selected = false;
        qreal selectedFrom = 0;
        qreal stripFrom = 0;
        qint64 selectedAt = 0;
        QColor ink, fill, inkFrom, fillFrom;
        qint64 pillAt = 0;
    };
    [[nodiscard]] TaskCard::Motion at(const Entry &entry, qint64 now) const;
    void tick();

    std::unordered_map<int, Entry> m_entries;
    QElapsedTimer m_clock;
    QVariantAnimation *m_ticker;
};

} // namespace oz
