#pragma once
// The small round avatar of a person an accounting record names (a journal entry's author, an
// audit event's user): their initials in a colour of their own, or an en dash for no name.
// Resting the pointer on it for 250 ms opens a card with the person's name, role and e-mail,
// looked up among the members by exactly the name; the card follows the avatar as the page
// scrolls and closes 120 ms after the pointer left both, or at once when the avatar is hidden
// (a page pushed over it). The page hands over the members it watches, and the card changes
// in place when they arrive.
//
//   auto *author = new AcPersonAvatar(entry.createdBy);
//   ref.watch(membersByNameProvider, this, [author](const tk::AsyncValue<QHash<QString, Member>> &members) {
//       author->setMembers(members);
//   });
#include "accounting/src/domain/member.h"

#include <toolkit/state/async_value.h>

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace tk {
class Timer;
}

namespace oz::accounting {

class AcPersonCard;

// Where the card's frame goes in a window `windowWidth` wide, for an avatar at `avatar` in window
// coordinates: below it and opening to the right when more than 320 is left right of its left
// edge, else opening to the left.
[[nodiscard]] QPoint acPersonCardOrigin(const QRect &avatar, int windowWidth, QSize card);

class AcPersonAvatar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 24;
    static constexpr std::chrono::milliseconds kOpenDelay{250};
    static constexpr std::chrono::milliseconds kCloseDelay{120};

    explicit AcPersonAvatar(const QString &name, QWidget *parent = nullptr);
    ~AcPersonAvatar() override;

    void setMembers(const tk::AsyncValue<QHash<QString, Member>> &members);
    // The trimmed name; empty shows the dash.
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] std::optional<Member> member() const;
    // The open card, or null.
    [[nodiscard]] AcPersonCard *card() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void after(std::chrono::milliseconds delay, bool open);
    void showCard();
    void hideCard();
    void followAncestors(bool follow);

    QString m_name;
    // The members as the page's holder last handed them: the card says "loading" until they came.
    tk::AsyncValue<QHash<QString, Member>> m_members = tk::AsyncValue<QHash<QString, Member>>::loading();
    tk::Timer *m_timer;
    bool m_opening = false;
    QPointer<AcPersonCard> m_card;
};

} // namespace oz::accounting
