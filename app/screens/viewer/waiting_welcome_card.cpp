/*
 * Builds the welcome card once, with the title and the "Joined" pill still empty, and leaves the
 * rest to two independent updates. render() fills in the texts that depend on the user and the
 * organization and can be called again whenever they change. setPulse() goes only to the dot, so
 * the animation touches no text and no layout. The texts about the role being set up are fixed.
 */
#include "screens/viewer/waiting_welcome_card.h"

#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/pulsed_mark.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_pill.h"
#include "screens/viewer/waiting_texts.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace oz {
namespace {

constexpr qreal kDotSide = 9;
constexpr int kDotRoom = 30; // the dot and its widest glow

const QString kSettingUp = QStringLiteral("Your role is being set up");
const QString kSettingUpText = QStringLiteral(
    "An admin is reviewing your account and will assign a role shortly. You'll have full access once that's done.");

// The dot is painted in the middle of a larger square, since a widget cannot paint past its own
// edge and the glow needs the room.
class PulsingDot final : public PulsedMark
{
public:
    explicit PulsingDot(ScreenTheme theme) : PulsedMark(QStringLiteral("welcomePulseDot"), QSize(kDotRoom, kDotRoom)), m_theme(std::move(theme)) {}

protected:
    void paintMark(QPainter &painter) override
    {
        const QColor amber = m_theme(colours::kWarning);
        // Centred in 30 points, the 9-point dot spans 10.5 to 19.5 both ways.
        const QRectF dot(QRectF(rect()).center() - QPointF(kDotSide / 2, kDotSide / 2), QSizeF(kDotSide, kDotSide));
        // Brighter and with a wider glow as the pulse nears 1.
        paintSoftShadow(painter, dot, kDotSide / 2, {faded(amber, 0.2 + 0.3 * pulse()), {0, 0}, 6 + 4 * pulse(), 1});
        painter.setPen(Qt::NoPen);
        // The dot itself goes from half to full opacity with the pulse, while its glow rises from
        // 0.2 to 0.5, so the dot never vanishes.
        painter.setBrush(faded(amber, 0.5 + 0.5 * pulse()));
        painter.drawEllipse(dot);
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The children take their colours from m_theme, as the parameter has been moved from; m_theme must
// stay the first member declared. Until render() runs, the avatar has been given no letter.
WaitingWelcomeCard::WaitingWelcomeCard(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_avatar(new WaitingBadge(QStringLiteral("welcomeAvatar"),
                                {.side = 56, .fill = colours::kPrimaryTint, .ink = colours::kPrimary, .letterSize = 21}, m_theme))
    , m_title(plainLabel(QStringLiteral("welcomeTitle"), QString(), AppFonts::ui(18, 800), m_theme, colours::kInk))
    , m_joined(new WaitingPill(QStringLiteral("welcomeJoined"), QString(),
                               {.ink = colours::kSuccess, .fill = colours::kSuccessSoft, .mark = WaitingPill::Mark::check, .shrinks = true},
                               m_theme))
    , m_dot(new PulsingDot(m_theme))
{
    setObjectName(QStringLiteral("welcomeCard"));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_title->setMinimumWidth(0);
    QLabel *settingUp = plainLabel(QStringLiteral("welcomeSettingUp"), kSettingUp, AppFonts::ui(13.5, 700), m_theme, colours::kInk);
    settingUp->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *settingUpText =
        plainParagraph(QStringLiteral("welcomeSettingUpText"), kSettingUpText, AppFonts::ui(12.5, 400), m_theme, colours::kInkMuted);

    auto *card = new WaitingCard(QStringLiteral("welcomeGround"), WaitingCard::Ground::welcome, m_theme);
    using namespace tk::layout;
    // The dot's room reaches into the card's padding, so that the dot lines up with the avatar.
    const int dotInset = (kDotRoom - int(kDotSide)) / 2;
    // dotInset is (30 - 9) / 2, cut to 10: the unseen room on each side of the dot. It is taken
    // off the gaps above and beside the dot, so that the visible distances are the intended ones,
    // and added over the text, so that the heading starts level with the dot rather than with the
    // top of its room. If the dot's size or room changes, these follow.
    Column{Spacing{0},
           Row{Spacing{0}, m_avatar, Space{space::k14},
               Column{noMargin, Spacing{0}, stretch, m_title, Space{space::k6}, Row{noMargin, m_joined, stretch}, stretch}},
           Space{space::k16}, waitingDivider(m_theme), Space{space::k14 - dotInset},
           Row{Spacing{0}, m_dot, Space{space::k10 - dotInset},
               Column{noMargin, Spacing{0}, Space{dotInset}, settingUp, Space{space::k4}, settingUpText}}}
        .attachTo(card);
    // The card itself supplies its padding; it is applied after attachTo(), once there is a layout
    // to hold it.
    card->layout()->setContentsMargins(card->marginsFor());
    Column{noMargin, card}.attachTo(this);
}

// Without a user the helpers supply "?" and "Welcome, there!", so the card needs no case of its
// own. The organization's name is used as given.
void WaitingWelcomeCard::render(const std::optional<User> &user, const QString &organizationName)
{
    m_avatar->setLetter(personLetter(user));
    m_title->setText(welcomeTitle(user));
    m_joined->setText(QStringLiteral("Joined ") + organizationName);
}

void WaitingWelcomeCard::setPulse(double pulse)
{
    m_dot->setPulse(pulse);
}

} // namespace oz
