/*
 * Builds the page as a title bar over a two-page stack, spinner or content, and lets the
 * invitation holder drive what is shown. load() asks for the list, and watch() passes the holder's
 * states to render(), which picks the stack page, sets the pending count and rebuilds the rows
 * when the list differs from m_shown. Sending and cancelling run as coroutines launched from the
 * compose card and the rows. Neither edits the rows itself: they change only through render().
 */
#include "screens/people/invite_member_screen.h"

#include "components/app_icon.h"
#include "components/haptics.h"
#include "components/phone_kit/mobile_back_button.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "providers/invitation_provider.h"
#include "providers/organization_provider.h"
#include "screens/people/compose_card.h"
#include "screens/people/directory_icons.h"
#include "screens/people/invitation_sending.h"
#include "screens/people/invite_list_parts.h"
#include "screens/people/invite_row.h"
#include "screens/people/people_tokens.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace oz::people {
namespace {

constexpr int kInviteBarHeight = 64;
// The column stays readable on a wide window.
constexpr int kInviteColumnWidth = 760;

// White, without shadow, over a 1-point line: the back control, then a person-add badge beside
// "Invite Members" and "Send a role-specific invitation".
class InviteTitleBar final : public QWidget
{
public:
    InviteTitleBar()
    {
        setFixedHeight(kInviteBarHeight);
        auto *row = new QHBoxLayout(this);
        // The bottom margin of 1 keeps the controls off the line that paintEvent draws along the
        // lower edge.
        row->setContentsMargins(8, 0, 16, 1);
        row->setSpacing(space::k10);
        auto *back = mobileBackButton(QStringLiteral("Back"), ScreenTheme{});
        back->setObjectName(QStringLiteral("inviteBack"));
        row->addWidget(back);
        row->addSpacing(46); // the badge, painted
        auto *titles = new QVBoxLayout;
        titles->setSpacing(1);
        titles->addStretch(1);
        titles->addWidget(barText(QStringLiteral("Invite Members"), 16, QFont::Bold, T::kInk));
        titles->addWidget(barText(QStringLiteral("Send a role-specific invitation"), 12, QFont::Normal, T::kSlate500));
        titles->addStretch(1);
        row->addLayout(titles, 1);
        m_back = back;
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), QColor::fromRgba(T::kWhite));
        painter.fillRect(QRect(0, height() - 1, width(), 1), QColor::fromRgba(T::kSlate200));
        // Placed from the back control, so it follows that control's width. QRect::right() is the
        // last pixel inside: a control 40 wide at x 8 ends at 47, and the badge then spans 59 to
        // 93. The spacing reserved after the control in the constructor has to leave room for
        // this.
        const QRectF badge(m_back->geometry().right() + 10 + 2, (height() - 34) / 2.0, 34, 34);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(T::kBlue50));
        painter.drawRoundedRect(badge, 10, 10);
        paintLineDrawing(painter, directoryIcons::kPersonAdd, badge.adjusted(8, 8, -8, -8), QColor::fromRgba(T::kBlue));
    }

private:
    static QLabel *barText(const QString &text, int pixelSize, QFont::Weight weight, QRgb colour)
    {
        auto *label = new QLabel(text);
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        font.setWeight(weight);
        label->setFont(font);
        QPalette palette = label->palette();
        // QLabel draws its text in the WindowText colour, so setting that role recolours the label
        // without a style sheet.
        palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
        label->setPalette(palette);
        return label;
    }

    QWidget *m_back = nullptr;
};

int pendingCount(const std::vector<Invitation> &invitations)
{
    // Counts by the status member through a projection; the cast is there because the algorithm
    // returns a difference type wider than int on common 64-bit platforms.
    return int(std::ranges::count(invitations, InvitationStatus::pending, &Invitation::status));
}

} // namespace

