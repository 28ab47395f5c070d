/*
 * Serves two jobs with one bottom sheet: without an existing member it invites, with one it
 * changes that member's role. The constructor builds the email field or the identity card
 * accordingly, and the action button launches sendInvite or saveRole. m_role and m_busy are the
 * state the controls share, and renderAction turns them into the button's label, icon, accent and
 * enabled state, so a change to either has to be followed by a call to it.
 */
#include "screens/people/invite_member_sheet.h"

#include "components/haptics.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "components/toast/toast_clearance.h"
#include "providers/member_provider.h"
#include "providers/organization_provider.h"
#include "screens/people/directory_icons.h"
#include "screens/people/icon_btn.h"
#include "screens/people/invitation_sending.h"
#include "screens/people/member_identity_card.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_tokens.h"
#include "screens/people/role_picker_grid.h"
#include "screens/people/sheet_text_field.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/navigation/navigator.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kSheetRadius = 20;
constexpr int kSheetContentWidth = 560;
constexpr int kSheetBadge = 36;
constexpr int kDragHandleHeight = 20;

QLabel *sheetText(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    // The colour is fixed when the label is made; QLabel takes it from the WindowText role.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The head's badge: person-add on blue to invite, manage-account on purple to change a role.
class SheetBadge final : public QWidget
{
public:
    SheetBadge(bool edit, ScreenTheme theme) : m_edit(edit), m_theme(std::move(theme)) { setFixedSize(kSheetBadge, kSheetBadge); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_edit ? t.purple50() : t.blue50());
        // The badge is 36 square, and the inset of 8 on each side leaves 20 for the icon.
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        const QRectF icon = QRectF(rect()).adjusted(8, 8, -8, -8);
        if (m_edit)
            paintAppIcon(painter, AppIcon::ManageAccounts, icon, t.purple());
        else
            paintLineDrawing(painter, directoryIcons::kPersonAdd, icon, t.blue());
    }

private:
    bool m_edit;
    ScreenTheme m_theme;
};

class DragHandle final : public QWidget
{
public:
    explicit DragHandle(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedHeight(kDragHandleHeight); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(T(m_theme).slate300());
        // A bar 40 wide and 4 high, centred across; 8 above and 8 below make up the strip's height
        // of 20.
        painter.drawRoundedRect(QRectF(width() / 2.0 - 20, 8, 40, 4), 2, 2);
    }

private:
    ScreenTheme m_theme;
};

QWidget *sheetDivider(const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    // A plain child widget paints no background of its own; with this set it fills itself with the
    // palette's Window colour, which is the whole line. Its height is the 1 that sizeHint adds
    // between head and body.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, T(theme).slate200());
    line->setPalette(palette);
    return line;
}

} // namespace

