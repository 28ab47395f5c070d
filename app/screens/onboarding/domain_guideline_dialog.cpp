/*
 * Draws the domain terms on a rounded card and reports the user's choices as signals, leaving the
 * decisions to its owner. Ticking the box emits agreeToggled and pressing the button emits
 * acceptRequested. The owner answers a tick by calling setAgreed, which is what enables or
 * disables the button, so the two stay in step with the value the owner holds. The constructor
 * ends with the same call to bring in the starting value.
 */
#include "screens/onboarding/domain_guideline_dialog.h"

#include "components/keep_toned.h"
#include "components/logo.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QPainter>

namespace oz {

namespace {

constexpr int kDialogRadius = 18;
constexpr int kPadding = 28;

// Wrapped, so that the title too stays whole in a narrow window.
QLabel *centredParagraph(const QString &objectName, const QString &text, const QFont &font, QRgb colour,
                         const ScreenTheme &theme)
{
    QLabel *label = plainParagraph(objectName, text, font, theme, colour);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

} // namespace

// The members are initialized in their declared order, so m_theme is already filled when the
// accept button is built from it; the parameter has been moved from by then.
DomainGuidelineDialog::DomainGuidelineDialog(bool agreed, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_agree(new QCheckBox(QStringLiteral("I agree to the above terms")))
    , m_accept(new RoleButton(QStringLiteral("acceptContinueButton"), QStringLiteral("Accept & Continue"), ButtonRole::primary,
                              m_theme))
{
    m_accept->setButtonSize(ButtonSize::large);
    setObjectName(QStringLiteral("domainGuidelineDialog"));
    // Leaves the corners outside the rounded card see-through; paintEvent fills the rest.
    setAttribute(Qt::WA_TranslucentBackground);
    m_agree->setObjectName(QStringLiteral("agreeCheckBox"));
    m_agree->setFont(type::body());
    m_agree->setCursor(Qt::PointingHandCursor);
    // Through the palette, not a style sheet, so the platform still draws the box and its tick.
    keepToned(m_agree, [box = m_agree, theme = m_theme] {
        // Starts from the box's present palette, so the roles not set here keep their values.
        QPalette palette = box->palette();
        palette.setColor(QPalette::WindowText, theme(colours::kInk));
        palette.setColor(QPalette::Base, theme(colours::kSurface));
        palette.setColor(QPalette::Text, theme(colours::kInk));
        box->setPalette(palette);
    });

    using namespace tk::layout;
    Column{Spacing{0}, Row{stretch, new Logo(42), stretch}, Space{14},
           centredParagraph(QStringLiteral("title"), QStringLiteral("Domain Ownership Guideline"), type::title(), colours::kInk,
                            m_theme),
           Space{14},
           centredParagraph(QStringLiteral("terms"),
                            QStringLiteral("By accepting ownership of this company domain, you agree that if an authorized "
                                           "representative or official owner of this domain submits a verified claim, our "
                                           "team will review and transfer domain ownership accordingly."),
                            type::body(), colours::kInkMuted, m_theme),
           Space{10},
           centredParagraph(QStringLiteral("consequence"),
                            QStringLiteral("In such a case, your organization will no longer be registered under this private "
                                           "domain, and automatic onboarding for new members into this organization will be "
                                           "disabled."),
                            type::body(), colours::kInkMuted, m_theme),
           Space{18}, m_agree, Space{16}, m_accept}
        .attachTo(this);
    // Must follow attachTo, which gives this widget the layout that is changed here.
    layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);

    connect(m_agree, &QCheckBox::toggled, this, &DomainGuidelineDialog::agreeToggled);
    connect(m_accept, &QAbstractButton::clicked, this, &DomainGuidelineDialog::acceptRequested);
    // Needed even for false: a new button starts enabled, and this is what disables it until the
    // box is ticked.
    setAgreed(agreed);
}

// Both parts are set from the one value, so an enabled button goes with a ticked box. A click on
// the box does not come here by itself; the owner has to pass the new value back.
void DomainGuidelineDialog::setAgreed(bool agreed)
{
    // Without this, setChecked would emit toggled and send agreeToggled back to the owner that has
    // just set the value.
    const QSignalBlocker quiet(m_agree);
    m_agree->setChecked(agreed);
    m_accept->setEnabled(agreed);
}

// The paragraphs wrap, so the height depends on the width and is asked for at kWidth. If that
// gives 400, the hint is 460 by 400; a result of zero or less, such as the -1 Qt returns when
// height does not follow width, falls back to the ordinary hint.
QSize DomainGuidelineDialog::sizeHint() const
{
    return {kWidth, heightForWidth(kWidth) > 0 ? heightForWidth(kWidth) : QWidget::sizeHint().height()};
}

// Paints the card itself, because the translucent background leaves the widget with no fill of its
// own.
void DomainGuidelineDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()), kDialogRadius, kDialogRadius);
}

} // namespace oz
