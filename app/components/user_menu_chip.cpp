/*
 * Shows the signed-in user as a pill that opens a menu card in the navigator's overlay. show()
 * inserts a click-catching barrier and the card, then runs m_animation forwards; close() runs the
 * same animation backwards, and its finished handler removes both. m_closing tells that handler
 * which way the animation went, and the animation's value serves both the card's opacity and the
 * chip's chevron. In the card, "Sign out" first swaps itself for a confirmation row, and
 * confirming launches a coroutine that awaits the callback handed in by the chip.
 */
#include "components/user_menu_chip.h"

#include "components/menu_entry.h"

#include "components/app_icon.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "core/models/username_essentials.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/overlay.h>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {
namespace {

namespace m = colours::userMenu;

// Swallows a click anywhere beside the card and closes it.
class ClickCatcher final : public QWidget
{
public:
    explicit ClickCatcher(std::function<void()> close) : m_close(std::move(close))
    {
        setObjectName(QStringLiteral("userMenuBarrier"));
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        event->accept();
        m_close();
    }

private:
    std::function<void()> m_close;
};

// One entry of the card: icon, label, an optional key badge; red when it signs out.
class MenuItem final : public MenuEntry
{
public:
    MenuItem(AppIcon icon, QString label, bool danger, QString key, std::function<void()> tap, ScreenTheme theme)
        : MenuEntry(std::move(tap), 36)
        , m_icon(icon)
        , m_label(std::move(label))
        , m_danger(danger)
        , m_key(std::move(key))
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("userMenuItem"));
        setAccessibleName(m_label);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool lit = isLit();
        const bool busy = isBusy();
        QColor ink = m_theme.pick(m::kTextSecondary);
        // At rest a danger entry has the same ink as the others; red ink and surface appear only
        // while it is lit or busy.
        if (m_danger && (lit || busy)) {
            ink = QColor::fromRgba(m::kDanger);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme.pick(m::kDangerSurface));
            painter.drawRoundedRect(QRectF(rect()).adjusted(6, 0, -6, 0), 8, 8);
        } else if (lit) {
            ink = m_theme.pick(m::kTextPrimary);
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme.pick(m::kHover));
            painter.drawRoundedRect(QRectF(rect()).adjusted(6, 0, -6, 0), 8, 8);
        }
        if (busy)
            ink = faded(ink, 0.6);
        paintAppIcon(painter, m_icon, QRectF(16, (height() - 15) / 2.0, 15, 15), ink);
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(ink);
        // The text starts after the icon (16 + 15, then 11 of gap) and ends 48 from the right
        // edge, 12 short of the key badge, which takes 20 plus a 16 margin. The room is kept even
        // when there is no key.
        painter.drawText(QRect(42, 0, width() - 90, height()), Qt::AlignVCenter | Qt::AlignLeft, m_label);
        if (!m_key.isEmpty() && !busy) {
            const QRectF badge(width() - 16 - 20, (height() - 20) / 2.0, 20, 20);
            painter.setPen(QPen(m_theme.pick(m::kBorder), 1));
            painter.setBrush(m_theme.pick(m::kSurfaceSubtle));
            painter.drawRoundedRect(badge, 4, 4);
            QFont mono = AppFonts::ui(11, 600);
            mono.setStyleHint(QFont::Monospace);
            mono.setFamily(QStringLiteral("monospace"));
            painter.setFont(mono);
            painter.setPen(m_theme.pick(m::kTextSecondary));
            painter.drawText(badge, Qt::AlignCenter, m_key);
        }
    }

private:
    AppIcon m_icon;
    QString m_label;
    bool m_danger;
    QString m_key;
    ScreenTheme m_theme;
};

// The text is plain, so markup characters in a name or email show as typed. The colour is written
// into the style sheet once; show() builds a new card for each opening, which picks the colours
// again.
QLabel *label(const QString &objectName, const QString &text, const QFont &font, const QColor &colour)
{
    auto *shown = new QLabel(text);
    shown->setObjectName(objectName);
    shown->setTextFormat(Qt::PlainText);
    shown->setFont(font);
    shown->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(cssColour(colour)));
    return shown;
}

