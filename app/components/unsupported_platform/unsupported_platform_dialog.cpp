/*
 * Assembles the dialog as one translucent widget: a painted card inside a wide margin for its
 * shadow, the hero strip on top and four content parts below. The constructor builds everything
 * and starts a timer, after which one animation from 0 to 1 moves the progress of the content
 * parts and the strip's three parts together. Pressing either button sets m_closing, which also
 * keeps a late timer from starting the entrance, then asks for the dialog to be closed and runs
 * the sign-out callback. show() puts the dialog in a navigator.
 */
#include "components/unsupported_platform/unsupported_platform_dialog.h"

#include "components/app_icon.h"
#include "components/blocking_barrier.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/entrance_effect.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "components/stagger_part.h"
#include "components/unsupported_platform/hero_strip.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/timer.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <chrono>
#include <stdexcept>

namespace oz {

namespace {

constexpr int kCardRadius = 20;
// Half of the 320 ms popup entrance that show() plays, so the parts begin to move while the card
// is still arriving.
constexpr std::chrono::milliseconds kStartDelay{160};
constexpr int kStaggerMs = 600;

// The small pill with a dot and the role's name that opens the header.
class RolePill final : public QWidget
{
public:
    RolePill(QString role, ScreenTheme theme)
        : m_role(std::move(role))
        , m_theme(std::move(theme))
    {
        // The 32 is the 21 points before the text, which hold the dot, and 11 after it.
        setFixedSize(QFontMetrics(font()).horizontalAdvance(m_role) + 32, 24);
    }

    // Hides QWidget::font(), so that the width measured in the constructor and the painted text
    // use the same font.
    QFont font() const { return type::badge(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor blue = m_theme(colours::kPrimary);
        const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(faded(blue, 0.18), 1));
        painter.setBrush(m_theme(colours::kPrimarySoft));
        painter.drawRoundedRect(bounds, bounds.height() / 2, bounds.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(blue);
        painter.drawEllipse(QPointF(13, height() / 2.0), 3, 3);
        painter.setFont(font());
        painter.setPen(blue);
        painter.drawText(QRectF(21, 0, width() - 21, height()), Qt::AlignVCenter, m_role);
    }

private:
    QString m_role;
    ScreenTheme m_theme;
};

} // namespace

UnsupportedPlatformDialog::UnsupportedPlatformDialog(QString role, OzmiraPlatform current,
                                                     std::function<void()> onSignOut, ScreenTheme theme,
                                                     QWidget *parent)
    : QWidget(parent)
    , m_role(std::move(role))
    , m_current(current)
    , m_onSignOut(std::move(onSignOut))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("unsupportedPlatformDialog"));
    setAccessibleName(QStringLiteral("Unsupported platform"));
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumWidth(kMaxCardWidth + 2 * kShadowMargin);

    using Motion = StaggerPart::Motion;
    auto *hero = new HeroStrip(m_current, requiredPlatform(), m_theme);
    auto *body = plainParagraph(QStringLiteral("bodyText"), QString(), type::body(), m_theme, colours::kInkMuted);
    body->setTextFormat(Qt::RichText);
    // The paragraph needs rich text for its line height, so the role and labels are escaped to
    // show any < or & as typed.
    body->setText(QStringLiteral("<p style=\"line-height:22px\">%1</p>").arg(bodyText().toHtmlEscaped()));
    // The parts are made without a parent; once their layout joins the dialog's, the dialog
    // becomes their parent.
    const auto headerPart = new StaggerPart(buildHeader(), 0.0, 0.5, Motion::FadeAndSlide);
    const auto bodyPart = new StaggerPart(body, 0.15, 0.6, Motion::FadeAndSlide);
    const auto instructionPart = new StaggerPart(buildInstructionCard(), 0.28, 0.72, Motion::FadeAndSlide);
    const auto buttonsPart = new StaggerPart(buildButtons(), 0.45, 1.0, Motion::FadeAndSlide);
    // The strip's own parts join the array, so one animation drives all seven.
    m_parts = {headerPart, bodyPart, instructionPart, buttonsPart, hero->parts()[0], hero->parts()[1], hero->parts()[2]};

