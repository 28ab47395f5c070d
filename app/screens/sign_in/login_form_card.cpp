/*
 * Shows one form for both signing in and registering, inside a scroll area on a painted card. The
 * widgets are built once and never rebuilt: three flags, for mode, password visibility and
 * loading, hold the state, and each setter changes its flag and calls render(), which brings the
 * widgets in line. Submitting only emits a signal; the owner reads the field texts and reports
 * progress back through setLoading().
 */
#include "screens/sign_in/login_form_card.h"

#include "components/app_icon.h"
#include "components/keep_toned.h"
#include "components/login_field.h"
#include "components/logo.h"
#include "components/lottie_view.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/soft_shadow.h"
#include "core/assets/app_assets.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/sign_in/loading_caption.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr int kRadius = 20;

// Works on its own copy, so the caller's font keeps its spacing.
QFont tight(QFont font, qreal spacing)
{
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}

// A widget rather than layout spacing, because render() can hide a widget along with the field it
// belongs to.
QWidget *gap(int height)
{
    auto *spacer = new QWidget;
    spacer->setFixedHeight(height);
    return spacer;
}

} // namespace

LoginFormCard::LoginFormCard(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("loginFormCard"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The shadow is painted inside this widget, so its margin on both sides is added to the card's
    // own width.
    setMaximumWidth(kMaxWidth + 2 * kShadowMargin);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, m_theme, QMargins(0, 20, 4, 20));
    // Has to come before the icon callback and render() below, which use the widgets created here.
    m_content = buildContent();
    scroll->setWidget(m_content);
    keepToned(this, [this] { applyEyeIcon(); });

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    outer->addWidget(scroll);
    render();
}

QSize LoginFormCard::sizeHint() const
{
    const int margins = 2 * kShadowMargin;
    // The height comes from the form itself, not from the scroll area, so the card asks for enough
    // room to show everything. Given less, the form scrolls.
    return {kMaxWidth + margins, m_content->sizeHint().height() + margins};
}

QWidget *LoginFormCard::buildContent()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(36, 40, 36, 32);
    column->setSpacing(0);

    auto *brand = new QHBoxLayout;
    brand->setSpacing(10);
    brand->addStretch();
    brand->addWidget(new Logo(34));
    brand->addWidget(plainLabel(QStringLiteral("brandWord"), QStringLiteral("quenmar"), tight(AppFonts::ui(22, 700), -0.4),
                                m_theme, colours::kInk));
    brand->addStretch();
    column->addLayout(brand);
    column->addWidget(gap(28));

    // Left empty here, like the subtitle, the submit label and the mode row: render() fills them
    // in for the current mode.
    m_title = plainLabel(QStringLiteral("title"), QString(), tight(type::display(), -0.4), m_theme, colours::kInk);
    column->addWidget(m_title);
    column->addWidget(gap(6));
    m_subtitle = plainLabel(QStringLiteral("subtitle"), QString(), type::body(), m_theme, colours::kInkFaint);
    column->addWidget(m_subtitle);
    column->addWidget(gap(32));

    m_name = new LoginField(QStringLiteral("nameField"), QStringLiteral("Name"), AppIcon::Person, m_theme);
    m_name->setInputMethodHints(Qt::ImhNoPredictiveText);
    m_email = new LoginField(QStringLiteral("emailField"), QStringLiteral("Email"), AppIcon::Envelope, m_theme);
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_password = new LoginField(QStringLiteral("passwordField"), QStringLiteral("Password"), AppIcon::Lock, m_theme);
    m_confirmation =
        new LoginField(QStringLiteral("confirmationField"), QStringLiteral("Confirm password"), AppIcon::Lock, m_theme);
    // The empty icon is replaced by applyEyeIcon().
    m_passwordToggle = m_password->addAction(QIcon(), QLineEdit::TrailingPosition);
    m_passwordToggle->setObjectName(QStringLiteral("passwordVisibilityToggle"));
    // The confirmation has no eye of its own: the password field's eye reveals both.
    connect(m_passwordToggle, &QAction::triggered, this, [this] { setPasswordHidden(!m_passwordHidden); });

    // Kept as members because they appear only when registering; the other gaps are always there.
    m_nameGap = gap(12);
    m_confirmationGap = gap(12);
    m_registerGap = gap(12);
    column->addWidget(m_name);
    column->addWidget(m_nameGap);
    column->addWidget(m_email);
    column->addWidget(gap(12));
    column->addWidget(m_password);
    column->addWidget(m_confirmationGap);
    column->addWidget(m_confirmation);

    m_forgotPassword = new RoleButton(QStringLiteral("forgotPasswordButton"), QStringLiteral("Forgot password?"),
                                      ButtonRole::text, m_theme);
    column->addWidget(m_forgotPassword, 0, Qt::AlignRight);
    // When registering, the forgotten-password button is hidden, and this gap adds to the next for
    // 24 points above the submit button. When signing in, only the next 12 remain below the link.
    column->addWidget(m_registerGap);
    column->addWidget(gap(12));

    m_submit = new RoleButton(QStringLiteral("submitButton"), QString(), ButtonRole::primary, m_theme);
    m_submit->setButtonSize(ButtonSize::large);
    // The card's main action in its own slightly smaller type and height.
    m_submit->setFixedHeight(46);
    m_submit->setLabelFont(AppFonts::ui(14.5, 600));
    connect(m_submit, &QAbstractButton::clicked, this, &LoginFormCard::submitRequested);
    // Return goes through the button's click, so keyboard and mouse end in the same signal.
    // render() disables the fields while loading, which keeps Return from submitting a second
    // time.
    for (LoginField *field : {m_name, m_email, m_password, m_confirmation})
        connect(field, &QLineEdit::returnPressed, m_submit, &QAbstractButton::click);
    column->addWidget(m_submit);

    // Takes the submit button's place in the column; render() shows one or the other, never both.
    m_loadingBox = new QWidget;
    auto *loading = new QVBoxLayout(m_loadingBox);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->setSpacing(0);
    m_animation = new LottieView(AppAssets::file(QStringLiteral("assets/animations/loading.json")), QSize(150, 150));
    m_caption = new LoadingCaption;
    keepToned(m_caption, [caption = m_caption, theme = m_theme] { caption->setColour(theme(colours::kPrimary)); });
    loading->addWidget(m_animation, 0, Qt::AlignHCenter);
    loading->addWidget(m_caption, 0, Qt::AlignHCenter);
    column->addWidget(m_loadingBox);
    column->addWidget(gap(12));

    auto *modeRow = new QHBoxLayout;
    modeRow->setSpacing(4);
    modeRow->addStretch();
    m_modeQuestion = plainLabel(QStringLiteral("modeQuestion"), QString(), type::bodySmall(), m_theme, colours::kInkMuted);
    modeRow->addWidget(m_modeQuestion);
    m_modeSwitch = new RoleButton(QStringLiteral("modeSwitchButton"), QString(), ButtonRole::text, m_theme);
    // Changes the mode in place. The fields are not cleared, so an email or password already typed
    // carries over.
    connect(m_modeSwitch, &QAbstractButton::clicked, this, [this] { setSigningIn(!m_signingIn); });
    modeRow->addWidget(m_modeSwitch);
    modeRow->addStretch();
    column->addLayout(modeRow);
    column->addStretch();
    return content;
}

