/*
 * Lays out the card the stock dialogs share and takes a confirm through to closing. The confirm
 * button calls the subclass's confirm(), which is expected to pass its request to run(); that
 * locks the dialog, awaits the request, then either emits done() or unlocks it for another try.
 * open() shows the dialog in a navigator and turns done() into a pop with true and dismissed()
 * into a pop without a result. m_busy ties these together: while it is set, neither a second
 * confirm nor Escape gets through.
 */
#include "screens/materials/stock_dialog_shell.h"

#include "components/desktop_width_hint.h"
#include "components/elided_label.h"
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/material_icons.h"
#include "screens/materials/material_stock.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/map_future.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {

// Members are initialised in the order the class declares them. m_theme and m_look must stay
// declared ahead of the buttons, which read both while they are being made.
StockDialogShell::StockDialogShell(Look look, const MaterialModel &material, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_look(std::move(look))
    , m_close(dialogCloseButton([this] { emit dismissed(); }, m_theme))
    , m_cancel(dialogGhostButton(QStringLiteral("Cancel"), [this] { emit dismissed(); }, m_theme))
    , m_confirm(new RoleButton(QStringLiteral("confirmButton"), m_look.confirmLabel, ButtonRole::primary, m_theme))
    , m_fields(new QVBoxLayout)
{
    setObjectName(m_look.objectName);
    setMaximumWidth(m_look.width);
    // Lets the dialog itself hold the focus, so that open() can give it the keyboard and Escape
    // arrives in keyPressEvent. A subclass may pass the focus on to a field with a focus proxy.
    setFocusPolicy(Qt::StrongFocus);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_close->setObjectName(QStringLiteral("closeButton"));
    m_confirm->setButtonSize(ButtonSize::medium);
    m_confirm->setFullWidth(true);
    m_confirm->setAccent(m_look.confirmAccent);
    m_confirm->setKitIcon(m_look.confirmIcon);
    m_confirm->setDisabledLook(DisabledLook::solid);
    // The busy test backs up the disabled button, so that one request at a time is started from
    // here.
    connect(m_confirm, &QAbstractButton::clicked, this, [this] {
        if (!m_busy)
            confirm();
    });

    auto *badge = new TintedTile({.fill = m_look.badgeFill, .radius = m_look.roundBadge ? -1.0 : qreal(radius::k10), .icon = m_look.badgeIcon,
                                  .iconColour = m_look.badgeInk, .iconSide = 20},
                                 m_theme);
    badge->setFixedSize(40, 40);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    titles->addWidget(plainLineLabel(QStringLiteral("title"), m_look.title, AppFonts::ui(16, 700), m_theme, colours::kInk));
    auto *name = new ElidedLabel(material.name());
    name->setObjectName(QStringLiteral("materialName"));
    name->setFont(type::caption());
    keepToned(name, [name, theme = m_theme] { name->setStyleSheet(plainTextStyle(theme(colours::kInkMuted))); });
    titles->addWidget(name);
    auto *header = new QHBoxLayout;
    header->setSpacing(space::k12);
    header->addWidget(badge);
    // The stretch gives the titles all the width the badge and the close button leave, and a long
    // material name is shortened within it.
    header->addLayout(titles, 1);
    header->addWidget(m_close, 0, Qt::AlignTop);

    auto *stockBox = new TintedTile({.fill = colours::kPage, .radius = radius::k10}, m_theme);
    stockBox->setObjectName(QStringLiteral("currentStockBox"));
    auto *stockRow = new QHBoxLayout(stockBox);
    stockRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    stockRow->setSpacing(space::k10);
    auto *box = new TintedTile({.fill = colours::kPage, .radius = 0, .icon = materialIcons::kCube, .iconColour = colours::kInkMuted, .iconSide = 16}, m_theme);
    box->setFixedSize(18, 18);
    stockRow->addWidget(box);
    stockRow->addWidget(plainLineLabel(QStringLiteral("currentStockCaption"), QStringLiteral("Current stock"), type::bodySmall(), m_theme, colours::kInkMuted), 1);
    stockRow->addWidget(plainLineLabel(QStringLiteral("currentStock"), fmtStock(material.currentStock) + QLatin1Char(' ') + material.unitShort(),
                                       AppFonts::ui(13, 700), m_theme, colours::kInk));

    auto *divider = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    divider->setFixedHeight(1);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(space::k10);
    buttons->addWidget(m_cancel, 1);
    // Stretch 2 against Cancel's 1: of 390 points shared by the two, Cancel gets 130 and confirm
    // 260.
    buttons->addWidget(m_confirm, 2);
    m_fields->setSpacing(space::k16);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    column->setSpacing(space::k16);
    column->addLayout(header);
    column->addWidget(divider);
    column->addWidget(stockBox);
    // Still empty at this point. The subclass constructor runs after this one and adds its fields
    // through fields(), and they appear here, between the stock box and the buttons.
    column->addLayout(m_fields);
    column->addSpacing(space::k4);
    column->addLayout(buttons);
}

QSize StockDialogShell::sizeHint() const
{
    // Measured at the look's full width, the same number that caps the widget, so the height suits
    // the width the dialog is meant to have.
    return sizeHintAtWidth(*this, m_look.width);
}

void StockDialogShell::setBusy(bool busy)
{
    // The flag is needed besides the disabled buttons because Escape reaches the dialog without
    // going through any of them.
    m_busy = busy;
    m_confirm->setEnabled(!busy);
    m_cancel->setEnabled(!busy);
    m_close->setEnabled(!busy);
}

// Awaits one request with the dialog locked. Subclasses check their input before calling it, since
// the lock is set at once and is lifted again only on a failure.
QCoro::Task<> StockDialogShell::run(QCoro::Task<> request)
{
    setBusy(true);
    auto running = tk::guarded(this, std::move(request));
    // The handler takes its own copy of the toast's title, so it does not reach back into the
    // dialog when it runs.
    const tk::ErrorHandler onFailure = [failure = m_look.failure](std::exception_ptr error) {
        AppToast::error(failure, {.subtitle = tk::describeError(error)});
    };
    const bool ran = co_await tk::guardedCall(std::move(running), onFailure);
    if (!ran) {
        // What was typed stays for another try; the toast says what went wrong.
        setBusy(false);
        co_return;
    }
    // The busy state is left on after a success, so the buttons stay disabled while the dialog
    // closes and the same stock cannot be confirmed twice.
    emit done();
}

void StockDialogShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
}