    auto *content = new QVBoxLayout;
    content->setContentsMargins(28, 24, 28, 26);
    content->setSpacing(0);
    content->addWidget(headerPart);
    content->addSpacing(10);
    content->addWidget(bodyPart);
    content->addSpacing(18);
    content->addWidget(instructionPart);
    content->addSpacing(22);
    content->addWidget(buttonsPart);

    auto *card = new QVBoxLayout(this);
    // The margins match the card rectangle in paintEvent(), so the content lies on the painted
    // card and not in its shadow room.
    card->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    card->setSpacing(0);
    card->addWidget(hero);
    card->addLayout(content);

    m_stagger = new QVariantAnimation(this);
    m_stagger->setDuration(kStaggerMs);
    m_stagger->setStartValue(0.0);
    m_stagger->setEndValue(1.0);
    connect(m_stagger, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        for (StaggerPart *part : m_parts)
            part->setProgress(value.toDouble());
    });
    // On the toolkit's clock, so that a test can step through the delay.
    auto *startDelay = new tk::Timer(this);
    connect(startDelay, &tk::Timer::timeout, this, &UnsupportedPlatformDialog::startEntrance);
    startDelay->start(kStartDelay);
}

OzmiraPlatform UnsupportedPlatformDialog::requiredPlatform() const
{
    return m_current == OzmiraPlatform::desktop ? OzmiraPlatform::mobile : OzmiraPlatform::desktop;
}

QString UnsupportedPlatformDialog::title() const
{
    return platformLabel(requiredPlatform()) + QStringLiteral(" access required");
}

QString UnsupportedPlatformDialog::bodyText() const
{
    // The labels are lowered here because they stand mid-sentence; title() opens with one and
    // leaves it as it is.
    return QStringLiteral("Your ") + m_role + QStringLiteral(" account is only available on ") +
           platformLabel(requiredPlatform()).toLower() + QStringLiteral(". You're currently signed in on ") +
           platformLabel(m_current).toLower() +
           QStringLiteral(", which doesn't support the tools and views your role needs.");
}

QString UnsupportedPlatformDialog::instructionText() const
{
    const QString required = platformLabel(requiredPlatform());
    return QStringLiteral("Download the ozmira ") + required.toLower() + QStringLiteral(" app to access your ") +
           required + QStringLiteral(" workspace.");
}

// Throws std::logic_error before creating anything when `context` is in no navigator. The role and
// current platform are fixed here, so the required platform is always mobile.
tk::Future<std::any> UnsupportedPlatformDialog::show(const QWidget *context, std::function<void()> onSignOut)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the unsupported-platform dialog needs a view shown in a navigator");
    auto *dialog = new UnsupportedPlatformDialog(QStringLiteral("design"), OzmiraPlatform::desktop, std::move(onSignOut),
                                                 ScreenTheme::current());
    // The navigator is the connection's context object, so the lambda is dropped when the
    // navigator goes.
    QObject::connect(dialog, &UnsupportedPlatformDialog::closeRequested, navigator, [navigator] { navigator->pop(); });
    playPopupEntrance(dialog, std::chrono::milliseconds(320), 0.92);
    // The card keeps 24 points from the window's sides and 32 from its top and bottom.
    return navigator->showDialog(dialog,
                                 {.name = QStringLiteral("unsupportedPlatformDialog"),
                                  .barrier = blockingBarrier(QStringLiteral("Unsupported platform"))},
                                 insetsForShadowedCard(QMargins(24, 32, 24, 32), kShadowMargin));
}

QSize UnsupportedPlatformDialog::sizeHint() const
{
    const int width = kMaxCardWidth + 2 * kShadowMargin;
    // The texts wrap, so the height follows from the width: it is asked for at the full 420 + 2 *
    // 84 = 588.
    return {width, heightForWidth(width)};
}

// The three builders return widgets without a parent; the constructor hands each to a StaggerPart.
// They read m_role, m_current and m_theme, which have to be set first.
QWidget *UnsupportedPlatformDialog::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new RolePill(m_role, m_theme), 0, Qt::AlignLeft);
    QFont titleFont = type::title();
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    column->addWidget(plainParagraph(QStringLiteral("title"), title(), titleFont, m_theme, colours::kInk));
    return header;
}