// The confirmation's two buttons, in the menu's own palette and small type.
RoleButton *smallButton(const QString &objectName, const QString &text, bool danger, const ScreenTheme &theme)
{
    auto *button = new RoleButton(objectName, text, danger ? ButtonRole::destructive : ButtonRole::outlined, theme);
    button->setButtonSize(ButtonSize::small);
    button->setLabelFont(AppFonts::ui(11.5, 600));
    button->setFixedHeight(28); // the menu's compact row
    button->setFullWidth(true);
    button->setColours(danger ? ButtonColours{.fill = {m::kDangerAction, m::kDangerAction},
                                              .ink = {colours::kOnPrimary, colours::kOnPrimary},
                                              .hoverFill = {{m::kDanger, m::kDanger}},
                                              .frame = {{m::kDangerActionFrame, m::kDangerActionFrame}}}
                              : ButtonColours{.fill = m::kSurfaceElevated, .ink = m::kTextSecondary, .hoverFill = m::kHover,
                                              .frame = m::kBorder});
    return button;
}

// Nine points high with the line at y = 4, so 4 points stay free on either side. The line is
// placed by hand to the card's fixed width, since the holder has no layout.
QWidget *divider(const ScreenTheme &theme)
{
    auto *rule = new QWidget;
    rule->setFixedHeight(9);
    auto *line = new QWidget(rule);
    line->setGeometry(0, 4, UserMenuCard::kWidth, 1);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(cssColour(theme.pick(m::kDivider))));
    return rule;
}

} // namespace

// Cuts the initials to what the avatar has room for: the chip asks for one letter, the card for
// two. A name without initials gives "A".
QString avatarLetters(const QString &name, int letters)
{
    const QString initials = UsernameEssentials::initials(name);
    return initials.isEmpty() ? QStringLiteral("A") : initials.left(letters);
}

UserMenuChip::UserMenuChip(User user, SignOut signOut, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_signOut(std::move(signOut))
    , m_theme(std::move(theme))
    , m_user(std::move(user))
    , m_animation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("userMenuChip"));
    setAccessibleName(m_user.nameShort());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(34);
    m_animation->setDuration(kAnimationMs);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        if (m_card)
            if (auto *fade = qobject_cast<QGraphicsOpacityEffect *>(m_card->graphicsEffect()))
                fade->setOpacity(value.toDouble());
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // A fully open card needs no opacity effect, which would have it drawn through an
        // off-screen image on each repaint; close() puts a new one on.
        if (m_card && !m_closing)
            m_card->setGraphicsEffect(nullptr);
        if (m_closing) {
            m_closing = false;
            removeOverlay();
            update();
        }
    });
}

// Card and barrier are children of the overlay, not of the chip, so Qt's parent ownership would
// leave them behind.
UserMenuChip::~UserMenuChip()
{
    removeOverlay();
}

// The name sets the chip's width, hence updateGeometry(). A card that is already open keeps the
// copy of the user it was built with.
void UserMenuChip::setUser(User user)
{
    m_user = std::move(user);
    setAccessibleName(m_user.nameShort());
    updateGeometry();
    update();
}

QSize UserMenuChip::sizeHint() const
{
    // The fixed parts add up to 68, and paintEvent() takes 37 to the left of the name and 28 to
    // its right. A name 100 wide gives a chip of 168 and a text room of 103.
    return {QFontMetrics(AppFonts::ui(12.5, 600)).horizontalAdvance(m_user.nameShort()) + 6 + 24 + 8 + 8 + 12 + 10, 34};
}

void UserMenuChip::toggle()
{
    if (isOpen())
        close();
    else
        show();
}

