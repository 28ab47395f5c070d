/*
 * Offers one organization on a card painted at the bottom of a transparent popup. show() builds
 * the dialog, attaches the slide-up effect and hands the popup to the navigator as a bottom sheet.
 * The widget can be larger than its card, so painting, child geometry and click tests all take the
 * card's place from cardRect(). Continue runs join(), which leads to the splash screen on success,
 * or shows the failure and makes the button usable again.
 */
#include "components/welcome_to_organization_dialog.h"

#include "components/app_icon.h"
#include "components/icon_view.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QGraphicsEffect>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {

namespace {

constexpr int kDialogRadius = 16;
constexpr int kSidePadding = 24;
constexpr int kEndPadding = 28;
constexpr int kSlideMs = 300;

const QString kIntroduction = QStringLiteral(
    "Connect with your team by joining your organization.\n\nOnce you're in, you'll be able to collaborate on print "
    "jobs, manage materials, and track production together.");

// Draws the popup moved down by what is left of its way up, so it rises from the bottom edge.
class SlideUp final : public QGraphicsEffect
{
public:
    // Attaches itself to the popup and starts at once, so creating it is all a caller does; the
    // popup owns it from then on.
    explicit SlideUp(QWidget *popup) : QGraphicsEffect(popup), m_animation(new QVariantAnimation(this))
    {
        m_animation->setStartValue(0.0);
        m_animation->setEndValue(1.0);
        m_animation->setDuration(kSlideMs);
        m_animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_progress = value.toReal();
            update();
        });
        // Taking the effect off also deletes it, so the popup paints directly, without the detour
        // through a pixmap, once it is up.
        connect(m_animation, &QVariantAnimation::finished, popup, [popup] { popup->setGraphicsEffect(nullptr); });
        popup->setGraphicsEffect(this);
        m_animation->start();
    }

protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset);
        // With a height of 400 and progress at 0.25, the picture is drawn 300 lower; at 1.0 it
        // sits in its real place. Only the painting moves, the widget's geometry does not.
        const qreal rise = (1.0 - m_progress) * boundingRect().height();
        painter->drawPixmap(QPointF(offset) + QPointF(0, rise), picture);
    }

private:
    QVariantAnimation *m_animation;
    qreal m_progress = 0;
};

QLabel *paragraph(const QString &objectName, const QString &text, const QFont &font, qreal lineHeight,
                  const ScreenTheme &theme, QRgb colour)
{
    QLabel *label = plainLabel(objectName, QString(), font, theme, colour);
    setSpacedText(label, text, lineHeight); // the server's name escaped
    // Wrapping makes the label's height depend on its width, which is why cardHeight() asks for a
    // height at the card's width.
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

QFont weighted(qreal size, int weight)
{
    return AppFonts::ui(size, weight);
}

} // namespace

WelcomeToOrganizationDialog::WelcomeToOrganizationDialog(Organization organization, Join joinOffer, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_organization(std::move(organization))
    , m_join(std::move(joinOffer))
    , m_theme(std::move(theme))
    , m_card(new QWidget(this))
    , m_continue(new RoleButton(QStringLiteral("continueButton"), QStringLiteral("Continue"), ButtonRole::primary, m_theme))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::text, m_theme))
{
    setObjectName(QStringLiteral("welcomeToOrganizationDialog"));
    // Leaves the area around the card see-through; paintEvent() fills only the card's rounded
    // rectangle.
    setAttribute(Qt::WA_TranslucentBackground);
    m_card->setObjectName(QStringLiteral("welcomeCard"));

    QLabel *greeting = paragraph(QStringLiteral("greeting"), QStringLiteral("Welcome to\n") + m_organization.name + u'!',
                                 weighted(27, 700), 1.3, m_theme, colours::kInk);
    QLabel *introduction =
        paragraph(QStringLiteral("introduction"), kIntroduction, weighted(15, 400), 1.4, m_theme, colours::kInkMuted);

    // The card's own larger type: its action reads as part of the greeting.
    m_continue->setButtonSize(ButtonSize::large);
    m_continue->setLabelFont(weighted(16, 600));
    m_continue->setKitIcon(AppIcon::ArrowForward, IconPlace::trailing);
    // Continue is disabled while a join runs, so this is the look the user sees during the wait.
    m_continue->setDisabledLook(DisabledLook::solid);
    m_cancel->setAccent(colours::kInkMuted);
    m_cancel->setLabelFont(weighted(15, 400));
    m_cancel->setFullWidth(true);

    using namespace tk::layout;
    auto *icon = new IconView(AppIcon::Building, 65, colours::kPrimary, m_theme);
    // Cancel hugs its label; the space around it keeps it where a padded link stood.
    Column{Spacing{0}, Row{stretch, icon, stretch}, Space{18}, greeting, Space{14}, introduction, Space{26},
           m_continue, Space{10}, m_cancel, Space{5}}
        .attachTo(m_card);
    // The card has a layout only after attachTo(), so the margins have to be set after it.
    m_card->layout()->setContentsMargins(kSidePadding, kEndPadding, kSidePadding, kEndPadding);
    // cardRect() and cardHeight() reckon with this same width; a different one here would make the
    // painted card and its contents disagree.
    m_card->setFixedWidth(kCardWidth);

    connect(m_continue, &QAbstractButton::clicked, this, [this] { tk::launch(this, join()); });
    connect(m_cancel, &QAbstractButton::clicked, this, &WelcomeToOrganizationDialog::close);
}

