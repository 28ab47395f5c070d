/*
 * Builds the invitation card once in its constructor; later calls only change the selected role
 * and the state of the send button. Enter in the e-mail field clicks that button, and the click
 * runs onSend, so both ways of sending share one path. The callback gets neither the address nor
 * the role: its owner reads the text through emailInput() and learns the role from onRoleChange. A
 * role picked elsewhere comes back in through setSelectedRole().
 */
#include "screens/people/compose_card.h"

#include "components/app_icon.h"
#include "components/focus_rings.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"
#include "screens/people/role_chip_strip.h"
#include "screens/people/sheet_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>

namespace oz::people {
namespace {

constexpr int kComposeBadge = 34;
constexpr int kComposeInset = 18;

// The label has no parent yet; the layout it is added to gives it one. The colour is used as
// passed, without toning it for a theme.
QLabel *composeText(const QString &text, int pixelSize, QFont::Weight weight, QRgb colour, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(colour));
    label->setPalette(palette);
    return label;
}

class ComposeBadge final : public QWidget
{
public:
    ComposeBadge() { setFixedSize(kComposeBadge, kComposeBadge); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(T::kBlue50));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        // Taking 8 off each side of the 34 square leaves the envelope 18 by 18.
        paintAppIcon(painter, AppIcon::Envelope, QRectF(rect()).adjusted(8, 8, -8, -8), QColor::fromRgba(T::kBlue));
    }
};

constexpr int kSendHeight = 50;
constexpr int kSendIcon = 18;
constexpr int kSendSpinner = 16;
constexpr int kSendGap = 10;
const QString kSendLabel = QStringLiteral("Send Invitation");
const QString kSendingLabel = QStringLiteral("Sending\u2026");

// Role and size are ignored, so changing either on the button leaves these measures as they are.
ButtonMetrics sendMetrics(ButtonRole, ButtonSize)
{
    QFont label;
    label.setPixelSize(15);
    label.setWeight(QFont::DemiBold);
    return {kSendHeight, 12, 0, kSendIcon, kSendGap, label};
}

// White on the directory's blue, darker under the pointer and pressed; grey while sending.
ButtonLook sendLook(ButtonRole, ButtonStyle::State state)
{
    const QColor blue = QColor::fromRgba(T::kBlue);
    ButtonLook look;
    // The order of the tests matters: busy comes first, so a button that is sending stays grey
    // under the pointer, and pressed comes before hovered, since a button held down by the mouse
    // is usually under the pointer too.
    look.fill = state.busy ? QColor::fromRgba(T::kSlate200) : state.pressed ? blue.darker(115) : state.hovered ? blue.darker(107) : blue;
    look.ink = QColor::fromRgba(T::kWhite);
    look.iconInk = look.ink;
    return look;
}

// The button is given the address of this style, so the style has to outlive it; the static local
// is built on first use and then shared.
const ButtonStyle &sendStyle()
{
    static const ButtonStyle style{
        .metrics = &sendMetrics,
        .look = &sendLook,
        .focusRing = &focusRingOnFill,
        .spinnerSide = kSendSpinner,
        .spinnerStroke = 2,
        .motion = std::chrono::milliseconds(0),
    };
    return style;
}

RoleButton *sendInviteButton()
{
    auto *button = new RoleButton(QStringLiteral("sendInvitation"), kSendLabel, ButtonRole::primary, ScreenTheme{});
    button->setStyle(&sendStyle());
    button->setKitIcon(LineDrawing{directoryIcons::kSend});
    button->setFullWidth(true);
    button->setFixedHeight(kSendHeight);
    return button;
}

} // namespace

// The picker starts without a role and takes over onRoleChange, so the card itself keeps no copy
// of the selection or of that callback.
ComposeCard::ComposeCard(std::function<void(std::optional<QString>)> onRoleChange, std::function<void()> onSend, QWidget *parent)
    : QWidget(parent)
    , m_email(new SheetTextField(QStringLiteral("colleague@yourcompany.com"), directoryIcons::kAt, ScreenTheme{}))
    , m_picker(new RolePicker(std::nullopt, std::move(onRoleChange)))
    , m_send(sendInviteButton())
{
    setObjectName(QStringLiteral("composeCard"));
    auto *column = new QVBoxLayout(this);
    // The sides have no margin here, so that the divider and the role strip can reach the card's
    // edges; the other rows each bring their own 18.
    column->setContentsMargins(0, kComposeInset, 0, kComposeInset);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(kComposeInset, 0, kComposeInset, space::k14);
    head->setSpacing(space::k12);
    head->addWidget(new ComposeBadge);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(composeText(QStringLiteral("Invite by Email"), 15, QFont::Bold, T::kInk, "composeTitle"));
    titles->addWidget(composeText(QStringLiteral("They'll receive a link to join your workspace"), 12, QFont::Normal, T::kSlate500,
                                  "composeSubtitle"));
    head->addLayout(titles, 1);
    column->addLayout(head);

    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    // A plain widget does not paint its palette's Window colour unless it fills its background, so
    // without this the divider would not show.
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(T::kSlate100));
    divider->setPalette(palette);
    column->addWidget(divider);
    column->addSpacing(space::k16);

    const QMargins inset(kComposeInset, 0, kComposeInset, 0);
    auto *emailLabel = composeText(QStringLiteral("Email address"), 13, QFont::DemiBold, T::kInk3, "emailLabel");
    emailLabel->setContentsMargins(inset);
    column->addWidget(emailLabel);
    column->addSpacing(space::k8);
    auto *emailRow = new QVBoxLayout;
    emailRow->setContentsMargins(inset);
    m_email->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    // Enter goes through the button instead of calling onSend directly, so a disabled button stops
    // it as well.
    connect(m_email->input(), &QLineEdit::returnPressed, m_send, &QAbstractButton::click);
    emailRow->addWidget(m_email);
    column->addLayout(emailRow);
    column->addSpacing(space::k16);
    auto *roleLabel = composeText(QStringLiteral("Role"), 13, QFont::DemiBold, T::kInk3, "roleLabel");
    roleLabel->setContentsMargins(inset);
    column->addWidget(roleLabel);
    // The strip runs to the card's edges: its own 18-point ends line the chips up with the field.
    column->addWidget(m_picker);
    column->addSpacing(space::k8);
    auto *sendRow = new QVBoxLayout;
    sendRow->setContentsMargins(inset);
    sendRow->addWidget(m_send);
    column->addLayout(sendRow);
    // onSend must hold a function: calling an empty one throws std::bad_function_call.
    connect(m_send, &QAbstractButton::clicked, this, [onSend = std::move(onSend)] { onSend(); });
}

// Passing nullopt puts the picker back to having no role, as it was when built.
void ComposeCard::setSelectedRole(std::optional<QString> role)
{
    m_picker->setSelected(std::move(role));
}

// The label and the busy flag change together; the flag is what makes sendLook() choose the grey
// fill.
void ComposeCard::setSending(bool sending)
{
    m_send->setLabel(sending ? kSendingLabel : kSendLabel);
    m_send->setBusy(sending);
}

QLineEdit *ComposeCard::emailInput() const
{
    return m_email->input();
}

void ComposeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole outline inside
    // the widget; on the bare rectangle its outer half would be cut off.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The shadow goes first, so that the white card covers the part of it that lies beneath.
    paintSoftShadow(painter, card, 16, T::shadowSm());
    painter.setPen(QPen(QColor::fromRgba(T::kSlate200), 1));
    painter.setBrush(QColor::fromRgba(T::kWhite));
    painter.drawRoundedRect(card, 16, 16);
}

} // namespace oz::people
