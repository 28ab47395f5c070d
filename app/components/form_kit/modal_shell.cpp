/*
 * Lays out and paints a dialog card inside a translucent widget whose outer margin is left for the
 * shadow. The constructor builds the header before the footer, because buildHeader() sets the
 * m_closeButton that buildFooter() reads. m_params stays for the widget's whole life: m_style
 * refers into it, and clicks and keys look up onSubmit and onClose there, so a function set later
 * takes effect at once. The cross, Cancel and Escape all meet in close(), which leaves removing
 * the dialog to its owner.
 */
#include "components/form_kit/modal_shell.h"

#include "components/desktop_width_hint.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/fit_scroll.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "components/wrap_row.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {

// Shared by the header, body and footer margins, so their contents line up at both sides.
constexpr int kSide = 22;

// maxHeight is not named here and stays empty, so heightForWidth() sets no cap for this look.
ModalShellStyle ModalShellStyle::creation()
{
    QFont title = AppFonts::brand(16, 800);
    title.setLetterSpacing(QFont::AbsoluteSpacing, -0.4);
    return {.radius = radius::k16,
            .shadowMargin = ModalShell::kShadowMargin,
            .shadow = colours::elevation::kShadowKey,
            .shadowOffset = {0, space::k8},
            .shadowBlur = space::k24,
            .shadowSpread = -space::k4,
            .surface = colours::kSurface,
            .border = colours::kBorder,
            .borderInLight = false,
            .footerGround = std::nullopt,
            .ruleUnderHeader = false,
            .rule = colours::kBorder,
            .headerMargins = {kSide, space::k20, kSide, space::k16},
            .bodyMargins = {kSide, space::k4, kSide, space::k20},
            .footerMargins = {kSide, space::k14, kSide, space::k16},
            .titleGap = space::k2,
            .actionGap = space::k8,
            .titleFont = title,
            .subtitleFont = AppFonts::ui(12.5, 400),
            .titleInk = colours::kInk,
            .subtitleInk = colours::kInkMuted};
}

// The 38 × 38 tile of the header: the icon in the accent colour on the accent at 10 %.
class ModalShell::AccentTile final : public QWidget
{
public:
    // The accent is kept as given and mapped through the theme in paintEvent(), so a repaint picks
    // up the theme's present answer.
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
        painter.drawRoundedRect(QRectF(rect()), radius::k10, radius::k10);
        // 9.5 + 19 + 9.5 = 38: the icon sits in the middle of the tile.
        paintKitIcon(painter, m_icon, QRectF(9.5, 9.5, 19, 19), accent);
    }

private:
    KitIcon m_icon;
    QRgb m_accent;
    ScreenTheme m_theme;
};

// A one-point line across the card between its parts.
class ModalShell::Rule final : public QWidget
{
public:
    Rule(LookColour colour, ScreenTheme theme) : m_colour(colour), m_theme(std::move(theme)) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), m_colour.resolve(m_theme)); }

private:
    LookColour m_colour;
    ScreenTheme m_theme;
};

namespace {

// A label that keeps its colour across changes of look.
QLabel *tonedLabel(const QString &objectName, const QString &text, const QFont &font, LookColour ink,
                   const ScreenTheme &theme)
{
    // Made without a parent; the layout it is added to takes it over.
    auto *label = new QLabel(text);
    label->setObjectName(objectName);
    // Titles can hold text a user typed; as plain text, "<b>" shows as written instead of being
    // read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    // Wrapping makes the label's height depend on its width, one reason the shell answers
    // heightForWidth().
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    keepToned(label, [label, ink, theme] { label->setStyleSheet(plainTextStyle(ink.resolve(theme))); });
    return label;
}

} // namespace

