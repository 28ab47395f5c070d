#include "screens/people/compose_card.h"

#include "components/app_icon.h"
#include "components/progress_ring.h"
#include "screens/people/directory_icons.h"
#include "screens/people/people_tokens.h"
#include "screens/people/role_chip_strip.h"
#include "screens/people/sheet_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kComposeBadge = 34;
constexpr int kComposeInset = 18;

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
        paintAppIcon(painter, AppIcon::Envelope, QRectF(rect()).adjusted(8, 8, -8, -8), QColor::fromRgba(T::kBlue));
    }
};

} // namespace

SendInviteButton::SendInviteButton(QWidget *parent)
    : QAbstractButton(parent), m_ring(new ProgressRing(T::kWhite, 2, 16, ScreenTheme{}, this))
{
    setObjectName(QStringLiteral("sendInvitation"));
    setText(QStringLiteral("Send Invitation"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ring->hide();
}

void SendInviteButton::setSending(bool sending)
{
    m_sending = sending;
    setText(sending ? QStringLiteral("Sending\u2026") : QStringLiteral("Send Invitation"));
    setEnabled(!sending);
    m_ring->setVisible(sending);
    resizeEvent(nullptr);
    update();
}

void SendInviteButton::resizeEvent(QResizeEvent *)
{
    QFont label = font();
    label.setPixelSize(15);
    label.setWeight(QFont::DemiBold);
    const int textWidth = QFontMetrics(label).horizontalAdvance(text());
    m_ring->setGeometry((width() - textWidth) / 2 - 10 - 16, (height() - 16) / 2, 16, 16);
}

void SendInviteButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue = QColor::fromRgba(T::kBlue);
    QColor fill = m_sending ? QColor::fromRgba(T::kSlate200) : (isDown() ? blue.darker(115) : underMouse() ? blue.darker(107) : blue);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), 12, 12);
    if (hasFocus()) {
        painter.setPen(QPen(QColor::fromRgba(T::kWhite), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 9, 9);
    }
    QFont label = font();
    label.setPixelSize(15);
    label.setWeight(QFont::DemiBold);
    painter.setFont(label);
    const int textWidth = QFontMetrics(label).horizontalAdvance(text());
    if (!m_sending) {
        const QRectF icon((width() - textWidth) / 2.0 - 10 - 18, (height() - 18) / 2.0, 18, 18);
        paintLineDrawing(painter, directoryIcons::kSend, icon, QColor::fromRgba(T::kWhite));
    }
    painter.setPen(QColor::fromRgba(T::kWhite));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

ComposeCard::ComposeCard(std::function<void(std::optional<QString>)> onRoleChange, std::function<void()> onSend, QWidget *parent)
    : QWidget(parent)
    , m_email(new SheetTextField(QStringLiteral("colleague@yourcompany.com"), directoryIcons::kAt, ScreenTheme{}))
    , m_picker(new RolePicker(std::nullopt, std::move(onRoleChange)))
    , m_send(new SendInviteButton)
{
    setObjectName(QStringLiteral("composeCard"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kComposeInset, 0, kComposeInset);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(kComposeInset, 0, kComposeInset, 14);
    head->setSpacing(12);
    head->addWidget(new ComposeBadge);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(composeText(QStringLiteral("Invite by Email"), 15, QFont::Bold, T::kInk, "composeTitle"));
    titles->addWidget(composeText(QStringLiteral("They'll receive a link to join your workspace"), 12, QFont::Normal, T::kSlate500,
                                  "composeSubtitle"));
    head->addLayout(titles, 1);
    column->addLayout(head);

    auto *divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setAutoFillBackground(true);
    QPalette palette = divider->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(T::kSlate100));
    divider->setPalette(palette);
    column->addWidget(divider);
    column->addSpacing(16);

    const QMargins inset(kComposeInset, 0, kComposeInset, 0);
    auto *emailLabel = composeText(QStringLiteral("Email address"), 13, QFont::DemiBold, T::kInk3, "emailLabel");
    emailLabel->setContentsMargins(inset);
    column->addWidget(emailLabel);
    column->addSpacing(8);
    auto *emailRow = new QVBoxLayout;
    emailRow->setContentsMargins(inset);
    m_email->input()->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    connect(m_email->input(), &QLineEdit::returnPressed, m_send, &QAbstractButton::click);
    emailRow->addWidget(m_email);
    column->addLayout(emailRow);
    column->addSpacing(16);
    auto *roleLabel = composeText(QStringLiteral("Role"), 13, QFont::DemiBold, T::kInk3, "roleLabel");
    roleLabel->setContentsMargins(inset);
    column->addWidget(roleLabel);
    // The strip runs to the card's edges: its own 18-point ends line the chips up with the field.
    column->addWidget(m_picker);
    column->addSpacing(8);
    auto *sendRow = new QVBoxLayout;
    sendRow->setContentsMargins(inset);
    sendRow->addWidget(m_send);
    column->addLayout(sendRow);
    connect(m_send, &QAbstractButton::clicked, this, [onSend = std::move(onSend)] { onSend(); });
}

void ComposeCard::setSelectedRole(std::optional<QString> role)
{
    m_picker->setSelected(std::move(role));
}

void ComposeCard::setSending(bool sending)
{
    m_send->setSending(sending);
}

QLineEdit *ComposeCard::emailInput() const
{
    return m_email->input();
}

void ComposeCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    paintSoftShadow(painter, card, 16, T::shadowSm());
    painter.setPen(QPen(QColor::fromRgba(T::kSlate200), 1));
    painter.setBrush(QColor::fromRgba(T::kWhite));
    painter.drawRoundedRect(card, 16, 16);
}

} // namespace oz::people
