#pragma once
// The hover behaviour behind a person's disc, wherever it is drawn (an avatar widget, a table's
// painted cell): resting the pointer on the disc for 250 ms opens the person's card below it;
// it closes 120 ms after the pointer left both disc and card, or at once when `anchor` (the
// widget the disc is drawn in) is hidden. One timer is pending at a time: every pointer event
// cancels the one before. The card follows `anchor` as it moves and changes in place when the
// members arrive.
#include "accounting/src/domain/member.h"

#include <toolkit/state/async_value.h>

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <chrono>
#include <optional>

class QWidget;

namespace tk {
class Timer;
}

namespace oz::accounting {

class AcPersonCard;

// Where the card's frame goes in a window `windowWidth` wide, for a disc at `avatar` in window
// coordinates: below it and opening to the right when more than 320 is left right of its left
// edge, else opening to the left.
[[nodiscard]] QPoint acPersonCardOrigin(const QRect &avatar, int windowWidth, QSize card);

class AcPersonCardHover final : public QObject
{
public:
    static constexpr std::chrono::milliseconds kOpenDelay{250};
    static constexpr std::chrono::milliseconds kCloseDelay{120};

    explicit AcPersonCardHover(QWidget *anchor);
    ~AcPersonCardHover() override;

    void setMembers(const tk::AsyncValue<QHash<QString, Member>> &members);
    // The member stored under exactly `name`, once the members are there.
    [[nodiscard]] std::optional<Member> memberOf(const QString &name) const;

    // The pointer is on the disc of `name` at `disc` in the anchor's coordinates (a blank name
    // counts as leaving: no one's card opens).
    void enter(const QString &name, const QRect &disc);
    // The pointer is on no disc.
    void leave();
    // Closes the card at once and forgets the disc (the disc moved away under the pointer).
    void close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void after(std::chrono::milliseconds delay, bool open);
    void showCard();
    void hideCard();
    void followAncestors(bool follow);

    QWidget *m_anchor;
    // The members as the page's holder last handed them: the card says "loading" until they came.
    tk::AsyncValue<QHash<QString, Member>> m_members = tk::AsyncValue<QHash<QString, Member>>::loading();
    tk::Timer *m_timer;
    bool m_opening = false;
    bool m_onDisc = false;
    QString m_name;
    QRect m_disc;
    QPointer<AcPersonCard> m_card;
};

} // namespace oz::accounting