QWidget *UnsupportedPlatformDialog::buildInstructionCard()
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("instructionCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the border off the child widgets. The theme is captured by value, so
    // the function does not depend on the dialog.
    keepStyleSheet(card, [theme = m_theme] {
        return QStringLiteral("#instructionCard { background: %1; border: 1px solid %2; border-radius: 12px; }")
                   .arg(cssColour(theme(colours::kPage)), cssColour(theme(colours::kBorder)));
    });
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 14, 12);
    row->setSpacing(12);

    auto *tile = new QLabel;
    tile->setFixedSize(36, 36);
    tile->setAlignment(Qt::AlignCenter);
    // Icon and background are set in one function, so that both take their colours from the same
    // theme.
    keepToned(tile, [tile, theme = m_theme] {
        tile->setPixmap(appIcon(AppIcon::Phone, theme(colours::kPrimary), 18).pixmap(18, 18));
        tile->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(cssColour(theme(colours::kPrimaryTint))));
    });
    row->addWidget(tile, 0, Qt::AlignTop);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *heading = plainParagraph(QStringLiteral("instructionHeading"), QString(), AppFonts::ui(13, 500), m_theme,
                                   colours::kInkSoft);
    heading->setTextFormat(Qt::RichText);
    heading->setText(QStringLiteral("Switch to <b>%1</b>").arg(platformLabel(requiredPlatform())));
    texts->addWidget(heading);
    texts->addWidget(
        plainParagraph(QStringLiteral("instructionText"), instructionText(), type::caption(), m_theme, colours::kInkMuted));
    row->addLayout(texts, 1);
    return card;
}

QWidget *UnsupportedPlatformDialog::buildButtons()
{
    auto *buttons = new QWidget;
    auto *row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);

    auto *signOut = new RoleButton(QStringLiteral("signOutButton"), QStringLiteral("Sign out"), ButtonRole::outlined, m_theme);
    auto *open = new RoleButton(QStringLiteral("openOnButton"), QStringLiteral("Open on ") + platformLabel(requiredPlatform()),
                                ButtonRole::primary, m_theme);
    open->setAccent(0xFF3B72E3);
    open->setKitIcon(AppIcon::Phone);

    for (RoleButton *button : {signOut, open}) {
        button->setButtonSize(ButtonSize::large);
        button->setFixedHeight(44);
        // Both buttons share one slot, so its m_closing check also covers pressing one right after
        // the other.
        connect(button, &QAbstractButton::clicked, this, &UnsupportedPlatformDialog::onButtonPressed);
    }
    // Stretches of 1 and 2 give the primary button twice the share of the width.
    row->addWidget(signOut, 1);
    row->addWidget(open, 2);
    return buttons;
}

// The start delay can run out after a button was pressed, for instance pressed at 100 ms with the
// timer due at 160; the entrance then stays off.
void UnsupportedPlatformDialog::startEntrance()
{
    if (m_closing)
        return;
    m_entranceStarted = true;
    m_stagger->start();
}

void UnsupportedPlatformDialog::onButtonPressed()
{
    if (m_closing)
        return;
    // The flag is set before the signal goes out, so a second press or a re-entrant call does
    // nothing and closeRequested is emitted once.
    m_closing = true;
    m_stagger->stop();
    // Copied to a local because the receiver of closeRequested may destroy the dialog and
    // m_onSignOut with it; after the emit no member is touched.
    const std::function<void()> signOut = m_onSignOut;
    emit closeRequested();
    // An empty callback is allowed: the dialog then just closes.
    if (signOut)
        signOut();
}

void UnsupportedPlatformDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    // Shadows go down first, the wide one falling 24 points and the tight one 2; the card is then
    // painted over their middle.
    paintSoftShadow(painter, card, kCardRadius, {m_theme.pick(colours::elevation::kShadowKey), QPointF(0, 24), 48, -8});
    paintSoftShadow(painter, card, kCardRadius, {m_theme.pick(colours::elevation::kShadowAmbient), QPointF(0, 2), 8, 0});
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card, kCardRadius, kCardRadius);
}

} // namespace oz
