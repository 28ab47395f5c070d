#include "screens/viewer/viewer_home_screen.h"

#include "components/haptics.h"
#include "components/role_button.h"
#include "components/stagger_part.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/theme/theme_tokens.h"
#include "providers/organization_provider.h"
#include "providers/session_provider.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_org_card.h"
#include "screens/viewer/waiting_progress_track.h"
#include "screens/viewer/waiting_refresh_button.h"
#include "screens/viewer/waiting_top_bar.h"
#include "screens/viewer/waiting_top_bar_loading.h"
#include "screens/viewer/waiting_user_sheet.h"
#include "screens/viewer/waiting_welcome_card.h"
#include "screens/viewer/waiting_what_next_card.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kFrame{16};
constexpr int kPageMargin = 20;
constexpr int kPageTop = 24;
constexpr int kRoom = WaitingCard::kShadowRoom;

// One of the four grey cards that stand where the page's cards come, easing between two greys.
class PlaceholderCard final : public QWidget
{
public:
    PlaceholderCard(int height, const WaitingMotion &motion, ScreenTheme theme) : m_motion(motion), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("viewerPlaceholder"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedHeight(height);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(waitingPlaceholderGrey(m_motion.placeholder(tk::Clock::current().now()), m_theme));
        painter.drawRoundedRect(QRectF(rect()), radius::k16, radius::k16);
    }

private:
    const WaitingMotion &m_motion;
    ScreenTheme m_theme;
};

// Whether the user's role opens a workspace of its own rather than this member's pages.
bool hasWorkspace(const std::optional<User> &user)
{
    return user && AppRoutes::resolve(routes::kHome, user) != routes::kMobileViewer;
}

} // namespace

ViewerHomeScreen::ViewerHomeScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_motion(tk::Clock::current().now()),
      m_check([this] { checkChanged(); }, this),
      m_placeholders(new QWidget), m_cards(new QWidget),
      m_topbar(new WaitingTopbar([this] { openUserSheet(); }, m_theme)),
      m_topbarLoading(new WaitingTopbarLoading(m_theme)),
      m_welcome(new WaitingWelcomeCard(m_theme)),
      m_track(new WaitingProgressTrack(m_theme)),
      m_orgCard(new WaitingOrgCard(m_theme)),
      m_checkButton(new WaitingRefreshButton(m_theme))
{
    setObjectName(QStringLiteral("viewerHome"));

    auto *placeholderColumn = new QVBoxLayout(m_placeholders);
    // The placeholders keep the cards' outer edges, which stand inside the cards' shadow room.
    placeholderColumn->setContentsMargins(kRoom, kRoom, kRoom, 0);
    placeholderColumn->setSpacing(space::k16);
    for (const int height : {180, 280, 200, 100}) {
        auto *card = new PlaceholderCard(height, m_motion, m_theme);
        m_placeholderCards.push_back(card);
        placeholderColumn->addWidget(card);
    }

    connect(m_checkButton, &QAbstractButton::clicked, this, &ViewerHomeScreen::refresh);
    auto *signOutButton = new RoleButton(QStringLiteral("viewerSignOut"), QStringLiteral("Sign out"), ButtonRole::text, m_theme);
    signOutButton->setAccent(colours::kInkFaint);
    signOutButton->setButtonSize(ButtonSize::small);
    connect(signOutButton, &QAbstractButton::clicked, this, [this] { tk::launch(this, signOut()); });
    auto *signOutRow = new QWidget;
    auto *signOutLine = new QHBoxLayout(signOutRow);
    signOutLine->setContentsMargins(0, 0, 0, 0);
    signOutLine->addWidget(signOutButton, 0, Qt::AlignHCenter);

    // Each part enters over its own share of the entrance, after its space. The cards and the
    // button keep room for their shadows, which the spaces between them take in.
    const struct {
        QWidget *view;
        int spaceBefore;
        double begin, end;
    } entering[] = {{m_welcome, 0, 0.00, 0.50},
                    {m_track, space::k16 - 2 * kRoom, 0.12, 0.60},
                    {new WaitingWhatNextCard(m_theme), space::k16 - 2 * kRoom, 0.24, 0.72},
                    {m_orgCard, space::k16 - 2 * kRoom, 0.34, 0.82},
                    {m_checkButton, space::k28 - 2 * kRoom, 0.44, 0.92},
                    {signOutRow, space::k12 - kRoom, 0.50, 1.00}};
    auto *cardColumn = new QVBoxLayout(m_cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(0);
    for (const auto &part : entering) {
        cardColumn->addSpacing(part.spaceBefore);
        auto *stagger = new StaggerPart(part.view, part.begin, part.end, StaggerPart::Motion::FadeAndSlideEaseOutCubic);
        m_parts.push_back(stagger);
        cardColumn->addWidget(stagger);
    }

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("viewerContent"));
    content->setStyleSheet(QStringLiteral("#viewerContent{background:transparent;}"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(kPageMargin - kRoom, kPageTop - kRoom, kPageMargin - kRoom, kPageTop);
    contentColumn->setSpacing(0);
    contentColumn->addWidget(m_placeholders);
    contentColumn->addWidget(m_cards);
    contentColumn->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("viewerScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topbarLoading);
    column->addWidget(m_topbar);
    column->addWidget(scroll, 1);

    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &) { render(); });
    m_ref.watch(organizationNotifierProvider, this, [this](const OrganizationState &state) {
        if (state.organization)
            m_organizationName = state.organization->name;
        render();
    });
    m_ticker.setSingleShot(false);
    m_ticker.setInterval(kFrame);
    connect(&m_ticker, &tk::Timer::timeout, this, &ViewerHomeScreen::onFrame);
    render();
    onFrame();
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

double ViewerHomeScreen::iconTurn() const
{
    return m_checkButton->turn();
}

void ViewerHomeScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ticker.start();
    onFrame();
}

void ViewerHomeScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ticker.stop();
}

