/*
 * Shows grey placeholders until the organization's name is known, then a column of cards that
 * enter one after another. The constructor builds both groups, and render shows one of them and
 * fills in the texts that change. A ticker calls onFrame while the page is shown; it reads the
 * animation values at the clock's time and asks the painted boxes to repaint. The check button,
 * resizing while loading and the first turn of the event loop lead to rebuild, which starts a
 * request if none is running. The answer arrives through the request itself or the watched
 * provider, and both store the name and render.
 */
#include "screens/viewer/viewer_home_screen.h"

#include "components/app_icon.h"
#include "components/keep_toned.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "components/stagger_part.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/organization_provider.h"
#include "providers/session_provider.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QTransform>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kFrame{16};

// A box painted by its owner's function, so that it follows the page's animations.
class MotionBox final : public QWidget
{
public:
    using Paint = std::function<void(QPainter &, const QRectF &)>;
    MotionBox(QSize size, Paint paint) : m_paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // A width of 0 leaves the width to the layout; the placeholders use this to fill the
        // column.
        if (size.width() > 0)
            setFixedWidth(size.width());
        setFixedHeight(size.height());
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        m_paint(painter, QRectF(rect()));
    }

private:
    Paint m_paint;
};

QColor mixed(const QColor &from, const QColor &to, double t)
{
    // Linear in each channel: t 0 gives from and t 1 gives to. Alpha is not carried over, so the
    // result is opaque.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t), float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// The amber dot of the welcome card and the active onboarding step, pulsing with v: brighter
// and with a wider glow as v nears 1.
void paintPulsingDot(QPainter &painter, const QRectF &area, double v, const ScreenTheme &theme)
{
    const QColor amber = theme(colours::kWarning);
    // In a 24 by 24 box the dot covers 8 to 16 on both axes, which leaves 8 on every side for the
    // glow. The painter is clipped to the box, so a wider glow needs a larger one.
    const QRectF dot(area.center() - QPointF(4, 4), QSizeF(8, 8));
    paintSoftShadow(painter, dot, 4, {faded(amber, 0.2 + 0.3 * v), {0, 0}, 6 + 4 * v, 1});
    painter.setPen(Qt::NoPen);
    // The fill goes from 0.5 at v 0 to 1 at v 1, so the dot never vanishes between pulses.
    painter.setBrush(faded(amber, 0.5 + 0.5 * v));
    painter.drawEllipse(dot);
}

// The check button's refresh icon turned about its centre by `turn` of a full turn.
// Puts `dot` at the top right corner of `card`.
void pinDot(QLabel *card, QWidget *dot)
{
    // The layout belongs to the label and places only the dot; the label still draws its own text.
    // Adding the dot also makes the card its parent.
    auto *corner = new QHBoxLayout(card);
    corner->setContentsMargins(0, 14, 14, 0);
    corner->addStretch();
    corner->addWidget(dot, 0, Qt::AlignTop);
}

QLabel *viewerCard(const QString &name, const QString &text, const ScreenTheme &theme, int minHeight = 0)
{
    auto *card = new QLabel(text);
    card->setObjectName(name);
    // User and organization names end up in these labels, so any markup in them is shown as typed.
    card->setTextFormat(Qt::PlainText);
    card->setWordWrap(true);
    card->setFont(type::body());
    card->setMinimumHeight(minHeight);
    // The theme and name are copied into the function, so it does not depend on the caller's
    // references if it runs later.
    keepStyleSheet(card, [theme, name] {
        // Named, so that the pulsing dot inside keeps its own transparent ground.
        return QStringLiteral("#%4{background:%1;color:%2;border:1px solid %3;border-radius:16px;padding:18px;}")
                   .arg(theme(colours::kSurface).name(), theme(colours::kInk).name(), theme(colours::kBorder).name(), name);
    });
    return card;
}

} // namespace