// The starting role is read from m_existing, not from the parameter, which has been moved from by
// then; m_existing must therefore be initialised before m_role. When inviting, no role is picked
// at first.
InviteMemberSheet::InviteMemberSheet(tk::Ref ref, std::optional<Member> existing, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_existing(std::move(existing))
    , m_theme(std::move(theme))
    , m_role(m_existing ? std::optional<QString>(m_existing->role) : std::nullopt)
    , m_content(new QWidget)
{
    setObjectName(QStringLiteral("inviteMemberSheet"));
    setAttribute(Qt::WA_TranslucentBackground);
    const T t(m_theme);
    const bool edit = isEdit();

    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addStretch(1);
    outer->addWidget(m_content, 0);
    outer->addStretch(1);
    m_content->setObjectName(QStringLiteral("inviteSheetContent"));
    m_content->setMaximumWidth(kSheetContentWidth);
    m_content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new DragHandle(m_theme));

    m_head = new QWidget;
    auto *headRow = new QHBoxLayout(m_head);
    headRow->setContentsMargins(20, 6, 14, 14);
    headRow->setSpacing(12);
    headRow->addWidget(new SheetBadge(edit, m_theme));
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(sheetText(edit ? QStringLiteral("Edit Role") : QStringLiteral("Invite Member"), 17, QFont::Bold, t.ink(), "sheetTitle"));
    titles->addWidget(sheetText(edit ? QStringLiteral("Change the role for ") + m_existing->name
                                     : QStringLiteral("Send a role-specific invitation"),
                                13, QFont::Normal, t.slate500(), "sheetSubtitle"));
    headRow->addLayout(titles, 1);
    headRow->addWidget(iconBtn(QStringLiteral("sheetClose"), directoryIcons::kClose, QStringLiteral("Close"), [this] { close(); },
                               m_theme),
                       0, Qt::AlignTop);
    column->addWidget(m_head);
    column->addWidget(sheetDivider(m_theme));

    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("inviteSheetBody"));
    auto *bodyColumn = new QVBoxLayout(m_body);
    bodyColumn->setContentsMargins(20, 18, 20, 24);
    bodyColumn->setSpacing(8);
    // m_email is created only in the inviting branch and m_existing has a value only in the
    // editing one, so code shared by both modes has to test before using either.
    if (edit) {
        bodyColumn->addWidget(new MemberIdentityCard(*m_existing, m_theme));
    } else {
        bodyColumn->addWidget(sheetText(QStringLiteral("Email address"), 13, QFont::DemiBold, t.ink3(), "emailLabel"));
        m_email = new SheetTextField(QStringLiteral("colleague@yourcompany.com"), directoryIcons::kAt, m_theme);
        m_email->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
        // m_action is created further down, but the lambda reads it only when Return is pressed.
        // Going through click() keeps one path for key and pointer, and click() does nothing while
        // the button is disabled during a request.
        connect(m_email->input(), &QLineEdit::returnPressed, this, [this] { m_action->click(); });
        bodyColumn->addWidget(m_email);
    }
    bodyColumn->addSpacing(10);
    bodyColumn->addWidget(sheetText(QStringLiteral("Role"), 13, QFont::DemiBold, t.ink3(), "roleLabel"));
    // The grid reports a pick and this callback stores it, hands it back as the selection and
    // redraws the button, whose accent follows the role when editing. It does not test m_busy, so
    // m_role can change while a request runs.
    m_picker = new RolePickerGrid(m_role, [this](std::optional<QString> role) {
        m_role = std::move(role);
        m_picker->setSelected(m_role);
        renderAction();
    }, m_theme);
    bodyColumn->addWidget(m_picker);
    bodyColumn->addSpacing(14);
    m_action = new RoleButton(QStringLiteral("sheetAction"), {}, ButtonRole::primary, m_theme);
    m_action->setButtonSize(ButtonSize::large);
    m_action->setFullWidth(true);
    keepToastsClear(m_action);
    m_action->setDisabledLook(DisabledLook::solid);
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        if (m_busy)
            return;
        tk::launch(this, isEdit() ? saveRole() : sendInvite());
    });
    bodyColumn->addWidget(m_action);
    bodyColumn->addStretch(1);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("inviteSheetScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The selectors cover the scroll area, its viewport and the body inside, so that the
    // background drawn in this sheet's paintEvent shows through all three.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    keepSlimScrollBar(scroll, m_theme);
    scroll->setWidget(m_body);
    column->addWidget(scroll, 1);
    // Called last because it needs m_action, which has neither label nor icon until this runs.
    renderAction();
    if (m_email)
        setFocusProxy(m_email->input());
}

InviteMemberSheet *InviteMemberSheet::show(QWidget *context, tk::Ref ref, std::optional<Member> existing, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    // Tested before the sheet is built, so nothing has to be deleted when there is no navigator;
    // the caller gets null and must expect it.
    if (!navigator)
        return nullptr;
    auto *sheet = new InviteMemberSheet(std::move(ref), std::move(existing), std::move(theme));
    (void)navigator->showBottomSheet(sheet, {.name = QStringLiteral("inviteMemberSheet")});
    // Editing has no text field, so there the focus is left as it is.
    if (sheet->m_email)
        sheet->m_email->input()->setFocus(Qt::OtherFocusReason);
    return sheet;
}

