#include "screens/viewer/viewer_home_screen.h"

#include "components/keep_toned.h"
#include "core/app_routes/app_routes.h"
#include "core/app_routes/route_names.h"
#include "core/models/current_user.h"
#include "data/login_service.h"
#include "core/theme/app_fonts.h"
#include "providers/organization_provider.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {
namespace {

QLabel *viewerCard(const QString &name, const QString &text, const ScreenTheme &theme, int minHeight = 0)
{
    auto *card = new QLabel(text);
    card->setObjectName(name);
    card->setTextFormat(Qt::PlainText);
    card->setWordWrap(true);
    card->setFont(AppFonts::ui(14, 400));
    card->setMinimumHeight(minHeight);
    keepToned(card, [card, theme] {
        card->setStyleSheet(QStringLiteral("background:%1;color:%2;border:1px solid %3;border-radius:16px;padding:18px;")
                                .arg(theme(0xFFFFFFFF).name(), theme(0xFF0F172A).name(), theme(0xFFE2E8F0).name()));
    });
    return card;
}

} // namespace

ViewerHomeScreen::ViewerHomeScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_check([this] { rebuild(); }, this),
      m_placeholders(new QWidget), m_cards(new QWidget), m_topbar(new QLabel), m_orgCard(nullptr), m_checkButton(nullptr)
{
    setObjectName(QStringLiteral("viewerHome"));
    m_topbar->setObjectName(QStringLiteral("viewerTopbar"));
    m_topbar->setTextFormat(Qt::PlainText);
    m_topbar->setFont(AppFonts::ui(15, 600));
    m_topbar->setFixedHeight(56);
    keepToned(m_topbar, [this] {
        m_topbar->setStyleSheet(QStringLiteral("background:%1;color:%2;padding:0 20px;").arg(m_theme(0xFFFFFFFF).name(), m_theme(0xFF0F172A).name()));
    });

    auto *placeholderColumn = new QVBoxLayout(m_placeholders);
    placeholderColumn->setContentsMargins(0, 0, 0, 0);
    placeholderColumn->setSpacing(16);
    for (const int height : {180, 280, 200, 100}) {
        auto *box = new QWidget;
        box->setObjectName(QStringLiteral("viewerPlaceholder"));
        box->setFixedHeight(height);
        keepToned(box, [box, this] { box->setStyleSheet(QStringLiteral("background:%1;border-radius:16px;").arg(m_theme(0xFFE5E5E5).name())); });
        placeholderColumn->addWidget(box);
    }

    const QString userName = CurrentUser::value() ? CurrentUser::value()->name : QString();
    auto *cardColumn = new QVBoxLayout(m_cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    cardColumn->setSpacing(16);
    cardColumn->addWidget(viewerCard(QStringLiteral("welcomeCard"),
                                     QStringLiteral("Welcome, %1\nYou have joined the organization. An administrator will assign your role.")
                                         .arg(userName),
                                     m_theme, 120));
    cardColumn->addWidget(viewerCard(QStringLiteral("progressTrack"),
                                     QStringLiteral("✓ Account created\n✓ Joined the organization\n● Waiting for a role"), m_theme));
    cardColumn->addWidget(viewerCard(QStringLiteral("whatNextCard"),
                                     QStringLiteral("What happens next\nOnce your role is assigned, your workspace opens here."), m_theme));
    m_orgCard = viewerCard(QStringLiteral("orgCard"), QString(), m_theme);
    cardColumn->addWidget(m_orgCard);
    cardColumn->addSpacing(12);
    m_checkButton = new QPushButton;
    m_checkButton->setObjectName(QStringLiteral("checkRoleButton"));
    m_checkButton->setCursor(Qt::PointingHandCursor);
    m_checkButton->setMinimumHeight(48);
    m_checkButton->setFont(AppFonts::ui(15, 600));
    keepToned(m_checkButton, [this] {
        m_checkButton->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:12px;}").arg(m_theme(0xFF2563EB).name()));
    });
    connect(m_checkButton, &QPushButton::clicked, this, [this] { m_check.start(); });
    cardColumn->addWidget(m_checkButton);
    auto *signOutButton = new QPushButton(QStringLiteral("Sign out"));
    signOutButton->setObjectName(QStringLiteral("viewerSignOut"));
    signOutButton->setFlat(true);
    signOutButton->setCursor(Qt::PointingHandCursor);
    signOutButton->setFont(AppFonts::ui(13.5, 500));
    keepToned(signOutButton, [signOutButton, this] {
        signOutButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;}").arg(m_theme(0xFF94A3B8).name()));
    });
    connect(signOutButton, &QPushButton::clicked, this, [this] { tk::launch(this, signOut()); });
    cardColumn->addWidget(signOutButton, 0, Qt::AlignHCenter);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("viewerContent"));
    content->setStyleSheet(QStringLiteral("#viewerContent{background:transparent;}"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(20, 24, 20, 24);
    contentColumn->addWidget(m_placeholders);
    contentColumn->addWidget(m_cards);
    contentColumn->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topbar);
    column->addWidget(scroll, 1);

    m_ref.watch(organizationNotifierProvider, this, [this](const OrganizationState &state) {
        if (state.organization)
            m_organizationName = state.organization->name;
        render();
    });
    QTimer::singleShot(0, this, [this] { rebuild(); });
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
    m_topbar->setText(loading ? QString() : m_organizationName.value_or(QString()));
    m_orgCard->setText(QStringLiteral("Organization\n") + m_organizationName.value_or(QString()));
    m_checkButton->setText(m_check.isRefreshing() ? QStringLiteral("Checking…") : QStringLiteral("Check for role update"));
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

QCoro::Task<> ViewerHomeScreen::signOut()
{
    co_await tk::guarded(this, LoginService::logout());
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

void ViewerHomeScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(0xFFF8FAFC));
}

} // namespace oz
