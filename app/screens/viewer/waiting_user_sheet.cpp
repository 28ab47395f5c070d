/*
 * Shows the account sheet and handles the ways out of it. show() finds the navigator, builds the
 * sheet with the theme current at that moment and hands it over; the constructor fills a card that
 * sits as the only item in the sheet's own layout. The sheet may be wider than the card, so
 * resizeEvent() centres the card, paintEvent() fills the ground only there, and mousePressEvent()
 * treats the rest as outside. Both a press outside and "Sign out" leave through close(), which
 * pops the navigator.
 */
#include "screens/viewer/waiting_user_sheet.h"

#include "components/app_icon.h"
#include "components/elided_label.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/hover_flag.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_badge.h"
#include "screens/viewer/waiting_card.h"
#include "screens/viewer/waiting_pill.h"
#include "screens/viewer/waiting_texts.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <stdexcept>

namespace oz {
namespace {

constexpr int kSheetPadding = 20;
constexpr int kSignOutHeight = 50;

// The drag handle at the sheet's top: a short grey bar.
class Handle final : public QWidget
{
public:
    explicit Handle(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedSize(40, 4); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kBorderStrong));
        // A radius of 2 on a bar 4 high gives it fully round ends.
        painter.drawRoundedRect(QRectF(rect()), 2, 2);
    }

private:
    ScreenTheme m_theme;
};