// Asks for the height of the contents but stays 24 short of the parent's height. With a head of 60
// and a body of 500 it wants 20 + 60 + 1 + 500 = 581: a parent 844 high grants that, one 500 high
// limits it to 476 and the body scrolls.
QSize InviteMemberSheet::sizeHint() const
{
    const int over = parentWidget() ? parentWidget()->height() : 844;
    const int width = parentWidget() ? std::min(parentWidget()->width(), kSheetContentWidth) : kSheetContentWidth;
    const QLayout *body = m_body->layout();
    // Where the body's height depends on its width, it is measured at the width the sheet can
    // really get, at most 560; the plain size hint could miss lines that wrap in a narrow parent.
    const int bodyHeight = body->hasHeightForWidth() ? body->totalHeightForWidth(width) : body->totalSizeHint().height();
    const int wanted = kDragHandleHeight + m_head->sizeHint().height() + 1 + bodyHeight;
    return {kSheetContentWidth, std::min(over - 24, wanted)};
}

void InviteMemberSheet::renderAction()
{
    const bool edit = isEdit();
    if (m_busy) {
        m_action->setLabel(edit ? QStringLiteral("Saving\u2026") : QStringLiteral("Sending\u2026"));
        m_action->setKitIcon(std::nullopt);
    } else {
        m_action->setLabel(edit ? QStringLiteral("Save Role") : QStringLiteral("Send Invitation"));
        m_action->setKitIcon(edit ? KitIcon(FormIcon::Check) : KitIcon(AppIcon::Envelope));
    }
    // Looked up only when editing. A role value that roleByValue does not find, or none at all,
    // falls back to purple, while inviting stays blue whatever role is picked.
    const Role *role = edit ? roleByValue(m_role) : nullptr;
    m_action->setAccent(!edit ? T::kBlue : (role ? role->colour : T::kPurple));
    m_action->setEnabled(!m_busy);
}

void InviteMemberSheet::setBusy(bool busy)
{
    m_busy = busy;
    renderAction();
}

// Pops the sheet only while it is the top route, so a late close after an answer does not take
// away something opened above it.
void InviteMemberSheet::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

QCoro::Task<> InviteMemberSheet::sendInvite()
{
    // Captures the ref by value and starts the lookup only when called, so an address or role that
    // is refused costs no request.
    std::function<QCoro::Task<Organization>()> organization = [ref = m_ref] {
        return ref.notifier(organizationNotifierProvider).getCurrentOrganization();
    };
    std::function<void(bool)> busy = [this](bool on) { setBusy(on); };
    auto sending = sendByInvitationRules(this, m_ref, m_email->input()->text(), m_role, std::move(organization), std::move(busy));
    const std::optional<QString> sent = co_await sending;
    // The sheet stays open with its text and role when nothing was sent, since the toast has
    // already said why.
    if (sent)
        close();
}

QCoro::Task<> InviteMemberSheet::saveRole()
{
    if (!m_role) {
        AppToast::error(QStringLiteral("Please select a role."));
        co_return;
    }
    // Copied because the picker can change m_role during the await; the request and the final
    // toast then name the same role.
    const QString role = *m_role;
    // An unchanged role closes the sheet at once, with no request and no toast.
    if (role == m_existing->role) {
        close();
        co_return;
    }
    setBusy(true);
    Haptics::lightImpact();
    auto updating = tk::guarded(this, m_ref.notifier(memberNotifierProvider).updateMemberRole(m_existing->id, role));
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) { AppToast::error(tk::describeError(error)); };
    const bool updated = co_await tk::guardedCall(std::move(updating), onFailure);
    // On failure onFailure has shown the error, so the sheet only becomes usable again and keeps
    // the picked role for another try.
    if (!updated) {
        setBusy(false);
        co_return;
    }
    setBusy(false);
    Haptics::mediumImpact();
    const Role *entry = roleByValue(role);
    close();
    // Uses only local values, so the toast does not depend on the sheet after close(). A role
    // without an entry is shown by its raw value.
    AppToast::success(QStringLiteral("Role updated to ") + (entry ? entry->label : role) + QLatin1Char('.'));
}

void InviteMemberSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = m_content->geometry();
    QPainterPath body;
    // The shape reaches 20 below the area and the clip cuts that part off, which leaves round
    // corners at the top and square ones at the bottom: for an area 500 high the lower curves lie
    // between 500 and 520. The strips beside the content are not painted.
    body.addRoundedRect(area.adjusted(0, 0, 0, kSheetRadius), kSheetRadius, kSheetRadius);
    painter.setClipRect(area);
    painter.fillPath(body, T(m_theme).white());
}

} // namespace oz::people
