/*
 * Asks the user to confirm something and delivers the answer through the future that the navigator
 * returns. open() builds the card and shows it as a dialog; either button then goes through
 * close(), which pops the card with its result. A caller should check that the result holds a
 * value before casting it, because cancelling gives an empty std::any.
 */
#include "screens/people/confirm_panel.h"

#include "components/app_icon.h"
#include "components/form_kit/form_icon.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "screens/people/people_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz::people {
namespace {

QLabel *confirmPanelLabel(const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(font);
    label->setWordWrap(true);
    // Titles and messages may carry text with angle brackets; plain text shows them as typed,
    // where the label's default would guess at markup.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace

// The buttons are built from m_theme, not from the parameter, which has been moved from by then;
// m_theme must therefore stay declared before them.
ConfirmPanel::ConfirmPanel(const Texts &texts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_cancel(new RoleButton(QStringLiteral("confirmCancel"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("confirmAction"), texts.confirmLabel, ButtonRole::destructive, m_theme))
{
    setObjectName(QStringLiteral("confirmPanel"));
    setFixedWidth(kWidth);
    const T t(m_theme);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(10);
    auto *icon = new QLabel;
    icon->setPixmap(appIcon(AppIcon::Delete, t.red(), 24).pixmap(24, 24));
    column->addWidget(icon);
    column->addWidget(confirmPanelLabel(QStringLiteral("confirmTitle"), texts.title, AppFonts::ui(16, 700), t.ink()));
    column->addWidget(confirmPanelLabel(QStringLiteral("confirmMessage"), texts.message, AppFonts::ui(13, 400), t.slate600()));
    column->addSpacing(6);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cancel->setButtonSize(ButtonSize::small);
    m_cancel->setKitIcon(FormIcon::Close);
    m_confirm->setButtonSize(ButtonSize::small);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_confirm);
    column->addLayout(buttons);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { close(false); });
    connect(m_confirm, &QAbstractButton::clicked, this, [this] { close(true); });
}

tk::Future<std::any> ConfirmPanel::open(QWidget *context, const Texts &texts, ScreenTheme theme)
{
    // The navigator is looked up before the card is created, so the throw leaves no card behind.
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("a confirmation needs a view shown in a navigator");
    auto *panel = new ConfirmPanel(texts, std::move(theme));
    return navigator->showDialog(panel, {.name = QStringLiteral("confirmPanel"), .barrier = {.color = QColor(0, 0, 0, 51)}});
}

// The wrapped texts make the height depend on the width, so the layout is asked for its height at
// 380. It answers -1 when nothing in it depends on the width, and then its ordinary hint serves.
QSize ConfirmPanel::sizeHint() const
{
    return {kWidth, layout()->heightForWidth(kWidth) > 0 ? layout()->heightForWidth(kWidth) : layout()->sizeHint().height()};
}

// Cancelling passes an empty std::any, not one holding false. Outside a navigator this does
// nothing.
void ConfirmPanel::close(bool confirmed)
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        (void)navigator->popIfTop(this, confirmed ? std::any(true) : std::any());
}

void ConfirmPanel::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.white());
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
}

} // namespace oz::people