tk::Future<std::any> WelcomeToOrganizationDialog::show(const QWidget *context, Organization organization, Join joinOffer)
{
    // The popup can only be shown inside a navigator, so a context without one is a caller's error
    // and throws before anything is created.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the welcome dialog needs a view shown in a navigator");
    auto *dialog = new WelcomeToOrganizationDialog(std::move(organization), std::move(joinOffer));
    new SlideUp(dialog);
    return navigator->showBottomSheet(dialog, {.name = QStringLiteral("welcomeToOrganizationDialog"),
                                               .barrier = {.accessibleName = QStringLiteral("Close")}});
}

QCoro::Task<> WelcomeToOrganizationDialog::join()
{
    // Disabled before the first wait, so a second click cannot start another join while this one
    // runs.
    m_continue->setEnabled(false);
    const QString organizationId = m_organization.id;
    QString failure;
    // A thrown error becomes text too, so both kinds of failure take the same path below.
    try {
        failure = co_await tk::guarded(this, m_join(organizationId));
    } catch (const std::exception &error) {
        failure = QString::fromUtf8(error.what());
    }
    // Empty text means joined. The button stays disabled here, since the dialog is being left.
    if (failure.isEmpty()) {
        // The splash screen's session check finds the new organization and takes the user home.
        AppRoutes::navigateAndRemoveUntil(this, routes::kSplash);
        co_return;
    }
    AppToast::error(failure);
    // After a failure the dialog stays open and the user can try again.
    m_continue->setEnabled(true);
}

// Hides QWidget::close(): it pops the navigator's route instead of closing the widget itself, and
// does nothing outside a navigator.
void WelcomeToOrganizationDialog::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->pop();
}

int WelcomeToOrganizationDialog::cardHeight() const
{
    // heightForWidth() gives -1 when the layout has no width-dependent height; the plain size hint
    // then serves.
    const int wrapped = m_card->heightForWidth(kCardWidth);
    return wrapped > 0 ? wrapped : m_card->sizeHint().height();
}

QRect WelcomeToOrganizationDialog::cardRect() const
{
    // Centred across and held above the bottom edge: in an 800 by 600 popup, a card 400 high lies
    // at x 230, y 172.
    return {(width() - kCardWidth) / 2, height() - kBottomMargin - cardHeight(), kCardWidth, cardHeight()};
}

QSize WelcomeToOrganizationDialog::sizeHint() const
{
    // Leaves the bottom margin below the card and as much above it, so a card 400 high asks for
    // 456.
    return {kCardWidth, cardHeight() + 2 * kBottomMargin};
}

void WelcomeToOrganizationDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The card has no layout above it, so each resize must place it by hand, on the rectangle
    // paintEvent() fills.
    m_card->setGeometry(cardRect());
}

void WelcomeToOrganizationDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(cardRect()), kDialogRadius, kDialogRadius);
}

void WelcomeToOrganizationDialog::mousePressEvent(QMouseEvent *event)
{
    // Beside the card the popup is part of the barrier: a click there closes it too.
    if (!cardRect().contains(event->position().toPoint()))
        close();
}

} // namespace oz