void LoginFormCard::setSigningIn(bool signingIn)
{
    m_signingIn = signingIn;
    render();
}

void LoginFormCard::setPasswordHidden(bool hidden)
{
    m_passwordHidden = hidden;
    render();
}

void LoginFormCard::setLoading(bool loading)
{
    // A repeated call with the same value must not restart the caption from its first text.
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading)
        m_caption->restart();
    else
        m_caption->stop();
    render();
}

QString LoginFormCard::email() const
{
    // Returned as typed, without trimming, as are the other three fields.
    return m_email->text();
}

QString LoginFormCard::password() const
{
    return m_password->text();
}

QString LoginFormCard::confirmation() const
{
    return m_confirmation->text();
}

QString LoginFormCard::displayName() const
{
    return m_name->text();
}

void LoginFormCard::render()
{
    // Sets every dependent property from the flags on each call, not just what changed, so the
    // order in which the setters are called does not matter.
    const bool registering = !m_signingIn;
    m_title->setText(m_signingIn ? QStringLiteral("Welcome back") : QStringLiteral("Create your account"));
    m_subtitle->setText(m_signingIn ? QStringLiteral("Log in to your quenmar workspace")
                                    : QStringLiteral("Set up your account to get started"));
    // A hidden widget takes no room in the layout. Hiding the gaps with their fields avoids blank
    // stretches when signing in.
    for (QWidget *part : {static_cast<QWidget *>(m_name), m_nameGap, m_confirmationGap,
                          static_cast<QWidget *>(m_confirmation), m_registerGap})
        part->setVisible(registering);
    m_forgotPassword->setVisible(m_signingIn);
    m_submit->setLabel(m_signingIn ? QStringLiteral("Log in") : QStringLiteral("Create account"));
    m_modeQuestion->setText(m_signingIn ? QStringLiteral("Don't have an account?") : QStringLiteral("Already registered?"));
    m_modeSwitch->setLabel(m_signingIn ? QStringLiteral("Sign up") : QStringLiteral("Log in"));

    // One flag covers both fields, so the confirmation is revealed together with the password.
    const QLineEdit::EchoMode echo = m_passwordHidden ? QLineEdit::Password : QLineEdit::Normal;
    for (LoginField *field : {m_password, m_confirmation})
        field->setEchoMode(echo);
    applyEyeIcon();

    // The submit button is missing from this list because it is hidden while loading instead.
    for (QWidget *input : {static_cast<QWidget *>(m_name), static_cast<QWidget *>(m_email),
                           static_cast<QWidget *>(m_password), static_cast<QWidget *>(m_confirmation),
                           static_cast<QWidget *>(m_forgotPassword), static_cast<QWidget *>(m_modeSwitch)})
        input->setEnabled(!m_loading);
    m_passwordToggle->setEnabled(!m_loading);
    m_submit->setVisible(!m_loading);
    m_loadingBox->setVisible(m_loading);
    // The visible parts may have changed, so the layout's cached size is dropped first.
    // updateGeometry() then makes the parent layout ask for sizeHint() again, which measures the
    // form anew.
    m_content->layout()->invalidate();
    updateGeometry();
}

void LoginFormCard::applyEyeIcon()
{
    // The icon shows the present state, a crossed eye while the password is hidden, not what a
    // click would do. It is also set apart from render(), through the callback given to
    // keepToned() in the constructor.
    m_passwordToggle->setIcon(appIcon(m_passwordHidden ? AppIcon::EyeOff : AppIcon::Eye, m_theme(colours::kInkFaint), 19));
}

void LoginFormCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    // Painted before the card so that the surface covers the part of the shadow beneath it.
    paintSoftShadow(painter, card, kRadius, {m_theme.pick(colours::elevation::kShadowResting), QPointF(0, 12), 32, -8});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // A line one point wide is centred on its path, so the path moves in by half a point. For a
    // card edge at x = 20 the line then covers 20 to 21 and stays sharp, instead of straddling
    // 19.5 to 20.5.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

} // namespace oz
