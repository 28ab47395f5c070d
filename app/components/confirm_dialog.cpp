#include "components/confirm_dialog.h"

#include "components/desktop_width_hint.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/css_colour.h"
#include "core/theme/material_themes.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>
#include <toolkit/navigation/typed_routes.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <stdexcept>

namespace oz {

namespace {

constexpr int kRadius = 16;
constexpr int kPadding = 24;

QPushButton *button(const QString &objectName, const QString &text)
{
    auto *pushButton = new QPushButton(text);
    pushButton->setObjectName(objectName);
    pushButton->setFont(type::button());
    pushButton->setCursor(Qt::PointingHandCursor);
    return pushButton;
}

} // namespace

ConfirmDialog::ConfirmDialog(ConfirmRequest request, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("confirmDialog"));
    // At most kWidth, narrower in a narrow window: the texts wrap and the card stays inside it.
    setMaximumWidth(kWidth);
    setFocusPolicy(Qt::StrongFocus);
    QLabel *title = plainParagraph(QStringLiteral("title"), request.title, type::title(), m_theme, colours::kInk);
    QLabel *message = plainParagraph(QStringLiteral("message"), request.message, type::body(), m_theme, colours::kInkMuted);
    QPushButton *cancel = button(QStringLiteral("cancelButton"), request.cancelLabel);
    QPushButton *accept = button(QStringLiteral("confirmButton"), request.confirmLabel);
    // The two buttons are styled here, in one size: the theme's button roles do not make a
    // dialog's pair (its outlined role is a large full-width choice button, and its filled role
    // sets a bold type of its own). One pixel of Cancel's padding goes to its outline so that
    // both stand equally high.
    keepToned(this, [cancel, accept, destructive = request.destructive, theme = m_theme] {
        const QColor acceptColour = destructive ? theme(colours::kDanger) : currentMaterialTheme().filledButton.background;
        cancel->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                                             " padding: 5px 11px; border-radius: 8px; }")
                                  .arg(cssColour(theme(colours::kInkMuted)), cssColour(theme(colours::kBorder))));
        accept->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                                             " padding: 6px 12px; border-radius: 8px; }")
                                  .arg(cssColour(acceptColour), cssColour(QColor::fromRgba(colours::kOnPrimary))));
    });
    accept->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, [this] { emit answered(false); });
    connect(accept, &QPushButton::clicked, this, [this] { emit answered(true); });

    using namespace tk::layout;
    Column{Spacing{12}, title, message, Space{8}, Row{Spacing{8}, stretch, cancel, accept}}.attachTo(this);
    layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
}

QSize ConfirmDialog::sizeHint() const
{
    return sizeHintAtWidth(*this, kWidth);
}

void ConfirmDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void ConfirmDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        emit answered(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

tk::Future<bool> confirm(const QWidget *context, ConfirmRequest request)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("confirm() needs a view shown in a navigator");
    auto *dialog = new ConfirmDialog(request, ScreenTheme::current());
    QPointer<tk::Navigator> shownIn(navigator);
    QObject::connect(dialog, &ConfirmDialog::answered, navigator, [shownIn](bool confirmed) {
        if (shownIn)
            shownIn->pop(confirmed);
    });
    tk::Future<std::optional<bool>> answer =
        tk::showDialog<bool>(*navigator, dialog, {.name = QStringLiteral("confirmDialog"),
                                                  .barrier = {.accessibleName = request.title}});
    dialog->setFocus();
    return tk::mapFuture(std::move(answer), [](const std::optional<bool> &confirmed) { return confirmed.value_or(false); });
}

} // namespace oz
