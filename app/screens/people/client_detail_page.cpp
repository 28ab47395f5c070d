/*
 * Shows one company from a copy it owns, m_shown, which both the content and the edit action read.
 * The constructor builds the fixed frame of page, bar and scroll area, subscribes to the company
 * list and renders once. When the list yields a different copy, the listener stores it and calls
 * render, which builds the scrolled content anew and puts it in the same scroll area. The bar and
 * the scroll position therefore outlast each change of the record.
 */
#include "screens/people/client_detail_page.h"

#include "components/keep_toned.h"
#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_detail_header.h"
#include "components/phone_kit/mobile_info_section.h"
#include "components/phone_kit/mobile_page_bar.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "providers/company_provider.h"
#include "screens/people/client_facts.h"
#include "screens/people/client_format.h"
#include "screens/people/client_marks.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kClientPageAvatar = 72;
constexpr int kClientPageEndRoom = 32;

// A fact without a value still gets its row, so a section has one row per fact.
MobileInfoSection infoSectionOf(const QString &title, const std::vector<ClientFact> &facts)
{
    MobileInfoSection section{.title = title};
    for (const ClientFact &fact : facts)
        section.rows.push_back({.icon = fact.icon, .label = fact.caption, .value = fact.value, .copyable = fact.copyable});
    return section;
}

} // namespace

ClientDetailPage::ClientDetailPage(tk::Ref ref, Company opened, Edit edit, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_shown(std::move(opened))
    , m_edit(std::move(edit))
    , m_theme(std::move(theme))
    , m_scroll(new QScrollArea)
{
    setObjectName(QStringLiteral("clientDetailPage"));
    m_scroll->setObjectName(QStringLiteral("clientPageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(m_scroll, m_theme);
    m_page = new MobilePushedPage({.title = QStringLiteral("Client"), .body = m_scroll, .previousPageTitle = QStringLiteral("Clients")},
                                  m_theme);
    // The press reads m_shown at that moment, so the sheet opens with the latest copy although the
    // action is set only once.
    m_page->bar()->setActions({{.appleIcon = QStringLiteral("\u270E"),
                                .materialIcon = QStringLiteral("\u270E"),
                                .onPressed = [this] {
                                    if (m_edit)
                                        m_edit(this, m_shown);
                                },
                                .tooltip = QStringLiteral("Edit client")}});
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_page);

    // The list's freshest copy of the company, looked up again with every list; none once the
    // company is gone, which leaves the last copy shown.
    const QString id = m_shown.id;
    // The selector holds its own copy of the id, so it keeps looking for the same client whatever
    // m_shown becomes.
    m_ref.select(
        companyListProvider,
        [id](const CompanyListState &state) -> std::optional<Company> {
            for (const Company &company : state.companies) {
                if (company.id == id)
                    return company;
            }
            return std::nullopt;
        },
        this,
        [this](const std::optional<Company> &fresh) {
            // An equal copy needs no rebuild. A missing one passes this test and renders again
            // from the unchanged m_shown.
            if (fresh && *fresh == m_shown)
                return;
            if (fresh)
                m_shown = *fresh;
            render();
        });
    render();
}

void ClientDetailPage::render()
{
    // The header and sections take their values when constructed, so a change means new widgets.
    // Keep no pointer to any of them across a call.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("clientPageContent"));
    // Makes the widget fill itself with its palette's Window colour, which the function below
    // sets.
    content->setAutoFillBackground(true);
    keepToned(content, [content, theme = m_theme] {
        QPalette palette = content->palette();
        palette.setColor(QPalette::Window, mobileDetailBackground(theme));
        content->setPalette(palette);
    });
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, space::k24, 0, kClientPageEndRoom);
    column->setSpacing(space::k24);
    column->addWidget(new MobileDetailHeader(new ClientAvatar(m_shown, kClientPageAvatar, m_theme), m_shown.name,
                                             {new StatusBadge(m_shown.isActive, m_theme)}, val(m_shown.description), m_theme));
    column->addWidget(mobileInfoSection(infoSectionOf(QStringLiteral("Contact"), clientContactFacts(m_shown)), m_theme));
    column->addWidget(mobileInfoSection(infoSectionOf(QStringLiteral("Business"), clientBusinessFacts(m_shown)), m_theme));
    // The scroll area stretches the content to at least its own height; this takes the spare room,
    // so the sections stay at the top.
    column->addStretch(1);
    // Replacing the scrolled widget deletes the one shown before.
    const int scrolled = m_scroll->verticalScrollBar()->value();
    // setWidget puts the scroll bar back to 0, so the position is read before it and set after it.
    // setValue stays within the new range: a page scrolled to 300 whose new content scrolls only
    // to 180 ends at 180.
    m_scroll->setWidget(content);
    m_scroll->verticalScrollBar()->setValue(scrolled);
}

} // namespace oz::people
