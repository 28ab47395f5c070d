#pragma once
// The invitations page ("/invite-member"): composes an invitation (an address and one of five
// roles, sent by the invitation rules) and lists the organization's invitations from the
// session's invitation holder, each pending one with "Cancel". The holder loads the list once
// per sign-in; until then, holding nothing, the page shows only a spinner. The page owns what
// is typed and picked, so both survive the spinner; a sent invitation empties them. Its colours
// are fixed: the page looks the same in the light and dark looks.
#include "core/models/invitation.h"
#include "states/invitation_state.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QSet>
#include <QWidget>

#include <optional>
#include <vector>

class QStackedLayout;
class QVBoxLayout;

namespace oz {
class ProgressRing;
}

namespace oz::people {

class ComposeCard;
class InviteSectionHeader;

class InviteMemberScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit InviteMemberScreen(tk::Ref ref, QWidget *parent = nullptr);

    [[nodiscard]] ComposeCard *composeCard() const { return m_compose; }
    [[nodiscard]] const std::optional<QString> &selectedRole() const { return m_role; }
    [[nodiscard]] bool sending() const { return m_sending; }
    [[nodiscard]] InviteSectionHeader *sectionHeader() const { return m_header; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const InvitationState &state);
    void renderRows(const std::vector<Invitation> &invitations);
    void pickRole(std::optional<QString> role);
    void setSending(bool sending);
    QCoro::Task<> load();
    QCoro::Task<> send();
    QCoro::Task<> cancel(Invitation invitation);

    tk::Ref m_ref;
    std::optional<QString> m_role;
    bool m_sending = false;
    QSet<QString> m_cancelling; // ids whose cancel is on its way: a second tap sends nothing
    std::optional<std::vector<Invitation>> m_shown;
    QStackedLayout *m_stack;
    ProgressRing *m_spinner;
    ComposeCard *m_compose;
    InviteSectionHeader *m_header;
    QWidget *m_list;
    QVBoxLayout *m_listColumn;
};

} // namespace oz::people
