/*
 * Fills a panel frame with one company: the frame gets callbacks for its painted head and its
 * close action, a ready edit button for the foot, and a body widget that is replaced as a whole.
 * m_company is the single source for all of it. The head and the edit action read it when they
 * run, while the body copies its values into widgets, so render stores the new company first, then
 * builds a new body and repaints the head.
 */
#include "screens/people/client_detail_panel.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/client_facts.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"
#include "screens/people/detail_group.h"
#include "screens/people/detail_row.h"
#include "screens/people/people_tokens.h"
#include "screens/people/primary_button.h"
#include "screens/people/section_label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kClientPanelAvatar = 32;
constexpr int kClientPanelNameGap = 10;

QFont clientPanelNameFont()
{
    return AppFonts::ui(13.5, 700);
}

QFont clientPanelStatusFont()
{
    return AppFonts::ui(12, 500);
}

// Makes one row per fact, also for a fact without a value, in the order given. The rows are
// created without a parent and handed to the group.
DetailGroup *detailGroupOf(const std::vector<ClientFact> &facts, const ScreenTheme &theme)
{
    std::vector<QWidget *> rows;
    for (const ClientFact &fact : facts)
        rows.push_back(new DetailRow({.icon = fact.icon, .value = fact.value, .caption = fact.caption, .copyable = fact.copyable}, theme));
    return new DetailGroup(std::move(rows), theme);
}

} // namespace

// The base is built first, so the callbacks given to it capture this before m_company and
// m_actions exist; they may run only once those are set. The edit button is made inside the base's
// arguments, so m_edit is looked up afterwards by object name. That name must stay the same in
// both places, or editButton() returns null.
ClientDetailPanel::ClientDetailPanel(Company company, Actions actions, ScreenTheme theme, QWidget *parent)
    : DetailPanelFrame({.objectName = QStringLiteral("clientDetailPanel"),
                        .paintHead = [this](QPainter &painter, const QRect &room) { paintHead(painter, room); },
                        .close =
                            [this] {
                                if (m_actions.close)
                                    m_actions.close();
                            },
                        .footButton = primaryButton({.objectName = QStringLiteral("editClient"),
                                                     .icon = AppIcon::Edit,
                                                     .label = QStringLiteral("Edit client"),
                                                     .onTap =
                                                         [this] {
                                                             if (m_actions.edit)
                                                                 m_actions.edit(m_company);
                                                         }},
                                                    theme),
                        .footLine = T::kSlate100},
                       theme, parent)
    , m_company(std::move(company))
    , m_actions(std::move(actions))
    , m_edit(findChild<RoleButton *>(QStringLiteral("editClient")))
{
    renderBody();
}

// The avatar, then the name over "Active client" or "Inactive client".
void ClientDetailPanel::paintHead(QPainter &painter, const QRect &room) const
{
    const T t(m_theme);
    // Centres the avatar in the head's height: in a room 44 high it starts (44 - 32) / 2 = 6 below
    // the top.
    const QRectF avatar(room.left(), room.top() + (room.height() - kClientPanelAvatar) / 2.0, kClientPanelAvatar, kClientPanelAvatar);
    paintClientAvatar(painter, avatar, m_company, m_theme);
    const qreal left = avatar.right() + kClientPanelNameGap;
    // QRect's right is its last column of pixels, hence the + 1, while QRectF's right is the true
    // edge. A room from x 0 and 200 wide puts the text at 32 + 10 = 42 with 158 left for it. A
    // room too narrow for the avatar and gap gives 0 and not a negative width.
    const qreal width = std::max<qreal>(0, room.right() + 1 - left);
    const QFontMetricsF nameMetrics(clientPanelNameFont());
    const QFontMetricsF statusMetrics(clientPanelStatusFont());
    // Centres the two lines as one block: heights of 17 and 15 in a room of 44 start 6 below the
    // top.
    const qreal top = room.top() + (room.height() - nameMetrics.height() - statusMetrics.height()) / 2;
    painter.setFont(clientPanelNameFont());
    painter.setPen(t.ink());
    const QRectF nameLine(left, top, width, nameMetrics.height());
    painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, nameMetrics.elidedText(m_company.name, Qt::ElideRight, width));
    painter.setFont(clientPanelStatusFont());
    painter.setPen(m_company.isActive ? t.greenText() : t.slate400());
    painter.drawText(QRectF(left, nameLine.bottom(), width, statusMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     m_company.isActive ? QStringLiteral("Active client") : QStringLiteral("Inactive client"));
}

// The company must be replaced before the other two calls, as both read m_company. The edit button
// needs no update, since its action reads the company when tapped.
void ClientDetailPanel::render(Company company)
{
    m_company = std::move(company);
    renderBody();
    repaintHead();
}

void ClientDetailPanel::renderBody()
{
    // A handful of rows, built afresh for each company shown.
    auto *body = new QWidget;
    // Cleared first, so description() gives null for a company without one and not the label of an
    // earlier body.
    m_description = nullptr;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (const std::optional<QString> description = val(m_company.description)) {
        m_description = new QLabel(*description);
        m_description->setObjectName(QStringLiteral("clientDescription"));
        m_description->setWordWrap(true);
        // Shows the text as typed; with QLabel's automatic format, a description that looks like
        // markup would be rendered as rich text.
        m_description->setTextFormat(Qt::PlainText);
        m_description->setFont(AppFonts::ui(12.5, 400));
        keepStyleSheet(m_description,
                       [theme = m_theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).slate500().name()); });
        column->addWidget(m_description);
        column->addSpacing(space::k16);
    }
    column->addWidget(new SectionLabel(QStringLiteral("Contact"), m_theme));
    column->addWidget(detailGroupOf(clientContactFacts(m_company), m_theme));
    column->addSpacing(space::k16);
    column->addWidget(new SectionLabel(QStringLiteral("Business"), m_theme));
    column->addWidget(detailGroupOf(clientBusinessFacts(m_company), m_theme));
    // Takes the spare height, so the groups keep their own height at the top of a tall panel.
    column->addStretch(1);
    // Handed over only when complete, so the frame never holds a half-filled body.
    setBody(body);
}

} // namespace oz::people
