#include "components/form_kit/modal_shell.h"

#include "components/desktop_width_hint.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/hairline.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace oz {

constexpr int kSide = 22;

// The 38 × 38 tile of the header: the icon in the accent colour on the accent at 10 %.
class ModalShell::AccentTile final : public QWidget
{
public:
    AccentTile(KitIcon icon, QRgb accent, ScreenTheme theme)
        : m_icon(std::move(icon))
        , m_accent(accent)
        , m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("accentTile"));
        setFixedSize(38, 38);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor accent = m_theme(m_accent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(accent, 0.1));
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        paintKitIcon(painter, m_icon, QRectF(9.5, 9.5, 19, 19), accent);
    }

private:
    KitIcon m_icon;
    QRgb m_accent;
    ScreenTheme m_theme;
};

ModalShell::ModalShell(ModalShellParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_submit(new RoleButton(QStringLiteral("submitButton"), m_params.submitLabel, ButtonRole::primary, m_theme))
    , m_footer(new QWidget)
{
    setObjectName(QStringLiteral("modalShell"));
    setAttribute(Qt::WA_TranslucentBackground);
    // At most kWidth, narrower in a narrow window: the fields shrink and the card stays inside it.
    setMaximumWidth(kWidth + 2 * kShadowMargin);

    QFont titleFont = AppFonts::brand(16, 800);
    titleFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    QLabel *title = plainLabel(QStringLiteral("modalTitle"), m_params.title, titleFont, m_theme, colours::kInk);
    QLabel *subtitle = plainLabel(QStringLiteral("modalSubtitle"), m_params.subtitle, AppFonts::ui(12.5, 400), m_theme,
                                  colours::kInkMuted);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    subtitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const auto close = [this] {
        if (m_params.onClose)
            m_params.onClose();
    };
    auto *closeButton = new DialogCloseButton(close, m_theme);
    auto *cancel = new DialogGhostButton(QStringLiteral("Cancel"), close, m_theme);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    cancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    cancel->setFixedSize(cancel->sizeHint().width() + 8, 38);
    // Grey with its white label while the dialog has no submit to offer.
    m_submit->setDisabledLook(DisabledLook::solid);
    connect(m_submit, &QAbstractButton::clicked, this, [this] {
        if (m_params.onSubmit)
            m_params.onSubmit();
    });

    auto *body = m_params.body ? m_params.body : new QWidget;
    body->setObjectName(body->objectName().isEmpty() ? QStringLiteral("modalBody") : body->objectName());

    using namespace tk::layout;
    auto *header = new QWidget;
    Row{Spacing{12}, new AccentTile(m_params.icon, m_params.accent, m_theme),
        Column{noMargin, Spacing{2}, title, subtitle}, stretch, closeButton}
        .attachTo(header);
    header->layout()->setContentsMargins(kSide, 20, kSide, 16);
    Row{Spacing{8}, stretch, cancel, m_submit}.attachTo(m_footer);
    m_footer->layout()->setContentsMargins(kSide, 14, kSide, 16);
    auto *bodyFrame = new QWidget;
    Column{body}.attachTo(bodyFrame);
    bodyFrame->layout()->setContentsMargins(kSide, 4, kSide, 20);

    Column{Spacing{0}, header, bodyFrame, hairline(colours::kBorder, m_theme), m_footer}.attachTo(this);
    layout()->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);

    // Tab goes from the fields to Cancel and submit, and from there to the close button.
    setTabOrder(cancel, m_submit);
    setTabOrder(m_submit, closeButton);
    setOnSubmit(m_params.onSubmit);
}

void ModalShell::setOnSubmit(std::function<void()> onSubmit)
{
    m_params.onSubmit = std::move(onSubmit);
    m_submit->setEnabled(bool(m_params.onSubmit));
}

QSize ModalShell::sizeHint() const
{
    return sizeHintAtWidth(*this, kWidth + 2 * kShadowMargin);
}

void ModalShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
    const QColor shadow = QColor::fromRgba(colours::kShadow);
    paintSoftShadow(painter, card, 16, {faded(shadow, m_theme.dark() ? 0.45 : 0.16), QPointF(0, 8), 24, -4});
    painter.setPen(m_theme.dark() ? QPen(m_theme(colours::kBorder), 1) : QPen(Qt::NoPen));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

void ModalShell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        if (m_params.onClose)
            m_params.onClose();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A focused button is what Enter presses; multi-line inputs keep Enter for their line
        // breaks and never pass it up.
        QWidget *focused = focusWidget();
        if (auto *button = qobject_cast<QAbstractButton *>(focused)) {
            button->click();
            return;
        }
        const bool multiLine = qobject_cast<const QPlainTextEdit *>(focused) || qobject_cast<const QTextEdit *>(focused);
        if (!multiLine && m_params.onSubmit) {
            m_params.onSubmit();
            return;
        }
        break;
    }
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace oz
