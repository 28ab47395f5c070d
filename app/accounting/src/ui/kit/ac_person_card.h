#pragma once
// The card a person's avatar opens on hover: their initials, name, role pill and e-mail
// address, or, without a member of that name, "Loading…" while the members load and "No
// longer in this organization" once they have. It rises into place over 140 ms and tells its
// avatar when the pointer comes onto it and leaves it, so that moving onto it keeps it open.
#include "accounting/src/domain/member.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace oz::accounting {

struct AcPersonCardHooks {
    std::function<void()> onEnter;
    std::function<void()> onLeave;
};

class AcPersonCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kShadowRoom = 18;
    static constexpr int kMinWidth = 220;
    static constexpr int kMaxWidth = 300;

    AcPersonCard(QString name, AcPersonCardHooks hooks, QWidget *parent = nullptr);

    // `missing`: the members have loaded and none has this name.
    void setMember(std::optional<Member> member, bool missing);
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] QString roleText() const;
    // The line under the name: the e-mail address or what stands for it.
    [[nodiscard]] QString detailText() const;
    // The card without the room for its shadow, in this widget's coordinates.
    [[nodiscard]] QRect cardRect() const;
    // Starts the card's rise into place.
    void playEntrance();

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_name;
    AcPersonCardHooks m_hooks;
    std::optional<Member> m_member;
    bool m_missing = false;
};

} // namespace oz::accounting
