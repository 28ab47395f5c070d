/*
 * Builds a fixed row of tile, two text lines and pill on a painted card, then fills in the texts
 * on demand. The constructor creates the name and e-mail lines empty, and render() supplies their
 * content, so it has to run before the card shows anything of an organization. It can be called
 * again whenever the name or the user changes.
 */
#include "screens/viewer/waiting_org_card.h"

#include "components/elided_label.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_pill.h"
#include "screens/viewer/waiting_texts.h"

#include <toolkit/layout/layout.h>

#include <QLayout>

namespace oz {
WaitingOrgCard::WaitingOrgCard(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_tile(new WaitingBadge(QStringLiteral("orgCardLetter"),
                              {.shape = WaitingBadge::Shape::tile, .side = 44, .fill = colours::kSurfaceMuted,
                               .ink = colours::kInkSlate, .letterSize = 17},
                              theme))
    , m_name(waitingLine(QStringLiteral("orgCardName"), QString(), AppFonts::ui(14, 700), theme, colours::kInk))
    , m_email(waitingLine(QStringLiteral("orgCardEmail"), QString(), AppFonts::ui(11.5, 400), theme, colours::kInkMuted))
{
    setObjectName(QStringLiteral("orgCard"));
    auto *member = new WaitingPill(QStringLiteral("orgCardMember"), QStringLiteral("Member"),
                                   {.ink = colours::kSuccess, .fill = colours::kSuccessSoft, .mark = WaitingPill::Mark::check}, theme);
    auto *card = new WaitingCard(QStringLiteral("orgCardGround"), WaitingCard::Ground::card, theme);
    using namespace tk::layout;
    // The stretches above and below the two lines keep them centred vertically against the taller
    // tile.
    Row{Spacing{0}, m_tile, Space{space::k12}, Column{noMargin, Spacing{2}, stretch, m_name, m_email, stretch}, Space{space::k12},
        member}
        .attachTo(card);
    // The card has a layout only once attachTo() has run, so the margins come after it.
    // marginsFor() adds the shadow room of 6 to this padding.
    card->layout()->setContentsMargins(card->marginsFor(space::k16));
    Column{noMargin, card}.attachTo(this);
}

void WaitingOrgCard::render(const QString &organizationName, const std::optional<User> &user)
{
    m_tile->setLetter(organizationLetter(organizationName));
    m_name->setText(organizationName);
    m_email->setText(user ? user->email : QString());
    // A hidden line takes no space in the layout, so without a user the name is centred alone.
    m_email->setVisible(user.has_value());
}

} // namespace oz