// The card's callbacks reach m_compose through pickRole and setSending, so they may only run once
// this constructor has assigned it. The second one tests m_sending, which sendByInvitationRules
// raises through setSending once the address and role pass, and so keeps two sendings from
// overlapping.
InviteMemberScreen::InviteMemberScreen(tk::Ref ref, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_stack(new QStackedLayout)
    , m_spinner(new ProgressRing(T::kBlue, 3, 32, ScreenTheme{}))
    , m_compose(new ComposeCard([this](std::optional<QString> role) { pickRole(std::move(role)); }, [this] {
        if (!m_sending)
            tk::launch(this, send());
    }))
    , m_header(new InviteSectionHeader(QStringLiteral("Pending Invitations")))
    , m_list(new QWidget)
    , m_listColumn(new QVBoxLayout(m_list))
{
    setObjectName(QStringLiteral("inviteMemberScreen"));
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(new InviteTitleBar);
    page->addLayout(m_stack, 1);

    auto *spinnerPage = new QWidget;
    m_spinner->setObjectName(QStringLiteral("inviteSpinner"));
    auto *spinnerBox = new QVBoxLayout(spinnerPage);
    spinnerBox->addWidget(m_spinner, 0, Qt::AlignCenter);
    // The order of the two addWidget calls on m_stack matters: the spinner becomes index 0 and the
    // scrolling content index 1, the numbers render() switches between.
    m_stack->addWidget(spinnerPage);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("inviteContent"));
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(space::k16, space::k20, space::k16, space::k20);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->addWidget(m_compose);
    column->addSpacing(space::k24);
    column->addWidget(m_header);
    column->addSpacing(space::k12);
    m_listColumn->setContentsMargins(0, 0, 0, 0);
    m_listColumn->setSpacing(space::k10);
    column->addWidget(m_list);
    column->addStretch(1);
    auto *bounded = new QWidget;
    bounded->setMaximumWidth(kInviteColumnWidth);
    bounded->setLayout(column);
    centre->addWidget(bounded, 1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("inviteScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, ScreenTheme{});
    scroll->setWidget(content);
    m_stack->addWidget(scroll);

    // Asked before the first render, so the first visit of a sign-in opens on the spinner.
    tk::launch(this, load());
    m_ref.watch(invitationNotifierProvider, this, [this](const InvitationState &state) { render(state); });
}

// The fetch's own result is dropped, because the list reaches the page through the watched state.
QCoro::Task<> InviteMemberScreen::load()
{
    auto fetch = m_ref.notifier(invitationNotifierProvider).fetchInvitations();
    (void)co_await tk::guarded(this, std::move(fetch));
}

void InviteMemberScreen::render(const InvitationState &state)
{
    // A reload while invitations are held keeps them on screen; the spinner stands in only when
    // there is nothing to show.
    const bool spinner = state.isLoading && state.invitations.empty();
    m_stack->setCurrentIndex(spinner ? 0 : 1);
    m_header->setCount(pendingCount(state.invitations));
    // m_shown holds no value before the first render, so even an empty list counts as different
    // then and gets its empty state built. A state that changes only isLoading leaves the rows
    // alone.
    if (m_shown != state.invitations)
        renderRows(state.invitations);
}

void InviteMemberScreen::renderRows(const std::vector<Invitation> &invitations)
{
    // takeAt hands over the layout item but does not delete the widget, which still belongs to its
    // parent, so both are deleted here. Without the first delete the old rows would stay on the
    // page outside the layout.
    while (QLayoutItem *item = m_listColumn->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (invitations.empty())
        m_listColumn->addWidget(new EmptyInvites);
    for (const Invitation &invitation : invitations) {
        std::function<void()> onCancel;
        // The callback is left empty for an invitation that is not pending. A pending one is
        // captured by value, as the list passed in belongs to the state and may be replaced before
        // the tap.
        if (invitation.status == InvitationStatus::pending)
            onCancel = [this, invitation] {
                if (!m_cancelling.contains(invitation.id))
                    tk::launch(this, cancel(invitation));
            };
        m_listColumn->addWidget(new InviteRow(invitation, std::move(onCancel)));
    }
    m_shown = invitations;
}

// Keeps the stored role and the card's highlight in step; both a pick and the reset after a sent
// invitation come through here.
void InviteMemberScreen::pickRole(std::optional<QString> role)
{
    m_role = std::move(role);
    m_compose->setSelectedRole(m_role);
}

void InviteMemberScreen::setSending(bool sending)
{
    m_sending = sending;
    m_compose->setSending(sending);
}

QCoro::Task<> InviteMemberScreen::send()
{
    // Asked at once, awaited only once the address and role pass.
    auto lookup = std::make_shared<QCoro::Task<Organization>>(m_ref.notifier(organizationNotifierProvider).getCurrentOrganization());
    // std::function needs a copyable closure and a Task can only be moved, hence the shared
    // pointer. The task is moved out on the call, so this function may be called only once, which
    // is what sendByInvitationRules does.
    std::function<QCoro::Task<Organization>()> organization = [lookup] { return std::move(*lookup); };
    std::function<void(bool)> busy = [this](bool on) { setSending(on); };
    auto sending = sendByInvitationRules(this, m_ref, m_compose->emailInput()->text(), m_role, std::move(organization), std::move(busy));
    const std::optional<QString> sent = co_await sending;
    // A refused or failed invitation leaves the typed address and the role in place for another
    // try.
    if (!sent)
        co_return;
    m_compose->emailInput()->clear();
    pickRole(std::nullopt);
}

// Takes the invitation by value: the row whose callback started this can be deleted by renderRows
// while the request is still running.
QCoro::Task<> InviteMemberScreen::cancel(Invitation invitation)
{
    Haptics::selectionClick();
    // Entered before the first await, so a second tap on the same row finds the id and launches
    // nothing. Other invitations can be cancelled meanwhile.
    m_cancelling.insert(invitation.id);
    auto cancelling = m_ref.notifier(invitationNotifierProvider).cancelInvitation(invitation.id);
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) { AppToast::error(tk::describeError(error)); };
    const bool cancelled = co_await tk::guardedCall(tk::guarded(this, std::move(cancelling)), onFailure);
    // Removed before the result is looked at, so that after a failure the same invitation can be
    // cancelled again.
    m_cancelling.remove(invitation.id);
    if (!cancelled)
        co_return;
    AppToast::success(QStringLiteral("Invitation cancelled."));
}

void InviteMemberScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(T::kSlate50));
}

} // namespace oz::people
