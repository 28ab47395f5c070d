#include "screens/people/client_detail_panel.h"

#include "components/keep_toned.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/client_facts.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"
#include "screens/people/detail_group.h"
#include "screens/people/detail_row.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"
#include "screens/people/primary_button.h"
#include "screens/people/section_label.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kClientPanelHeadHeight = 56;
constexpr int kClientPanelAvatar = 32;
constexpr int kClientPanelInset = 16;
constexpr int kClientPanelNameGap = 10;

QFont clientPanelNameFont()
{
    return AppFonts::ui(13.5, 700);
}

QFont clientPanelStatusFont()
{
    return AppFonts::ui(12, 500);
}

DetailGroup *detailGroupOf(const std::vector<ClientFact> &facts, const ScreenTheme &theme)
{
    std::vector<QWidget *> rows;
    for (const ClientFact &fact : facts)
        rows.push_back(new DetailRow({.icon = fact.icon, .value = fact.value, .caption = fact.caption, .copyable = fact.copyable}, theme));
    return new DetailGroup(std::move(rows), theme);
}

} // namespace

// The avatar, the name and the status line under it; the close button stands at its right.
class ClientDetailPanel::Head final : public QWidget
{
public:
    Head(const ClientDetailPanel &panel, std::function<void()> close) : m_panel(panel)
    {
        setObjectName(QStringLiteral("clientPanelHead"));
        setFixedHeight(kClientPanelHeadHeight);
        m_close = new IconBtn(QStringLiteral("closePanel"), AppIcon::Cross, QStringLiteral("Close panel"), std::move(close),
                              panel.m_theme, this);
    }

    [[nodiscard]] IconBtn *closeButton() const { return m_close; }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        m_close->move(width() - kClientPanelInset + space::k6 - m_close->width(), (height() - m_close->height()) / 2);
    }

    void paintEvent(QPaintEvent *) override
    {
        const T t(m_panel.m_theme);
        const Company &company = m_panel.m_company;
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
        const QRectF avatar(kClientPanelInset, (height() - kClientPanelAvatar) / 2.0, kClientPanelAvatar, kClientPanelAvatar);
        paintClientAvatar(painter, avatar, company, m_panel.m_theme);

        const qreal left = avatar.right() + kClientPanelNameGap;
        const qreal right = width() - kClientPanelInset - kIconBtnSide - space::k8;
        const QFontMetricsF nameMetrics(clientPanelNameFont());
        const QFontMetricsF statusMetrics(clientPanelStatusFont());
        const qreal top = (height() - nameMetrics.height() - statusMetrics.height()) / 2;
        painter.setFont(clientPanelNameFont());
        painter.setPen(t.ink());
        const QRectF nameLine(left, top, right - left, nameMetrics.height());
        painter.drawText(nameLine, Qt::AlignLeft | Qt::AlignVCenter, nameMetrics.elidedText(company.name, Qt::ElideRight, right - left));
        painter.setFont(clientPanelStatusFont());
        painter.setPen(company.isActive ? t.greenText() : t.slate400());
        painter.drawText(QRectF(left, nameLine.bottom(), right - left, statusMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         company.isActive ? QStringLiteral("Active client") : QStringLiteral("Inactive client"));
    }

private:
    const ClientDetailPanel &m_panel;
    IconBtn *m_close;
};

ClientDetailPanel::ClientDetailPanel(Company company, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_company(std::move(company))
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_head(new Head(*this, [this] {
        if (m_actions.close)
            m_actions.close();
    }))
{
    setObjectName(QStringLiteral("clientDetailPanel"));
    setFixedWidth(kWidth);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("clientPanelBody"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, m_theme);
    auto *content = new QWidget;
    m_bodyColumn = new QVBoxLayout(content);
    m_bodyColumn->setContentsMargins(kClientPanelInset, kClientPanelInset, kClientPanelInset, kClientPanelInset);
    m_bodyColumn->setSpacing(0);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);

    m_foot = new QWidget;
    m_foot->setObjectName(QStringLiteral("clientPanelFoot"));
    auto *footColumn = new QVBoxLayout(m_foot);
    footColumn->setContentsMargins(kClientPanelInset, space::k12, kClientPanelInset, space::k12);
    m_edit = primaryButton({.objectName = QStringLiteral("editClient"),
                            .icon = AppIcon::Edit,
                            .label = QStringLiteral("Edit client"),
                            .onTap = [this] {
                                if (m_actions.edit)
                                    m_actions.edit(m_company);
                            }},
                           m_theme);
    footColumn->addWidget(m_edit);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 0, 0); // the line at the left
    column->setSpacing(0);
    column->addWidget(m_head);
    column->addWidget(scroll, 1);
    column->addWidget(m_foot);
    renderBody();
}

void ClientDetailPanel::render(Company company)
{
    m_company = std::move(company);
    renderBody();
    m_head->update();
}

void ClientDetailPanel::renderBody()
{
    // A handful of rows, built afresh for each company shown.
    delete m_body;
    m_body = new QWidget;
    m_description = nullptr;
    auto *column = new QVBoxLayout(m_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (const std::optional<QString> description = val(m_company.description)) {
        m_description = new QLabel(*description);
        m_description->setObjectName(QStringLiteral("clientDescription"));
        m_description->setWordWrap(true);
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
    column->addStretch(1);
    m_bodyColumn->addWidget(m_body);
}

IconBtn *ClientDetailPanel::closeButton() const
{
    return m_head->closeButton();
}

void ClientDetailPanel::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, 0, 1, height()), t.slate200());
    painter.fillRect(QRect(0, m_foot->y(), width(), 1), t.slate100());
}

} // namespace oz::people
