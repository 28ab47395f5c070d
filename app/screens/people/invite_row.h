#pragma once
// One of the organization's invitations on the invitations page: an avatar with the address's
// initials in its role's colours (blue for a role the page does not offer), the address cut
// with an ellipsis, a role pill (only for the page's roles) and a status pill, and "Cancel" at
// the end while the invitation is pending. A cancelled invitation is drawn grey throughout.
// Colours are the page's fixed ones.
#include "components/form_kit/hover_flag.h"
#include "core/models/invitation.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

class QVariantAnimation;

namespace oz::people {

// "Cancel" in a small rounded outline that turns red under the pointer over 120 ms.
class CancelButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kHoverChange{120};

    explicit CancelButton(std::function<void()> onCancel, QWidget *parent = nullptr);

    [[nodiscard]] bool hovered() const { return m_hover.isOn(); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    HoverFlag m_hover;
    QVariantAnimation *m_look; // 0 at rest .. 1 under the pointer
};

// A status pill's words and colours: "Pending", "Accepted", "Expired" or "Cancelled".
struct InviteStatusLook {
    QString label;
    QRgb colour;
    QRgb pale;
};
[[nodiscard]] InviteStatusLook inviteStatusLook(InvitationStatus status);

class InviteRow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 68;
    static constexpr int kAvatar = 38;

    // `onCancel` is none for an invitation that cannot be cancelled.
    InviteRow(Invitation invitation, std::function<void()> onCancel, QWidget *parent = nullptr);

    [[nodiscard]] const Invitation &invitation() const { return m_invitation; }
    // The role pill's label, empty when the row shows none.
    [[nodiscard]] QString rolePillLabel() const;
    [[nodiscard]] QString statusLabel() const { return inviteStatusLook(m_invitation.status).label; }
    // The avatar's fill and initials colour.
    [[nodiscard]] QColor avatarFill() const;
    [[nodiscard]] QColor avatarInk() const;
    [[nodiscard]] CancelButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] QSize sizeHint() const override { return {360, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] bool cancelled() const { return m_invitation.status == InvitationStatus::cancelled; }

    Invitation m_invitation;
    CancelButton *m_cancel = nullptr;
};

} // namespace oz::people