// m_params must stay declared before m_style, which binds to m_params.style while the members are
// being initialised.
ModalShell::ModalShell(ModalShellParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("modalShell"));
    setAttribute(Qt::WA_TranslucentBackground);
    // At most its width, narrower in a narrow window: the fields shrink and the card stays inside it.
    setMaximumWidth(m_params.width + 2 * m_style.shadowMargin);

    // A missing body becomes an empty widget, so the scroll area has content either way. A name
    // the dialog gave its body is kept.
    auto *body = m_params.body ? m_params.body : new QWidget;
    if (body->objectName().isEmpty())
        body->setObjectName(QStringLiteral("modalBody"));
    auto *bodyFrame = new QWidget;
    bodyFrame->setObjectName(QStringLiteral("modalBodyFrame"));
    tk::layout::Column{body}.attachTo(bodyFrame);
    // The layout exists only once attachTo() has run. These margins lie inside the scroll area, so
    // they move with the content.
    bodyFrame->layout()->setContentsMargins(m_style.bodyMargins);
    m_scroll = new FitScroll(bodyFrame);
    m_scroll->setObjectName(QStringLiteral("modalScroll"));

    m_header = buildHeader();
    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(m_style.shadowMargin, m_style.shadowMargin, m_style.shadowMargin, m_style.shadowMargin);
    card->setSpacing(0);
    card->addWidget(m_header);
    if (m_style.ruleUnderHeader)
        card->addWidget(new Rule(m_style.rule, m_theme));
    // Only the body has a stretch factor, so spare height goes to it and not to the header or
    // footer.
    card->addWidget(m_scroll, 1);
    m_footer = buildFooter();
    if (m_footer) {
        card->addWidget(new Rule(m_style.rule, m_theme));
        card->addWidget(m_footer);
    }
    // Maximum lets the shell shrink below its hinted width but not grow past it; the
    // height-for-width flag makes a parent layout ask heightForWidth().
    QSizePolicy policy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The setter takes its argument by value, so handing it the stored function is a copy first.
    // The call gives the submit button its initial enabled state.
    setOnSubmit(m_params.onSubmit);
}

QWidget *ModalShell::buildHeader()
{
    auto *header = new QWidget;
    header->setObjectName(QStringLiteral("modalHeader"));
    m_title = tonedLabel(QStringLiteral("modalTitle"), m_params.title, m_style.titleFont, m_style.titleInk, m_theme);
    m_titles = new QVBoxLayout;
    m_titles->setContentsMargins(0, 0, 0, 0);
    m_titles->setSpacing(m_style.titleGap);
    m_titles->addWidget(m_title);
    // Needs m_titles to exist and the title to be in it already, as a subtitle is appended below.
    setSubtitle(m_params.subtitle);
    auto *closeButton = dialogCloseButton([this] { close(); }, m_theme);
    closeButton->setToolTip(QStringLiteral("Close"));

    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(m_style.headerMargins);
    row->setSpacing(space::k12);
    // Beside the tile the titles and the cross stand on its middle; without one, the cross on the
    // first line of a title that may wrap.
    if (m_params.icon)
        row->addWidget(new AccentTile(*m_params.icon, m_params.accent, m_theme));
    row->addLayout(m_titles, 1);
    row->addWidget(closeButton, 0, m_params.icon ? Qt::AlignVCenter : Qt::AlignTop);
    m_closeButton = closeButton;
    return header;
}