// Does nothing when the chip is in no navigator or the menu is already open, so it can be called
// repeatedly, as the key handler does.
void UserMenuChip::show()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator || isOpen())
        return;
    auto *barrier = new ClickCatcher([this] { close(); });
    auto *card = new UserMenuCard(m_user, [this] { close(); }, m_signOut, m_theme);
    m_barrier = barrier;
    m_card = card;
    // The barrier goes in before the card, so the card lies above it and gets its own clicks.
    navigator->overlay()->insert(barrier, tk::placement::fill());
    // The overlay holds the placement function, which can outlive the chip; the QPointer then
    // reads null and the card gets an empty rectangle, as it does while the chip is hidden.
    const QPointer<UserMenuChip> anchor(this);
    navigator->overlay()->insert(card, [anchor](const QWidget &overlay, const QWidget &entry) {
        if (!anchor || !anchor->isVisible())
            return QRect();
        // The card's top-right corner 6 points below the chip's bottom-right.
        const QPoint corner = overlay.mapFromGlobal(anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() + 6)));
        const QSize size = entry.sizeHint();
        return QRect(QPoint(corner.x() - size.width(), corner.y()), size);
    });
    auto *fade = new QGraphicsOpacityEffect(card);
    // Starts invisible, so the card does not flash at full opacity before the first animation
    // step.
    fade->setOpacity(0);
    card->setGraphicsEffect(fade);
    m_closing = false;
    // close() leaves the direction at Backward, so it is set again for each opening.
    m_animation->setDirection(QAbstractAnimation::Forward);
    m_animation->start();
    card->setFocus();
    update();
}

void UserMenuChip::close()
{
    if (!isOpen())
        return;
    m_closing = true;
    // The finished handler took the effect off a fully open card, and the fade needs one. During a
    // half-done opening the first effect is still there and is kept.
    if (m_card && !m_card->graphicsEffect()) {
        auto *fade = new QGraphicsOpacityEffect(m_card);
        m_card->setGraphicsEffect(fade);
    }
    // Turning a running animation round continues from its present value: closed at 0.4, the card
    // fades from 0.4 and not from 1. A stopped one starts backwards from the end value.
    m_animation->setDirection(QAbstractAnimation::Backward);
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

// Can be called with nothing open or twice in a row, as after a finished close and then the
// destructor: entries that are gone are skipped and both pointers end up null.
void UserMenuChip::removeOverlay()
{
    for (QWidget *entry : {static_cast<QWidget *>(m_card.data()), m_barrier.data()}) {
        if (!entry)
            continue;
        if (auto *overlay = dynamic_cast<tk::Overlay *>(entry->parentWidget()))
            overlay->remove(entry);
        else
            delete entry;
    }
    m_card = nullptr;
    m_barrier = nullptr;
}

void UserMenuChip::mouseReleaseEvent(QMouseEvent *event)
{
    // The release has to fall inside the chip, so dragging off it before letting go cancels the
    // click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        toggle();
}

void UserMenuChip::keyPressEvent(QKeyEvent *event)
{
    // Keys open the menu but do not close it, since show() ignores an open one. Other keys go to
    // QWidget, which passes them on to the parent.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space || event->key() == Qt::Key_Down)
        show();
    else
        QWidget::keyPressEvent(event);
}

void UserMenuChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme.pick(m::kBorder), 1));
    painter.setBrush(isOpen() || hasFocus() ? m_theme.pick(m::kHover) : m_theme.pick(m::kSurfaceElevated));
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const QColor amber = QColor::fromRgba(m::kAmber);
    const QRectF avatar(5, (height() - 24) / 2.0, 24, 24);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(amber, 0.15));
    painter.drawEllipse(avatar);
    painter.setFont(AppFonts::ui(10, 700));
    painter.setPen(amber);
    painter.drawText(avatar, Qt::AlignCenter, avatarLetters(m_user.name, 1));
    painter.setFont(AppFonts::ui(12.5, 600));
    painter.setPen(m_theme.pick(m::kTextPrimary));
    const int textLeft = 5 + 24 + 8;
    painter.drawText(QRect(textLeft, 0, width() - textLeft - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, m_user.nameShort());
    painter.save();
    painter.translate(width() - 18, height() / 2.0);
    // Half a turn over the animation: at value 0.5 the chevron stands at 90 degrees. While the
    // menu does not count as open, the factor 0 keeps it pointing down.
    painter.rotate(180 * m_animation->currentValue().toDouble() * (isOpen() ? 1 : 0));
    paintAppIcon(painter, AppIcon::ChevronDown, QRectF(-7, -7, 14, 14), m_theme.pick(m::kTextMuted));
    painter.restore();
}

