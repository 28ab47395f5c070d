#pragma once
// Who the role sheet changes: a 42-point avatar with the member's initials, the name, the
// e-mail on one line and, for a role in the table, a pill with its icon and label; all in the
// role's colours (blue without an entry, and no pill).
#include "components/screen_theme.h"
#include "core/models/member.h"

#include <QWidget>

namespace oz::people {

class MemberIdentityCard final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAvatar = 42;

    explicit MemberIdentityCard(Member member, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] const Member &member() const { return m_member; }
    [[nodiscard]] QSize sizeHint() const override { return {360, 70}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Member m_member;
    ScreenTheme m_theme;
};

} // namespace oz::people