void StockDialogShell::keyPressEvent(QKeyEvent *event)
{
    // Escape ends here even while busy, when it does nothing: passed on, it could reach a parent
    // that closes the dialog in the middle of a request.
    if (event->key() == Qt::Key_Escape) {
        if (!m_busy)
            emit dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Takes over the dialog from the moment it is called. The future gives true only when the dialog
// closed with a result of true, which done() supplies; any close without a result gives false.
tk::Future<bool> StockDialogShell::open(const QWidget *context, StockDialogShell *dialog)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator) {
        // The dialog was made for this call and would have no owner after the throw, so it is
        // deleted first. The caller must not touch its pointer after the exception.
        delete dialog;
        throw std::logic_error("a stock dialog needs a view shown in a navigator");
    }
    QPointer<tk::Navigator> shownIn(navigator);
    // The navigator is the connection's context, so the connection ends with it; the QPointer
    // guards the call itself as well. Both signals are connected before the dialog is shown, so no
    // early close is missed.
    QObject::connect(dialog, &StockDialogShell::done, navigator, [shownIn] {
        if (shownIn)
            shownIn->pop(true);
    });
    QObject::connect(dialog, &StockDialogShell::dismissed, navigator, [shownIn] {
        if (shownIn)
            shownIn->pop();
    });
    const QString name = dialog->objectName();
    tk::Future<std::optional<bool>> answer =
        tk::showDialog<bool>(*navigator, dialog, {.name = name, .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier)}});
    // Comes after showing, so that the keyboard moves from the page behind to the dialog, or to
    // the field its focus proxy names.
    dialog->setFocus();
    return tk::mapFuture(std::move(answer), [](const std::optional<bool> &done) { return done.value_or(false); });
}

} // namespace oz
