/*
 * Asks a question in a dialog and turns the way it closes into a future. ask() and confirm() go
 * through showConfirmQuestion() for the kit's own card, or through showLookedQuestion() when given
 * a ConfirmLook. Both helpers yield an optional choice, empty when something other than a button
 * closed the dialog. ask() reads empty as cancel, and confirm() is true for the confirm choice
 * alone. ConfirmDialog itself only emits signals; the helper closes it with the answer.
 */
#include "components/confirm_dialog.h"

#include "components/desktop_width_hint.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>
#include <toolkit/async/map_future.h>
#include <toolkit/navigation/typed_routes.h>

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>

#include <memory>

#include <stdexcept>

namespace oz {

namespace {

constexpr int kRadius = 16;
constexpr int kPadding = 24;

// The stretch comes first and pushes the buttons to the right. `other` may be null and then gets
// no place in the row.
tk::layout::Row confirmButtonRow(QWidget *cancel, QWidget *other, QWidget *accept)
{
    using namespace tk::layout;
    if (other)
        return Row{Spacing{8}, stretch, cancel, other, accept};
    return Row{Spacing{8}, stretch, cancel, accept};
}

} // namespace

ConfirmDialog::ConfirmDialog(ConfirmRequest request, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("confirmDialog"));
    // At most kWidth, narrower in a narrow window: the texts wrap and the card stays inside it.
    setMaximumWidth(kWidth);
    // The card can hold the focus itself, so Escape reaches keyPressEvent() without a button being
    // focused first.
    setFocusPolicy(Qt::StrongFocus);
    QLabel *title = plainParagraph(QStringLiteral("title"), request.title, type::title(), m_theme, colours::kInk);
    QLabel *message = plainParagraph(QStringLiteral("message"), request.message, type::body(), m_theme, colours::kInkMuted);
    auto *cancel = new RoleButton(QStringLiteral("cancelButton"), request.cancelLabel, ButtonRole::quiet, m_theme);
    auto *accept = new RoleButton(QStringLiteral("confirmButton"), request.confirmLabel,
                                  request.destructive ? ButtonRole::destructive : ButtonRole::primary, m_theme);
    // The danger colour wins: an accent on a destructive question is ignored.
    if (request.accent && !request.destructive)
        accept->setAccent(*request.accent);
    RoleButton *other = request.otherLabel ? new RoleButton(QStringLiteral("otherButton"), *request.otherLabel, ButtonRole::secondary, m_theme)
                                           : nullptr;
    // A dialog's buttons: the small size's height in the larger button type.
    for (RoleButton *button : {cancel, other, accept}) {
        // `other` is null when the request has no otherLabel.
        if (!button)
            continue;
        button->setButtonSize(ButtonSize::small);
        button->setLabelFont(type::button());
    }
    connect(cancel, &QAbstractButton::clicked, this, [this] { emit answered(false); });
    connect(accept, &QAbstractButton::clicked, this, [this] { emit answered(true); });
    if (other)
        connect(other, &QAbstractButton::clicked, this, [this] { emit otherChosen(); });

    using namespace tk::layout;
    if (request.titleIcon) {
        auto *icon = new TintedTile({.fill = 0, .radius = 0, .icon = request.titleIcon,
                                     .iconColour = request.destructive ? colours::kDanger : colours::kInkMuted, .iconSide = 22},
                                    m_theme);
        icon->setFixedSize(24, 24);
        Column{Spacing{12}, Row{Spacing{10}, icon, title}, message, Space{8}, confirmButtonRow(cancel, other, accept)}.attachTo(this);
    } else {
        Column{Spacing{12}, title, message, Space{8}, confirmButtonRow(cancel, other, accept)}.attachTo(this);
    }
    // Must follow attachTo(): until a layout is attached, layout() is null.
    layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
}

QSize ConfirmDialog::sizeHint() const
{
    // The texts wrap, so the height depends on the width; it is worked out for the full kWidth.
    return sizeHintAtWidth(*this, kWidth);
}

void ConfirmDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // The one-point pen is centred on the path. Inset by half a point, a card 400 wide has its
    // path from 0.5 to 399.5 and its border fills 0 to 400, with nothing cut off at the edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
}

void ConfirmDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape answers just as the cancel button does. Other keys go to the base class, which leaves
    // them to the parent.
    if (event->key() == Qt::Key_Escape) {
        emit answered(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

namespace {

tk::Future<std::optional<ConfirmChoice>> showConfirmQuestion(const QWidget *context, const ConfirmRequest &request)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    // Checked before anything is created. The exception leaves ask() or confirm() directly, not
    // through the future they return.
    if (!navigator)
        throw std::logic_error("confirm() needs a view shown in a navigator");
    auto *dialog = new ConfirmDialog(request, ScreenTheme::current());
    // The answer can come after the navigator has gone; the pointer is then null and nothing is
    // popped.
    QPointer<tk::Navigator> shownIn(navigator);
    // The dialog closes itself only: a route pushed over it meanwhile stays.
    const auto answer = [shownIn, dialog](ConfirmChoice choice) {
        if (shownIn)
            shownIn->popIfTop(dialog, choice);
    };
    // With the navigator as context, these connections end when it is destroyed. They turn the
    // dialog's two signals into one ConfirmChoice.
    QObject::connect(dialog, &ConfirmDialog::answered, navigator,
                     [answer](bool confirmed) { answer(confirmed ? ConfirmChoice::confirm : ConfirmChoice::cancel); });
    QObject::connect(dialog, &ConfirmDialog::otherChosen, navigator, [answer] { answer(ConfirmChoice::other); });
    // Without a barrier in the request, the colour is the one a default BarrierOptions carries.
    // The title also names the barrier for assistive tools.
    tk::Future<std::optional<ConfirmChoice>> chosen =
        tk::showDialog<ConfirmChoice>(*navigator, dialog, {.name = QStringLiteral("confirmDialog"),
                                                           .barrier = {.color = request.barrier ? QColor::fromRgba(*request.barrier)
                                                                                                : tk::BarrierOptions().color,
                                                                       .accessibleName = request.title}});
    // Only after showDialog(): the dialog has to be in the window before it can take the keyboard
    // from the screen beneath.
    dialog->setFocus();
    return chosen;
}

// Builds from the inside out, as the look's functions need it: buttons and message first, then the
// frame that receives them, then the page that shows it.
tk::Future<std::optional<ConfirmChoice>> showLookedQuestion(const QWidget *context, const ConfirmRequest &request,
                                                           const ConfirmLook &look)
{
    // The buttons are made before the dialog that holds them: they answer through this.
    auto shown = std::make_shared<QPointer<QWidget>>();
    // All the buttons share one pointer, filled in once the frame exists. While it is empty, or
    // after the dialog is destroyed, a press does nothing. `close` is copied, so the caller's look
    // need not outlive this call.
    const auto answer = [shown, close = look.close](ConfirmChoice choice) {
        if (*shown)
            close(*shown, choice);
    };
    QAbstractButton *cancel = look.button(request.cancelLabel, ButtonRole::secondary, [answer] { answer(ConfirmChoice::cancel); });
    // The buttons and the message get the same object names as in ConfirmDialog, so a lookup by
    // name works in either look.
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // The order is the one shown, left to right: cancel, other if there is one, confirm.
    std::vector<QWidget *> buttons{cancel};
    if (request.otherLabel) {
        QAbstractButton *other = look.button(*request.otherLabel, ButtonRole::secondary, [answer] { answer(ConfirmChoice::other); });
        other->setObjectName(QStringLiteral("otherButton"));
        buttons.push_back(other);
    }
    QAbstractButton *accept = look.button(request.confirmLabel, request.destructive ? ButtonRole::destructive : ButtonRole::primary,
                                          [answer] { answer(ConfirmChoice::confirm); });
    accept->setObjectName(QStringLiteral("confirmButton"));
    buttons.push_back(accept);
    QWidget *message = look.message(request.message);
    message->setObjectName(QStringLiteral("message"));
    QWidget *dialog = look.frame(request, message, std::move(buttons));
    *shown = dialog;
    // any_cast on a pointer returns null instead of throwing, so an empty result and one of
    // another type both become nullopt, which callers treat as not confirmed.
    return tk::mapFuture(look.show(context, dialog), [](const std::any &closedWith) {
        const auto *choice = std::any_cast<ConfirmChoice>(&closedWith);
        return choice ? std::optional<ConfirmChoice>(*choice) : std::nullopt;
    });
}

} // namespace

tk::Future<ConfirmChoice> ask(const QWidget *context, ConfirmRequest request)
{
    return tk::mapFuture(showConfirmQuestion(context, request),
                         [](const std::optional<ConfirmChoice> &choice) { return choice.value_or(ConfirmChoice::cancel); });
}

tk::Future<bool> confirm(const QWidget *context, ConfirmRequest request)
{
    // An empty optional never equals a value, so a dialog closed without a button gives false. The
    // third button gives false too: a question with otherLabel needs ask() to tell it from cancel.
    return tk::mapFuture(showConfirmQuestion(context, request),
                         [](const std::optional<ConfirmChoice> &choice) { return choice == ConfirmChoice::confirm; });
}

tk::Future<ConfirmChoice> ask(const QWidget *context, ConfirmRequest request, const ConfirmLook &look)
{
    // `look` is only read during this call; what must last until the answer has been copied into
    // the buttons.
    return tk::mapFuture(showLookedQuestion(context, request, look),
                         [](const std::optional<ConfirmChoice> &choice) { return choice.value_or(ConfirmChoice::cancel); });
}

tk::Future<bool> confirm(const QWidget *context, ConfirmRequest request, const ConfirmLook &look)
{
    return tk::mapFuture(showLookedQuestion(context, request, look),
                         [](const std::optional<ConfirmChoice> &choice) { return choice == ConfirmChoice::confirm; });
}

} // namespace oz
