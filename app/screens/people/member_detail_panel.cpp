/*
 * Fills a DetailPanelFrame with one member: the head is painted through a callback, the body is
 * made of widgets, and the foot holds a button that lives as long as the panel. render() replaces
 * the member and the signed-in user together, then rebuilds the body and repaints the head. Both
 * parts read the same two fields, so these must be set first. The role rule is asked in
 * renderBody(), which shows the reason for a refusal and disables the button in the same pass.
 */
#include "screens/people/member_detail_panel.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/detail_group.h"
#include "screens/people/detail_row.h"
#include "screens/people/icon_btn.h"
#include "screens/people/member_facts.h"
#include "screens/people/member_marks.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"
#include "screens/people/primary_button.h"
#include "screens/people/section_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kPanelAvatar = 32;
constexpr int kPanelNameGap = 10;

QFont panelNameFont()
{
    return AppFonts::ui(14, 700);
}

QFont panelRoleFont()
{
    return AppFonts::ui(12, 500);
}

DetailRow *detailRowOf(const MemberFact &fact, const ScreenTheme &theme)
{
    return new DetailRow({.icon = fact.icon, .value = fact.value, .caption = fact.caption, .copyable = fact.copyable,
                          .iconColour = fact.iconColour},
                         theme);
}

// The lock and the reason the role cannot be changed here.
class RefusalNote final : public QWidget
{
public:
    // The full text goes into the accessible name, because the painted line may be cut short with
    // an ellipsis.
    RefusalNote(const QString &text, ScreenTheme theme) : m_text(text), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("roleRefusal"));
        setAccessibleName(text);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFixedHeight(28);
    }

    [[nodiscard]] const QString &text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        // Centred in the fixed height: (28 - 14) / 2 puts the lock at 7, with 7 left below it.
        paintAppIcon(painter, AppIcon::Lock, QRectF(0, (height() - 14) / 2.0, 14, 14), t.slate400());
        const QFont font = AppFonts::ui(12, 500);
        painter.setFont(font);
        painter.setPen(t.slate500());
        // The text starts at 22, the 14 of the lock and a gap of 8, and gives up the same 22 in
        // width so it ends at the widget's edge.
        const QRectF text(22, 0, width() - 22, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, text.width()));
    }

private:
    QString m_text;
    ScreenTheme m_theme;
};

} // namespace

// The callbacks are handed to the base before this class's own fields exist, so the base must not
// run them while it is being constructed. They capture the panel and read m_actions and m_member
// when run, so a tap on "Edit role" passes the member shown then. The button is made inside the
// base's arguments and found again by object name; both spellings of "editRole" must match, as
// renderBody() uses the pointer unchecked.
MemberDetailPanel::MemberDetailPanel(Member member, std::optional<User> signedIn, Actions actions, ScreenTheme theme,
                                     QWidget *parent)
    : DetailPanelFrame({.objectName = QStringLiteral("memberDetailPanel"),
                        .paintHead = [this](QPainter &painter, const QRect &room) { paintHead(painter, room); },
                        .close =
                            [this] {
                                if (m_actions.close)
                                    m_actions.close();
                            },
                        .footButton = primaryButton({.objectName = QStringLiteral("editRole"),
                                                     .icon = AppIcon::ManageAccounts,
                                                     .label = QStringLiteral("Edit role"),
                                                     .onTap =
                                                         [this] {
                                                             if (m_actions.editRole)
                                                                 m_actions.editRole(m_member);
                                                         }},
                                                    theme),
                        .footLine = T::kSlate200},
                       theme, parent)
    , m_member(std::move(member))
    , m_signedIn(std::move(signedIn))
    , m_actions(std::move(actions))
    , m_editRole(findChild<RoleButton *>(QStringLiteral("editRole")))
{
    // Comes last because it reads the member and user and switches m_editRole, all of which must
    // be set by then.
    renderBody();
}

// The avatar, the name with "YOU" on the user's own entry, the role under it.
void MemberDetailPanel::paintHead(QPainter &painter, const QRect &room) const
{
    const T t(m_theme);
    const QRectF avatar(room.left(), room.top() + (room.height() - kPanelAvatar) / 2.0, kPanelAvatar, kPanelAvatar);
    paintMemberAvatar(painter, avatar, m_member, m_theme);

    const qreal left = avatar.right() + kPanelNameGap;
    // QRect::right() is one less than the real edge, while QRectF::right() is the edge itself, so
    // only this one needs + 1. For a room from 16 with width 240, right is 256, the avatar ends at
    // 48, the name starts at 58 and has 198.
    const qreal right = room.right() + 1;
    const bool own = showsYouTag();
    const qreal tagRoom = own ? youTagSize().width() + space::k6 : 0;
    const QFontMetricsF nameMetrics(panelNameFont());
    const QFontMetricsF roleMetrics(panelRoleFont());
    // The name and role are centred as one block, by the sum of their line heights, so they stay
    // level with the avatar whatever the fonts measure.
    const qreal top = room.top() + (room.height() - nameMetrics.height() - roleMetrics.height()) / 2;
    // The tag's room comes off first, so a long name is elided and "YOU" still fits; the width
    // never falls below 0.
    const QString name = nameMetrics.elidedText(shownName(m_member.name), Qt::ElideRight, std::max<qreal>(0, right - left - tagRoom));
    painter.setFont(panelNameFont());
    painter.setPen(t.ink());
    const QRectF nameLine(left, top, right - left, nameMetrics.height());
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (own)
        paintYouTag(painter, nameLine.adjusted(nameMetrics.horizontalAdvance(name) + space::k6, 0, 0, 0), m_theme);
    painter.setFont(panelRoleFont());
    painter.setPen(t.toned(roleColor(m_member.role)));
    painter.drawText(QRectF(left, nameLine.bottom(), right - left, roleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     roleMetrics.elidedText(roleLabel(m_member.role), Qt::ElideRight, right - left));
}

void MemberDetailPanel::render(Member member, std::optional<User> signedIn)
{
    m_member = std::move(member);
    m_signedIn = std::move(signedIn);
    renderBody();
    // The rebuilt body does not cover the head, which is painted from the fields and would go on
    // showing the previous member.
    repaintHead();
}

void MemberDetailPanel::renderBody()
{
    // A handful of rows, built afresh for each member shown.
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new SectionLabel(QStringLiteral("Contact"), m_theme));
    column->addWidget(new DetailGroup({detailRowOf(memberEmailFact(m_member), m_theme)}, m_theme));
    column->addSpacing(space::k20);
    column->addWidget(new SectionLabel(QStringLiteral("Access"), m_theme));
    std::vector<QWidget *> access;
    for (const MemberFact &fact : memberAccessFacts(m_member))
        access.push_back(detailRowOf(fact, m_theme));
    column->addWidget(new DetailGroup(std::move(access), m_theme));
    // Asked again on each build, since the answer depends on both the member and the signed-in
    // user.
    const std::optional<QString> refusal = roleChangeRefusal(m_member, m_signedIn);
    if (refusal) {
        column->addSpacing(space::k12);
        column->addWidget(new RefusalNote(*refusal, m_theme));
    }
    column->addStretch(1);
    setBody(body);
    // Set both ways, because the button outlasts the body: after a member who may not be changed,
    // the next one has to enable it again.
    m_editRole->setEnabled(!refusal);
}

bool MemberDetailPanel::showsYouTag() const
{
    return isOwnEntry(m_member, m_signedIn);
}

} // namespace oz::people
