/*
 * Keeps one member's page in step with two providers: the member list, narrowed to this member's
 * id, and the signed-in user. Either callback stores what it received and calls render(), which
 * builds the whole content anew from m_shown and m_signedIn. The scroll area and the pushed page
 * around it are made once and stay, so only the scrolled widget and the bar's actions change. The
 * constructor does not call render() itself; the content comes from those callbacks.
 */
#include "screens/people/member_detail_page.h"

#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_detail_header.h"
#include "components/phone_kit/mobile_info_section.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "providers/member_list_provider.h"
#include "providers/session_provider.h"
#include "screens/people/member_avatar.h"
#include "screens/people/member_facts.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/role_badge.h"
#include "screens/people/you_tag.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kPageAvatar = 72;
constexpr int kPageEndRoom = 32;

// A fact without a colour leaves the row's icon colour unset; one with a colour keeps its alpha,
// as fromRgba() reads all four channels.
MobileInfoRow infoRowOf(const MemberFact &fact)
{
    return {.icon = fact.icon,
            .iconColor = fact.iconColour ? std::optional<QColor>(QColor::fromRgba(*fact.iconColour)) : std::nullopt,
            .label = fact.caption,
            .value = fact.value,
            .copyable = fact.copyable};
}

// The page's content on the detail background.
class MemberPageContent final : public QWidget
{
public:
    explicit MemberPageContent(ScreenTheme theme) : m_theme(std::move(theme)) { setObjectName(QStringLiteral("memberPageContent")); }

protected:
    // The painter is a temporary that ends with this statement, so it is closed before the paint
    // event returns.
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), mobileDetailBackground(m_theme)); }

private:
    ScreenTheme m_theme;
};

} // namespace

MemberDetailPage::MemberDetailPage(tk::Ref ref, Member opened, EditRole editRole, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_shown(std::move(opened))
    , m_editRole(std::move(editRole))
    , m_theme(std::move(theme))
    , m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("memberDetailPage"));
    m_scroll->setObjectName(QStringLiteral("memberPageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(m_scroll, m_theme);
    m_page = new MobilePushedPage({.title = QStringLiteral("Member"), .body = m_scroll, .previousPageTitle = QStringLiteral("Team")},
                                  m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);

    // The list's freshest copy of the member, looked up again with every list; none once the
    // member is gone, which leaves the last copy shown.
    const QString id = m_shown.id;
    // The id is captured by value, so the lookup does not depend on m_shown, which the callback
    // below replaces. The selector scans the list in order and returns a copy of the first match.
    m_ref.select(
        memberListProvider,
        [id](const MemberListState &state) -> std::optional<Member> {
            for (const Member &member : state.members) {
                if (member.id == id)
                    return member;
            }
            return std::nullopt;
        },
        this,
        [this](const std::optional<Member> &fresh) {
            // A copy equal to the one shown needs no rebuild. An empty result passes this test and
            // renders again from the last copy.
            if (fresh && *fresh == m_shown)
                return;
            if (fresh)
                m_shown = *fresh;
            render();
        });
    // A change of user can alter both the "YOU" badge and the right to edit, so it renders even
    // when the member is unchanged.
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_signedIn = state.user;
        render();
    });
}

void MemberDetailPage::render()
{
    const bool own = isOwnEntry(m_shown, m_signedIn);
    // One answer decides two things below: a refusal becomes the footer of the access group, and
    // no refusal puts the edit action in the bar. Asking once keeps them from disagreeing.
    const std::optional<QString> refusal = roleChangeRefusal(m_shown, m_signedIn);

    auto *content = new MemberPageContent(m_theme);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, space::k24, 0, kPageEndRoom);
    column->setSpacing(space::k24);
    std::vector<QWidget *> badges{new RoleBadge(m_shown.role, m_theme)};
    if (own)
        badges.push_back(new YouTag(m_theme));
    column->addWidget(new MobileDetailHeader(new MemberAvatar(m_shown, kPageAvatar, m_theme), shownName(m_shown.name),
                                             std::move(badges), std::nullopt, m_theme));
    column->addWidget(mobileInfoSection({.title = QStringLiteral("Contact"), .rows = {infoRowOf(memberEmailFact(m_shown))}}, m_theme));
    MobileInfoSection access{.title = QStringLiteral("Access"), .footer = refusal};
    for (const MemberFact &fact : memberAccessFacts(m_shown))
        access.rows.push_back(infoRowOf(fact));
    column->addWidget(mobileInfoSection(access, m_theme));
    column->addStretch(1);
    // Replacing the scrolled widget deletes the one shown before.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    m_scroll->setWidget(content);
    m_scroll->verticalScrollBar()->setValue(scrolled);

    std::vector<MobileBarIcon> actions;
    if (!refusal) {
        // The handler reads m_shown when pressed, not when built, so the role sheet gets the copy
        // shown at that moment. Without an m_editRole callback the press does nothing.
        actions.push_back({.appleIcon = QStringLiteral("\u270E"),
                           .materialIcon = QStringLiteral("\u2699"),
                           .onPressed = [this] {
                               if (m_editRole)
                                   m_editRole(this, m_shown);
                           },
                           .tooltip = QStringLiteral("Edit role")});
    }
    // Passed on even when empty, so an edit action from an earlier render does not stay once the
    // role may no longer be changed.
    m_page->bar()->setActions(std::move(actions));
}

} // namespace oz::people