QWidget *ModalShell::buildFooter()
{
    // Moved out of m_params, so this can build the footer only once. The list is used when there
    // is no submit label.
    std::vector<QWidget *> actions = std::move(m_params.actions);
    if (!m_params.submitLabel.isEmpty()) {
        auto *cancel = dialogGhostButton(QStringLiteral("Cancel"), [this] { close(); }, m_theme);
        cancel->setObjectName(QStringLiteral("cancelButton"));
        cancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        cancel->setFixedSize(cancel->sizeHint().width() + space::k8, 38);
        m_submit = new RoleButton(QStringLiteral("submitButton"), m_params.submitLabel, ButtonRole::primary, m_theme);
        // Grey with its white label while the dialog has no submit to offer.
        m_submit->setDisabledLook(DisabledLook::solid);
        // onSubmit is read at the click, not captured, so a later setOnSubmit() needs no new
        // connection.
        connect(m_submit, &QAbstractButton::clicked, this, [this] {
            if (m_params.onSubmit)
                m_params.onSubmit();
        });
        actions = {cancel, m_submit};
    }
    // A leading action alone is enough for a footer; with neither, the null return also drops the
    // rule above it.
    if (actions.empty() && !m_params.leadingAction)
        return nullptr;

    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("modalFooter"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(m_style.footerMargins);
    row->setSpacing(m_style.actionGap);
    if (m_params.leadingAction)
        row->addWidget(m_params.leadingAction, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // On a narrow window the actions wrap rather than squeeze their labels; they keep to the right.
    if (!actions.empty()) {
        auto *buttons = new WrapRow(actions, m_style.actionGap, Qt::AlignRight);
        buttons->setObjectName(QStringLiteral("modalActions"));
        row->addWidget(buttons, 0, Qt::AlignVCenter);
    }

    // Tab goes from the fields to the actions, and from there to the close button.
    QWidget *previous = nullptr;
    for (QWidget *action : actions) {
        if (previous)
            setTabOrder(previous, action);
        previous = action;
    }
    if (previous)
        setTabOrder(previous, m_closeButton);
    return footer;
}

// An empty function disables the submit button. Without a submit label there is no button, but
// Enter still runs the function.
void ModalShell::setOnSubmit(std::function<void()> onSubmit)
{
    m_params.onSubmit = std::move(onSubmit);
    if (m_submit)
        m_submit->setEnabled(bool(m_params.onSubmit));
}

void ModalShell::setOnClose(std::function<void()> onClose)
{
    m_params.onClose = std::move(onClose);
}

// Hides QWidget::close() within this class: it neither hides nor deletes the shell, it only tells
// the owner. Without onClose nothing happens.
void ModalShell::close()
{
    if (m_params.onClose)
        m_params.onClose();
}

void ModalShell::setTitle(const QString &title)
{
    m_title->setText(title);
}

// An empty text deletes the label rather than blanking it, so no empty line or title gap remains.
// The next text that is not empty creates it again under the title.
void ModalShell::setSubtitle(const QString &subtitle)
{
    if (subtitle.isEmpty()) {
        delete m_subtitle;
        m_subtitle = nullptr;
    } else if (m_subtitle) {
        m_subtitle->setText(subtitle);
    } else {
        m_subtitle = tonedLabel(QStringLiteral("modalSubtitle"), subtitle, m_style.subtitleFont, m_style.subtitleInk, m_theme);
        m_titles->addWidget(m_subtitle);
    }
}

QString ModalShell::title() const
{
    return m_title->text();
}

QString ModalShell::subtitle() const
{
    return m_subtitle ? m_subtitle->text() : QString();
}

// Width and height here include the shadow margins, while maxHeight is the card's own. A maxHeight
// of 600 with a margin of 16 therefore caps the result at 632.
int ModalShell::heightForWidth(int width) const
{
    // The body as tall as its content at the card's width, the whole no taller than the style allows.
    const int content = layout()->heightForWidth(width);
    // A layout without height-for-width answers -1; its plain size hint serves then.
    const int height = content > 0 ? content : layout()->sizeHint().height();
    return m_style.maxHeight ? std::min(height, *m_style.maxHeight + 2 * m_style.shadowMargin) : height;
}

QSize ModalShell::sizeHint() const
{
    return sizeHintAtWidth(*this, m_params.width + 2 * m_style.shadowMargin);
}

// The body counts for nothing, since it can scroll: what must fit is the header, the footer and
// the 1-high rule above the footer. The card keeps at least 120 of width, 152 with margins of 16.
QSize ModalShell::minimumSizeHint() const
{
    const int margins = 2 * m_style.shadowMargin;
    const int footer = m_footer ? m_footer->minimumSizeHint().height() + 1 : 0;
    return {margins + 120, margins + m_header->minimumSizeHint().height() + footer};
}

QRectF ModalShell::cardRect() const
{
    const int margin = m_style.shadowMargin;
    return QRectF(rect()).adjusted(margin, margin, -margin, -margin);
}

// Painted from the back: shadow, surface, footer ground, border. The border comes last so that the
// footer's ground does not cover it.
void ModalShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    paintSoftShadow(painter, card, m_style.radius,
                    {m_style.shadow.resolve(m_theme), m_style.shadowOffset, qreal(m_style.shadowBlur), qreal(m_style.shadowSpread)});
    // Half a pixel in, a 1-wide pen centred on the outline covers whole pixels and stays within
    // the card.
    const QRectF edge = card.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(edge, m_style.radius, m_style.radius);
    painter.fillPath(outline, m_style.surface.resolve(m_theme));
    if (m_footer && m_style.footerGround) {
        // The footer's own ground, within the card's rounded corners.
        painter.save();
        // Keeps the footer's square corners inside the rounded card; the restore below lifts the
        // clip before the border is drawn.
        painter.setClipPath(outline);
        painter.fillRect(m_footer->geometry(), m_style.footerGround->resolve(m_theme));
        painter.restore();
    }
    if (m_style.borderInLight || m_theme.dark()) {
        painter.setPen(QPen(m_style.border.resolve(m_theme), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
    }
}

// Returning early leaves the event accepted, so it stops here. Keys that reach the base class are
// ignored there and go on to the parent.
void ModalShell::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        close();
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
        // With nothing focused both casts give null, so Enter submits.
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