// The red sign-out row: the log-out icon, "Sign out" and an arrow at the far end.
class SignOutRow final : public QAbstractButton
{
public:
    // The caption is set as the button's text, which paintEvent() reads back, so what is drawn and
    // what assistive tools are told stay the same. Strong focus lets the row be reached by Tab as
    // well as by a click.
    explicit SignOutRow(ScreenTheme theme) : m_theme(std::move(theme)), m_hover(this)
    {
        setObjectName(QStringLiteral("viewerSheetSignOut"));
        setText(QStringLiteral("Sign out"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setFixedHeight(kSignOutHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // QAbstractButton has no size of its own for a hand-painted face, so the row states one. The
    // width is only a wish, as the size policy lets it expand.
    [[nodiscard]] QSize sizeHint() const override { return {320, kSignOutHeight}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor red = m_theme(colours::kDanger);
        // Half a point on each side keeps the 1-point border wholly inside the widget.
        const QRectF row = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // The stronger border is the row's only sign of keyboard focus, so it has to stay visibly
        // different from the resting one.
        painter.setPen(QPen(faded(red, hasFocus() ? 0.6 : 0.2), 1));
        // darker(104) lowers the brightness by a factor of 1.04, a slight change under the
        // pointer.
        painter.setBrush(m_hover.isOn() ? m_theme(colours::kDangerTint).darker(104) : m_theme(colours::kDangerTint));
        painter.drawRoundedRect(row, radius::k12, radius::k12);
        paintAppIcon(painter, AppIcon::SignOut, QRectF(space::k16, row.center().y() - 10, 20, 20), red);
        painter.setPen(red);
        painter.setFont(AppFonts::ui(14, 600));
        // The text starts after the icon and its gap, and stops 40 points before the right edge to
        // keep clear of the arrow.
        painter.drawText(row.adjusted(space::k16 + 20 + space::k12, 0, -40, 0), Qt::AlignVCenter | Qt::AlignLeft, text());
        paintFormIcon(painter, FormIcon::ChevronRight, QRectF(row.right() - space::k16 - 16, row.center().y() - 8, 16, 16),
                      faded(red, 0.7));
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace

// The user and the organization's name are read only here, so a change to either does not reach a
// sheet that is already open. Only the callback and the theme are kept for later.
WaitingUserSheet::WaitingUserSheet(const User &user, const QString &organizationName, std::function<void()> signOut,
                                   ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_signOut(std::move(signOut)), m_theme(std::move(theme)), m_card(new QWidget)
{
    setObjectName(QStringLiteral("viewerUserSheet"));
    m_card->setObjectName(QStringLiteral("viewerUserSheetCard"));
    m_card->setMaximumWidth(kMaxWidth);

    auto *avatar = new WaitingBadge(QStringLiteral("viewerSheetAvatar"),
                                    {.side = 50, .fill = colours::kPrimaryTint, .ink = colours::kPrimary, .letterSize = 18}, m_theme);
    avatar->setLetter(personLetter(user));
    ElidedLabel *name = waitingLine(QStringLiteral("viewerSheetName"), user.name, AppFonts::ui(15, 700), m_theme, colours::kInk);
    ElidedLabel *email = waitingLine(QStringLiteral("viewerSheetEmail"), user.email, AppFonts::ui(12, 400), m_theme, colours::kInkMuted);
    auto *viewer = new WaitingPill(QStringLiteral("viewerSheetRole"), QStringLiteral("VIEWER"),
                                   {.ink = colours::kWarning, .fill = colours::kWarningSoft, .fontSize = 10.5}, m_theme);

    auto *organization = new WaitingCard(QStringLiteral("viewerSheetOrganization"), WaitingCard::Ground::well, m_theme);
    auto *tile = new WaitingBadge(QStringLiteral("viewerSheetOrganizationLetter"),
                                  {.shape = WaitingBadge::Shape::tile, .side = 28, .fill = colours::kSurfaceMuted,
                                   .ink = colours::kInkSlate, .letterSize = 12.5},
                                  m_theme);
    tile->setLetter(organizationLetter(organizationName));
    ElidedLabel *organizationText =
        waitingLine(QStringLiteral("viewerSheetOrganizationName"), organizationName, AppFonts::ui(13, 600), m_theme, colours::kInk);
    ElidedLabel *membership = waitingLine(QStringLiteral("viewerSheetMembership"), QStringLiteral("Member · Role pending"),
                                        AppFonts::ui(11.5, 400), m_theme, colours::kInkMuted);
    // A pill without text, 6 high and 6 wide, with ink and fill alike, serves as the amber dot.
    auto *pendingDot = new WaitingPill(QStringLiteral("viewerSheetPendingDot"), QString(),
                                       {.ink = colours::kWarning, .fill = colours::kWarning, .height = 6}, m_theme);
    pendingDot->setFixedWidth(6);

    auto *signOutRow = new SignOutRow(m_theme);
    connect(signOutRow, &QAbstractButton::clicked, this, &WaitingUserSheet::signOut);

    using namespace tk::layout;
    Row{Spacing{0}, tile, Space{space::k10}, Column{noMargin, Spacing{1}, organizationText, membership}, Space{space::k10},
        pendingDot}
        .attachTo(organization);
    // Margins go on after attachTo(), which gives the card its layout; before that layout() would
    // be null.
    organization->layout()->setContentsMargins(space::k12, space::k10, space::k14, space::k10);
    Column{Spacing{0}, Row{noMargin, stretch, new Handle(m_theme), stretch}, Space{space::k20},
           Row{noMargin, Spacing{0}, avatar, Space{space::k14}, Column{noMargin, Spacing{2}, stretch, name, email, stretch},
               Space{space::k12}, viewer},
           Space{space::k16}, organization, Space{space::k16}, waitingDivider(m_theme), Space{space::k16}, signOutRow}
        .attachTo(m_card);
    // The window's bottom inset is none on a desktop: 20 points stay free below.
    m_card->layout()->setContentsMargins(kSheetPadding, space::k10, kSheetPadding, kSheetPadding);
    // The side margins of this layout are later replaced by resizeEvent(), which relies on the
    // layout being in place from here on.
    Row{noMargin, m_card}.attachTo(this);
}

// Halves the width beyond 640 between the two sides: a sheet 1000 wide gets 180 on each, while one
// 400 wide would come to -120 and is held at 0, so the card fills it.
void WaitingUserSheet::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The whole width of a phone's window, a phone sheet's width in the middle of a wider one.
    const int side = std::max(0, (width() - kMaxWidth) / 2);
    layout()->setContentsMargins(side, 0, side, 0);
}

// Throws std::logic_error when `context` is not inside a navigator, before a sheet is created.
// `signOut` may be empty.
tk::Future<std::any> WaitingUserSheet::show(const QWidget *context, const User &user, const QString &organizationName,
                                            std::function<void()> signOut)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the account sheet needs a view shown in a navigator");
    auto *sheet = new WaitingUserSheet(user, organizationName, std::move(signOut), ScreenTheme::current());
    return navigator->showBottomSheet(sheet, {.name = QStringLiteral("viewerUserSheet"),
                                              .barrier = {.accessibleName = QStringLiteral("Close")}});
}

void WaitingUserSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card(m_card->geometry());
    QPainterPath surface;
    // The shape reaches 20 points below the card and the clip cuts that part off, so only the top
    // corners look round. For a card 300 high the lower rounding falls between 300 and 320,
    // outside the clip.
    surface.addRoundedRect(card.adjusted(0, 0, 0, kTopRadius), kTopRadius, kTopRadius);
    painter.setClipRect(card);
    painter.fillPath(surface, m_theme(colours::kSurface));
}

// Presses that the card's children leave unhandled come up to here too, so the position decides.
// The card is a direct child, so its geometry and the event's position share the sheet's
// coordinates.
void WaitingUserSheet::mousePressEvent(QMouseEvent *event)
{
    // Beside the card is the barrier's place.
    if (!m_card->geometry().contains(event->position().toPoint())) {
        close();
        return;
    }
    QWidget::mousePressEvent(event);
}

// Hides QWidget::close() inside this class: it pops the navigator instead of closing the widget,
// and does nothing when the sheet is in no navigator.
void WaitingUserSheet::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->pop();
}

// The callback is copied to the stack because popping may destroy the sheet and m_signOut with it.
// For the same reason no member may be used after close(). An empty callback just closes the
// sheet.
void WaitingUserSheet::signOut()
{
    // The sheet goes first; the sign-out runs on the page, which outlives it.
    const std::function<void()> action = m_signOut;
    close();
    if (action)
        action();
}

} // namespace oz