// The order of the body matters: render and onFrame use the cards, the button and m_parts without
// null checks, so the watches, the ticker and the first frame come after all of them are built.
ViewerHomeScreen::ViewerHomeScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_motion(tk::Clock::current().now()),
      m_check([this] { checkChanged(); }, this),
      m_placeholders(new QWidget), m_cards(new QWidget), m_topbar(new QLabel), m_welcome(nullptr), m_orgCard(nullptr),
      m_checkButton(nullptr)
{
    setObjectName(QStringLiteral("viewerHome"));
    m_topbar->setObjectName(QStringLiteral("viewerTopbar"));
    m_topbar->setTextFormat(Qt::PlainText);
    m_topbar->setFont(AppFonts::ui(15, 600));
    m_topbar->setFixedHeight(56);
    keepStyleSheet(m_topbar, [this] {
        return QStringLiteral("background:%1;color:%2;padding:0 20px;").arg(m_theme(colours::kSurface).name(), m_theme(colours::kInk).name());
    });

    auto *placeholderColumn = new QVBoxLayout(m_placeholders);
    placeholderColumn->setContentsMargins(0, 0, 0, 0);
    placeholderColumn->setSpacing(16);
    // The boxes add up to 760, and with three gaps of 16 the loading column is 808 high.
    for (const int height : {180, 280, 200, 100}) {
        auto *box = new MotionBox({0, height}, [this](QPainter &painter, const QRectF &area) {
            painter.setPen(Qt::NoPen);
            // The time is read when the box paints, not when it is built, so an update() is enough
            // to move the colour on.
            painter.setBrush(mixed(m_theme(0xFFE5E5E5), m_theme(0xFFF0F0F0), m_motion.placeholder(tk::Clock::current().now())));
            painter.drawRoundedRect(area, 16, 16);
        });
        box->setObjectName(QStringLiteral("viewerPlaceholder"));
        placeholderColumn->addWidget(box);
    }

    // Makes a new box on each call, because a widget can sit in only one card.
    const auto pulsingDot = [this] {
        return new MotionBox({24, 24}, [this](QPainter &painter, const QRectF &area) {
            paintPulsingDot(painter, area, m_motion.pulse(tk::Clock::current().now()), m_theme);
        });
    };
    m_welcome = viewerCard(QStringLiteral("welcomeCard"), QString(), m_theme, 120);
    pinDot(m_welcome, pulsingDot());
    QLabel *track = viewerCard(QStringLiteral("progressTrack"),
                               QStringLiteral("✓ Account created\n✓ Joined the organization\n● Waiting for a role"), m_theme);
    pinDot(track, pulsingDot());
    m_orgCard = viewerCard(QStringLiteral("orgCard"), QString(), m_theme);
    m_checkButton = new RoleButton(QStringLiteral("checkRoleButton"), QString(), ButtonRole::primary, m_theme);
    m_checkButton->setButtonSize(ButtonSize::large);
    m_checkButton->setLabelFont(AppFonts::ui(15, 600));
    m_checkButton->setKitIcon(AppIcon::Refresh);
    // The result is dropped on purpose: a click during a running check changes nothing.
    connect(m_checkButton, &QAbstractButton::clicked, this, [this] { m_check.start(); });
    auto *signOutButton = new RoleButton(QStringLiteral("viewerSignOut"), QStringLiteral("Sign out"), ButtonRole::text, m_theme);
    signOutButton->setAccent(colours::kInkFaint);
    signOutButton->setLabelFont(AppFonts::ui(13.5, 500));
    connect(signOutButton, &QAbstractButton::clicked, this, [this] { tk::launch(this, signOut()); });
    auto *signOutRow = new QWidget;
    auto *signOutLine = new QHBoxLayout(signOutRow);
    signOutLine->setContentsMargins(0, 0, 0, 0);
    signOutLine->addWidget(signOutButton, 0, Qt::AlignHCenter);

    // Each part enters over its own share of the entrance, after its space.
    const struct {
        QWidget *view;
        int spaceBefore;
        // Shares of the whole entrance, from 0 to 1. The welcome card takes the first half and the
        // sign-out row the second; those between overlap, so the parts follow each other down the
        // page.
        double begin, end;
    } entering[] = {{m_welcome, 0, 0.00, 0.50},      {track, 16, 0.12, 0.60},         {viewerCard(QStringLiteral("whatNextCard"), QStringLiteral("What happens next\nOnce your role is assigned, your workspace opens here."), m_theme), 16, 0.24, 0.72},
                    {m_orgCard, 16, 0.34, 0.82},  {m_checkButton, 28, 0.44, 0.92}, {signOutRow, 12, 0.50, 1.00}};
    auto *cardColumn = new QVBoxLayout(m_cards);
    cardColumn->setContentsMargins(0, 0, 0, 0);
    // The gaps differ from part to part, 28 above the button but 12 above sign-out, so they come
    // from spaceBefore and not from the layout.
    cardColumn->setSpacing(0);
    for (const auto &part : entering) {
        cardColumn->addSpacing(part.spaceBefore);
        auto *stagger = new StaggerPart(part.view, part.begin, part.end, StaggerPart::Motion::FadeAndSlideEaseOutCubic);
        // Kept in display order for onFrame, which gives every part the same entrance value; each
        // part has its own begin and end.
        m_parts.push_back(stagger);
        cardColumn->addWidget(stagger);
    }

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("viewerContent"));
    content->setStyleSheet(QStringLiteral("#viewerContent{background:transparent;}"));
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(20, 24, 20, 24);
    // Both groups share the column. A hidden widget takes no room in a layout, so the visible one
    // starts at the top.
    contentColumn->addWidget(m_placeholders);
    contentColumn->addWidget(m_cards);
    contentColumn->addStretch();
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The content follows the width of the viewport, so the cards wrap their text and only the
    // height needs scrolling.
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("background:transparent;"));
    scroll->setWidget(content);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_topbar);
    column->addWidget(scroll, 1);

    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        // Without a user the name is empty and the greeting reads "Welcome, ".
        m_welcome->setText(QStringLiteral("Welcome, %1\nYou have joined the organization. An administrator will assign your role.")
                               .arg(state.user ? state.user->name : QString()));
    });
    m_ref.watch(organizationNotifierProvider, this, [this](const OrganizationState &state) {
        // A state without an organization keeps the name already stored, so cards once shown do
        // not fall back to placeholders.
        if (state.organization)
            m_organizationName = state.organization->name;
        render();
    });
    m_ticker.setSingleShot(false);
    m_ticker.setInterval(kFrame);
    connect(&m_ticker, &tk::Timer::timeout, this, &ViewerHomeScreen::onFrame);
    // Puts the parts at their starting progress before the first paint, without waiting for a
    // tick.
    onFrame();
    // Delayed until the event loop runs, so the request starts after construction is complete.
    // With this as context, the call is dropped if the screen is destroyed first.
    QTimer::singleShot(0, this, [this] { rebuild(); });
}