void ViewerHomeScreen::refresh()
{
    if (!m_check.start())
        return;
    Haptics::selectionClick();
    // One question at a time: a server slower than the check is not asked again meanwhile.
    if (!m_rechecking)
        tk::launch(this, recheckRole());
}

void ViewerHomeScreen::checkChanged()
{
    if (m_check.isRefreshing())
        m_motion.startSpin(tk::Clock::current().now());
    else
        m_motion.stopSpin();
    onFrame();
    rebuild();
}

void ViewerHomeScreen::onFrame()
{
    // The pulse runs for as long as the page is shown, so the ticker runs as long.
    const QDateTime now = tk::Clock::current().now();
    const double entry = m_motion.entry(now);
    for (StaggerPart *part : m_parts)
        part->setProgress(entry);
    const double pulse = m_motion.pulse(now);
    m_welcome->setPulse(pulse);
    m_track->setPulse(pulse);
    m_checkButton->setTurn(m_motion.spin(now));
    if (isLoading()) {
        m_topbarLoading->setPhase(m_motion.placeholder(now));
        for (QWidget *card : m_placeholderCards)
            card->update();
    }
}

void ViewerHomeScreen::rebuild()
{
    // The holder answers at once once it holds the organization; a failed request leaves the
    // placeholders until the next check or resize. A change of the holder's own state only
    // renders, so a failing server is not asked again and again.
    if (!m_requesting)
        tk::launch(this, requestOrganization());
    render();
}

void ViewerHomeScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isLoading())
        rebuild();
}

void ViewerHomeScreen::render()
{
    const bool loading = isLoading();
    m_placeholders->setVisible(loading);
    m_cards->setVisible(!loading);
    m_topbarLoading->setVisible(loading);
    m_topbar->setVisible(!loading);
    const std::optional<User> &user = m_ref.read(currentUserProvider).user;
    const QString organizationName = m_organizationName.value_or(QString());
    m_topbar->render(user, organizationName);
    m_welcome->render(user, organizationName);
    m_orgCard->render(organizationName, user);
    m_checkButton->setChecking(m_check.isRefreshing());
}

void ViewerHomeScreen::openUserSheet()
{
    const std::optional<User> &user = m_ref.read(currentUserProvider).user;
    if (!user)
        return;
    Haptics::selectionClick();
    (void)WaitingUserSheet::show(this, *user, m_organizationName.value_or(QString()), [this] { tk::launch(this, signOut()); });
}

QCoro::Task<> ViewerHomeScreen::requestOrganization()
{
    m_requesting = true;
    try {
        const Organization organization = co_await tk::guarded(this, m_ref.notifier(organizationNotifierProvider).getCurrentOrganization());
        m_requesting = false;
        m_organizationName = organization.name;
        qDebug().noquote() << "org:" << organization.name;
        render();
    } catch (const std::exception &) {
        m_requesting = false; // stays loading
    }
}

QCoro::Task<> ViewerHomeScreen::recheckRole()
{
    m_rechecking = true;
    co_await tk::guarded(this, m_ref.notifier(currentUserProvider).reload());
    m_rechecking = false;
    if (hasWorkspace(m_ref.read(currentUserProvider).user))
        (void)AppRoutes::navigateAndRemoveUntil(this, routes::kHome);
}

QCoro::Task<> ViewerHomeScreen::signOut()
{
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

void ViewerHomeScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