// Stacks header, status line, entries and sign-out area in one column. The sign-out entry and the
// confirmation row are both created here, and setConfirming() shows one of them at a time.
UserMenuCard::UserMenuCard(User user, std::function<void()> close, UserMenuChip::SignOut signOut, ScreenTheme theme, QWidget *parent)
    : MenuPanel(std::move(close), parent)
    , m_user(std::move(user))
    , m_signOut(std::move(signOut))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("userMenuCard"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedWidth(kWidth);
    const QColor amber = QColor::fromRgba(m::kAmber);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 6);
    column->setSpacing(0);

    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("userMenuHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The 16-point top corners match those in paintEvent(), so the header's fill does not cover
    // the card's rounded corners.
    header->setStyleSheet(QStringLiteral("#userMenuHeader { background: %1; border-top-left-radius: 16px; border-top-right-radius: 16px;"
                                         " border-bottom: 1px solid %2; }")
                              .arg(cssColour(m_theme.pick(m::kSurfaceSubtle)), cssColour(m_theme.pick(m::kDivider))));
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(14, 14, 14, 14);
    headerRow->setSpacing(10);
    QLabel *avatar = label(QStringLiteral("cardAvatar"), avatarLetters(m_user.name, 2), AppFonts::ui(14, 800), amber);
    avatar->setFixedSize(40, 40);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setStyleSheet(QStringLiteral("color: %1; background: %2; border: 1px solid %3; border-radius: 20px;")
                              .arg(cssColour(amber), cssColour(faded(amber, 0.15)), cssColour(faded(amber, 0.3))));
    auto *who = new QVBoxLayout;
    who->setSpacing(2);
    who->addWidget(label(QStringLiteral("cardName"), m_user.name, AppFonts::ui(13, 700), m_theme.pick(m::kTextPrimary)));
    who->addWidget(label(QStringLiteral("cardEmail"), m_user.email, AppFonts::ui(11, 400), m_theme.pick(m::kTextMuted)));
    headerRow->addWidget(avatar);
    headerRow->addLayout(who, 1);
    column->addWidget(header);

    auto *status = new QHBoxLayout;
    status->setContentsMargins(14, 10, 14, 6);
    auto *badge = new QWidget;
    badge->setObjectName(QStringLiteral("roleBadgeBox"));
    badge->setAttribute(Qt::WA_StyledBackground);
    // The markers are numbered: amber, the first argument, fills %1 and so the border, though %2
    // comes first in the text.
    badge->setStyleSheet(QStringLiteral("#roleBadgeBox { background: %2; border: 1px solid %1; border-radius: 9px; }")
                             .arg(cssColour(amber), cssColour(m_theme.pick(m::kBadgeSurface))));
    auto *badgeRow = new QHBoxLayout(badge);
    badgeRow->setContentsMargins(8, 2, 8, 2);
    badgeRow->setSpacing(4);
    badgeRow->addWidget(label(QStringLiteral("roleDot"), QStringLiteral("●"), AppFonts::ui(8, 700), amber));
    QLabel *role = label(QStringLiteral("roleBadge"), m_user.role.toUpper(), AppFonts::ui(10, 700), amber);
    QFont spaced = role->font();
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    role->setFont(spaced);
    badgeRow->addWidget(role);
    status->addWidget(badge);
    status->addStretch();
    status->addWidget(label(QStringLiteral("online"), QStringLiteral("● Online"), AppFonts::ui(11, 600), QColor::fromRgba(m::kOnline)));
    column->addLayout(status);
    column->addWidget(divider(m_theme));
    const auto closeOnly = [this] { closeMenu(); };
    column->addWidget(new MenuItem(AppIcon::Person, QStringLiteral("Profile"), false, {}, closeOnly, m_theme));
    column->addWidget(new MenuItem(AppIcon::Settings, QStringLiteral("Settings"), false, {}, closeOnly, m_theme));
    column->addWidget(new MenuItem(AppIcon::Keyboard, QStringLiteral("Keyboard shortcuts"), false, QStringLiteral("?"), closeOnly, m_theme));
    column->addWidget(divider(m_theme));

    m_signOutItem = new MenuItem(AppIcon::SignOut, QStringLiteral("Sign out"), true, {}, [this] { setConfirming(true); }, m_theme);
    column->addWidget(m_signOutItem);

    m_confirmRow = new QWidget;
    m_confirmRow->setObjectName(QStringLiteral("logoutConfirmRow"));
    m_confirmRow->setAttribute(Qt::WA_StyledBackground);
    const QColor red = QColor::fromRgba(m::kDanger);
    m_confirmRow->setStyleSheet(QStringLiteral("#logoutConfirmRow { background: %1; border: 1px solid %2; border-radius: 8px; }")
                                    .arg(cssColour(m_theme.pick(m::kDangerSurface)), cssColour(faded(red, 0.2))));
    auto *confirm = new QVBoxLayout(m_confirmRow);
    confirm->setContentsMargins(10, 10, 10, 10);
    confirm->setSpacing(6);
    confirm->addWidget(label(QStringLiteral("confirmTitle"), QStringLiteral("Sign out?"), AppFonts::ui(12.5, 700), red));
    QLabel *note = label(QStringLiteral("confirmNote"), QStringLiteral("You'll need to sign in again to access your workspace."),
                         AppFonts::ui(11, 400), m_theme.pick(m::kTextSecondary));
    note->setWordWrap(true);
    confirm->addWidget(note);
    auto *buttons = new QHBoxLayout;
    RoleButton *cancel = smallButton(QStringLiteral("cancelSignOut"), QStringLiteral("Cancel"), false, m_theme);
    RoleButton *yes = smallButton(QStringLiteral("confirmSignOut"), QStringLiteral("Yes, sign out"), true, m_theme);
    connect(cancel, &QAbstractButton::clicked, this, [this] { setConfirming(false); });
    // this-> is needed, because the constructor's parameter signOut hides the method of the same
    // name.
    connect(yes, &QAbstractButton::clicked, this, [this] { tk::launch(this, this->signOut()); });
    buttons->addWidget(cancel, 1);
    buttons->addWidget(yes, 1);
    confirm->addLayout(buttons);
    auto *confirmHolder = new QWidget;
    auto *holder = new QVBoxLayout(confirmHolder);
    holder->setContentsMargins(6, 0, 6, 0);
    holder->addWidget(m_confirmRow);
    column->addWidget(confirmHolder);
    // The holder gives the row its 6-point side inset; from here on m_confirmRow means the holder,
    // so hiding it takes the inset away too.
    m_confirmRow = confirmHolder;
    m_confirmRow->hide();
}

