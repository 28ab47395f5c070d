#include "screens/people/member_detail_panel.h"

#include "components/slim_scroll_area.h"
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
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kPanelHeadHeight = 56;
constexpr int kPanelAvatar = 32;
constexpr int kPanelInset = 16;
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
        paintAppIcon(painter, AppIcon::Lock, QRectF(0, (height() - 14) / 2.0, 14, 14), t.slate400());
        const QFont font = AppFonts::ui(12, 500);
        painter.setFont(font);
        painter.setPen(t.slate500());
        const QRectF text(22, 0, width() - 22, height());
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, text.width()));
    }

private:
    QString m_text;
    ScreenTheme m_theme;
};

} // namespace

// The avatar, the name with "YOU" on the user's own entry, the role under it; the close button
// stands at its right.
class MemberDetailPanel::Head final : public QWidget
{
public:
    Head(const MemberDetailPanel &panel, std::function<void()> close) : m_panel(panel)
    {
        setObjectName(QStringLiteral("memberPanelHead"));
        setFixedHeight(kPanelHeadHeight);
        m_close = new IconBtn(QStringLiteral("closePanel"), AppIcon::Cross, QStringLiteral("Close panel"), std::move(close),
                              panel.m_theme, this);
    }

    [[nodiscard]] IconBtn *closeButton() const { return m_close; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_close->move(width() - kPanelInset + space::k6 - m_close->width(), (height() - m_close->height()) / 2);
    }

    void paintEvent(QPaintEvent *) override
    {
        const T t(m_panel.m_theme);
        const Member &member = m_panel.m_member;
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
        const QRectF avatar(kPanelInset, (height() - kPanelAvatar) / 2.0, kPanelAvatar, kPanelAvatar);
        paintMemberAvatar(painter, avatar, member, m_panel.m_theme);

        const qreal left = avatar.right() + kPanelNameGap;
        const qreal right = width() - kPanelInset - kIconBtnSide - space::k8;
        const bool own = m_panel.showsYouTag();
        const qreal tagRoom = own ? youTagSize().width() + space::k6 : 0;
        const QFontMetricsF nameMetrics(panelNameFont());
        const QFontMetricsF roleMetrics(panelRoleFont());
        const qreal top = (height() - nameMetrics.height() - roleMetrics.height()) / 2;
        const QString name = nameMetrics.elidedText(shownName(member.name), Qt::ElideRight, std::max<qreal>(0, right - left - tagRoom));
        painter.setFont(panelNameFont());
        painter.setPen(t.ink());
        const QRectF nameLine(left, top, right - left, nameMetrics.height());
        painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, name);
        if (own)
            paintYouTag(painter, nameLine.adjusted(nameMetrics.horizontalAdvance(name) + space::k6, 0, 0, 0), m_panel.m_theme);
        painter.setFont(panelRoleFont());
        painter.setPen(t.toned(roleColor(member.role)));
        painter.drawText(QRectF(left, nameLine.bottom(), right - left, roleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         roleMetrics.elidedText(roleLabel(member.role), Qt::ElideRight, right - left));
    }

private:
    const MemberDetailPanel &m_panel;
    IconBtn *m_close;
};

MemberDetailPanel::MemberDetailPanel(Member member, std::optional<User> signedIn, Actions actions, ScreenTheme theme,
                                     QWidget *parent)
    : QWidget(parent)
    , m_member(std::move(member))
    , m_signedIn(std::move(signedIn))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_head(new Head(*this, [this] {
        if (m_actions.close)
            m_actions.close();
    }))
{
    setObjectName(QStringLiteral("memberDetailPanel"));
    setFixedWidth(kWidth);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("memberPanelBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, m_theme);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    m_bodyColumn = new QVBoxLayout(content);
    m_bodyColumn->setContentsMargins(kPanelInset, kPanelInset, kPanelInset, kPanelInset);
    m_bodyColumn->setSpacing(0);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);

    m_foot = new QWidget;
    m_foot->setObjectName(QStringLiteral("memberPanelFoot"));
    auto *footColumn = new QVBoxLayout(m_foot);
    footColumn->setContentsMargins(kPanelInset, space::k12, kPanelInset, space::k12);
    m_editRole = primaryButton({.objectName = QStringLiteral("editRole"),
                                .icon = AppIcon::ManageAccounts,
                                .label = QStringLiteral("Edit role"),
                                .onTap = [this] {
                                    if (m_actions.editRole)
                                        m_actions.editRole(m_member);
                                }},
                               m_theme);
    footColumn->addWidget(m_editRole);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 0, 0); // the line at the left
    column->setSpacing(0);
    column->addWidget(m_head);
    column->addWidget(scroll, 1);
    column->addWidget(m_foot);
    renderBody();
}

void MemberDetailPanel::render(Member member, std::optional<User> signedIn)
{
    m_member = std::move(member);
    m_signedIn = std::move(signedIn);
    renderBody();
    m_head->update();
}

void MemberDetailPanel::renderBody()
{
    // A handful of rows, built afresh for each member shown.
    delete m_body;
    m_body = new QWidget;
    auto *column = new QVBoxLayout(m_body);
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
    const std::optional<QString> refusal = roleChangeRefusal(m_member, m_signedIn);
    if (refusal) {
        column->addSpacing(space::k12);
        column->addWidget(new RefusalNote(*refusal, m_theme));
    }
    column->addStretch(1);
    m_bodyColumn->addWidget(m_body);
    m_editRole->setEnabled(!refusal);
}

bool MemberDetailPanel::showsYouTag() const
{
    return isOwnEntry(m_member, m_signedIn);
}

IconBtn *MemberDetailPanel::closeButton() const
{
    return m_head->closeButton();
}

void MemberDetailPanel::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, 0, 1, height()), t.slate200());
    painter.fillRect(QRect(0, m_foot->y(), width(), 1), t.slate200());
}

} // namespace oz::people