void ViewerHomeScreen::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_ticker.start();
    // The animations depend on the clock and not on counted ticks, so after a time hidden this
    // moves them straight to the current moment.
    onFrame();
}

void ViewerHomeScreen::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ticker.stop();
}

// Runs at both ends of a check, after isRefreshing has changed. Each end calls rebuild, so one
// check can ask for the organization twice, 1400 ms apart, unless the first request is still
// running at the second.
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
    const double turn = m_motion.spin(now);
    m_iconTurn = turn;
    m_checkButton->setIconTurn(turn);
    // The paint functions read the clock themselves, so they need only a repaint. Boxes in the
    // hidden group are skipped.
    for (QWidget *box : findChildren<MotionBox *>())
        if (box->isVisible())
            box->update();
}

void ViewerHomeScreen::rebuild()
{
    // The holder answers at once once it holds the organization; a failed request leaves the
    // placeholders until the next check or resize. A change of the holder's own state only
    // renders, so a failing server is not asked again and again.
    if (!m_requesting)
        tk::launch(this, requestOrganization());
    // Runs whether or not a request was started, so the button's label follows the check while an
    // answer is pending.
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
    // While loading the bar keeps its fixed height but shows no text.
    m_topbar->setText(loading ? QString() : m_organizationName.value_or(QString()));
    m_orgCard->setText(QStringLiteral("Organization\n") + m_organizationName.value_or(QString()));
    m_checkButton->setLabel(m_check.isRefreshing() ? QStringLiteral("Checking…") : QStringLiteral("Check for role update"));
}

QCoro::Task<> ViewerHomeScreen::requestOrganization()
{
    // Set before the first wait, so that a rebuild in the meantime starts no second request. Both
    // the normal path and the handler must clear it, or no later check would ask again.
    m_requesting = true;
    try {
        const Organization organization = co_await tk::guarded(this, m_ref.notifier(organizationNotifierProvider).getCurrentOrganization());
        m_requesting = false;
        m_organizationName = organization.name;
        qDebug().noquote() << "org:" << organization.name;
        render();
    } catch (const std::exception &) {
        // If a name is already known it stays, so a failed repeat check leaves the cards in place.
        m_requesting = false; // stays loading
    }
}

QCoro::Task<> ViewerHomeScreen::signOut()
{
    // Navigation waits for the sign-out to finish; if it throws, the next line is not reached and
    // the page stays.
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

void ViewerHomeScreen::paintEvent(QPaintEvent *)
{
    // The scroll area and its content are transparent, so this fill is the ground seen behind the
    // cards.
    QPainter(this).fillRect(rect(), m_theme(colours::kPage));
}

} // namespace oz
