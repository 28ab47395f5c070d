#pragma once
// The small round avatar of a person an accounting record names (a journal entry's author, an
// audit event's user): their initials in a colour of their own, or an en dash for no name.
// Resting the pointer on it opens the person's card (AcPersonCardHover), looked up among the
// members by exactly the name. The page hands over the members it watches, and the card
// changes in place when they arrive.
//
//   auto *author = new AcPersonAvatar(entry.createdBy);
//   ref.watch(membersByNameProvider, this, [author](const tk::AsyncValue<QHash<QString, Member>> &members) {
//       author->setMembers(members);
//   });
#include "accounting/src/domain/member.h"

#include <toolkit/state/async_value.h>

#include <QHash>
#include <QWidget>

#include <optional>

namespace oz::accounting {

class AcPersonCardHover;

class AcPersonAvatar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSize = 24;

    explicit AcPersonAvatar(const QString &name, QWidget *parent = nullptr);

    void setMembers(const tk::AsyncValue<QHash<QString, Member>> &members);
    // The trimmed name; empty shows the dash.
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] std::optional<Member> member() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_name;
    AcPersonCardHover *m_hover;
};

} // namespace oz::accounting