QSize UserMenuCard::sizeHint() const
{
    // A hidden widget takes no room in the layout, so the height changes as setConfirming() swaps
    // the entry and the row.
    return {kWidth, layout()->sizeHint().height()};
}

void UserMenuCard::setConfirming(bool confirming)
{
    m_confirming = confirming;
    m_signOutItem->setVisible(!confirming);
    m_confirmRow->setVisible(confirming);
    adjustSize(); // the overlay places the resized card again
    // Cancel gets the focus, so a key held or pressed again does not confirm. The lookup uses the
    // object name given in the constructor; the two have to match.
    if (confirming)
        m_confirmRow->findChild<RoleButton *>(QStringLiteral("cancelSignOut"))->setFocus();
    else
        m_signOutItem->setFocus();
}

// Runs as a coroutine: the entry is busy from before the callback starts until the awaited work is
// done.
QCoro::Task<> UserMenuCard::signOut()
{
    m_signingOut = true;
    static_cast<MenuEntry *>(m_signOutItem)->setBusy(true);
    auto running = m_signOut();
    co_await tk::guarded(this, std::move(running));
    m_signingOut = false;
    static_cast<MenuEntry *>(m_signOutItem)->setBusy(false);
}

void UserMenuCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme.pick(m::kBorder), 1));
    painter.setBrush(m_theme.pick(m::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

} // namespace oz
