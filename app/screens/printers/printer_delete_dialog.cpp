/*
 * Asks for confirmation and runs the caller's deletion coroutine while the dialog stays open.
 * m_deleting ties the parts together: it blocks a second run, and with it go the disabled buttons
 * and the ignored Escape key. The dialog doesn't close itself but emits deleted or dismissed,
 * which confirmPrinterDelete turns into a pop of the navigator, with or without a result. The
 * caller gets that result as a future bool.
 */
#include "screens/printers/printer_delete_dialog.h"

#include "components/desktop_width_hint.h"
#include "components/elided_label.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/soft_shadow.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/printers/line_icon_view.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_panel_header.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <stdexcept>

namespace oz {
namespace {

constexpr QRgb kDeleteInk = 0xFFDC2626;

} // namespace

// m_theme is declared before the widgets and so is ready when their initialisers read it; moving
// it below them in the class would break this. The widgets start without a parent and get one when
// their layouts are installed on the dialog.
PrinterDeleteDialog::PrinterDeleteDialog(QString printerName, std::function<QCoro::Task<>()> onConfirm, ScreenTheme theme,
                                         QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_onConfirm(std::move(onConfirm))
    , m_close(headerIconButton(QStringLiteral("closeButton"), FormIcon::Close, QStringLiteral("Close"), m_theme))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_delete(new RoleButton(QStringLiteral("deleteButton"), QStringLiteral("Delete printer"), ButtonRole::destructive, m_theme))
    , m_errorRow(new QWidget)
    , m_error(plainParagraph(QStringLiteral("error"), QString(), type::bodySmall(), m_theme, kDeleteInk))
{
    setObjectName(QStringLiteral("printerDeleteDialog"));
    setMaximumWidth(kWidth);
    // Lets the dialog itself hold the focus, so that Escape reaches keyPressEvent when no button
    // has it.
    setFocusPolicy(Qt::StrongFocus);
    connect(m_close, &QAbstractButton::clicked, this, &PrinterDeleteDialog::dismissed);
    connect(m_cancel, &QAbstractButton::clicked, this, &PrinterDeleteDialog::dismissed);
    connect(m_delete, &QAbstractButton::clicked, this, [this] { tk::launch(this, runDelete()); });

    auto *badge = new TintedTile({.fill = colours::kDangerTint, .radius = -1, .icon = printerIcons::kBin, .iconColour = colours::kDanger, .iconSide = 20},
                                 m_theme);
    badge->setFixedSize(40, 40);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(plainLabel(QStringLiteral("title"), QStringLiteral("Delete printer"), AppFonts::ui(16, 700), m_theme, colours::kInk),
                      0, Qt::AlignLeft);
    titles->addWidget(plainLabel(QStringLiteral("subtitle"), QStringLiteral("This can't be undone"), type::caption(), m_theme,
                                 colours::kInkMuted),
                      0, Qt::AlignLeft);
    auto *header = new QHBoxLayout;
    header->setSpacing(space::k12);
    header->addWidget(badge);
    header->addLayout(titles, 1);
    header->addWidget(m_close, 0, Qt::AlignTop);

    auto *nameBox = new TintedTile({.fill = colours::kPage, .radius = radius::k10}, m_theme);
    auto *nameRow = new QHBoxLayout(nameBox);
    nameRow->setContentsMargins(space::k12, space::k10, space::k12, space::k10);
    nameRow->setSpacing(space::k10);
    nameRow->addWidget(new LineIconView(printerIcons::kPrinter, 18, colours::kInkMuted, m_theme));
    auto *name = new ElidedLabel(printerName);
    name->setObjectName(QStringLiteral("printerName"));
    name->setFont(AppFonts::ui(13.5, 600));
    keepToned(name, [name, theme = m_theme] { name->setStyleSheet(plainTextStyle(theme(colours::kInk))); });
    nameRow->addWidget(name, 1);

    auto *errorLine = new QHBoxLayout(m_errorRow);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(space::k8);
    errorLine->addWidget(new LineIconView(printerIcons::kAlertCircle, 16, kDeleteInk, m_theme), 0, Qt::AlignTop);
    errorLine->addWidget(m_error, 1);
    // A hidden widget takes no room in the layout, so the dialog is shorter until a failure shows
    // the row.
    m_errorRow->hide();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(space::k10);
    // The stretches share the width left after the gap at 1 to 2: of 300, Cancel gets 100 and the
    // delete button 200, as long as both labels fit.
    buttons->addWidget(m_cancel, 1);
    buttons->addWidget(m_delete, 2);
    m_cancel->setFullWidth(true);
    m_delete->setFullWidth(true);

    auto *divider = new TintedTile({.fill = colours::kBorder, .radius = 0}, m_theme);
    divider->setFixedHeight(1);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    column->setSpacing(space::k16);
    column->addLayout(header);
    column->addWidget(divider);
    column->addWidget(nameBox);
    column->addWidget(m_errorRow);
    column->addLayout(buttons);
}

QSize PrinterDeleteDialog::sizeHint() const
{
    return sizeHintAtWidth(*this, kWidth);
}

// Keeps the flag, the three buttons and the label in step. runDelete calls it with true at the
// start and with false only on failure, so after a success the buttons stay disabled while the
// dialog closes.
void PrinterDeleteDialog::setDeleting(bool deleting)
{
    m_deleting = deleting;
    for (RoleButton *button : {m_close, m_cancel, m_delete})
        button->setEnabled(!deleting);
    m_delete->setLabel(deleting ? QStringLiteral("Deleting…") : QStringLiteral("Delete printer"));
}

// One attempt at the deletion. It ends either with the error row shown and the buttons enabled
// again, or with the deleted signal.
QCoro::Task<> PrinterDeleteDialog::runDelete()
{
    // A start that comes while a run is under way ends here, so the deletion isn't requested
    // twice.
    if (m_deleting)
        co_return;
    // Set before the first suspension, so no click can be handled between the check above and the
    // disabled buttons. The message of an earlier attempt is cleared along with it.
    setDeleting(true);
    m_error->clear();
    m_errorRow->hide();
    // The function is called anew for each attempt, so it must return a fresh task every time, not
    // one that has already run.
    auto deletion = tk::guarded(this, m_onConfirm());
    // The exception itself is dropped: whatever the cause, the user sees the fixed text kFailure.
    const tk::ErrorHandler onFailure = [this](std::exception_ptr) {
        setDeleting(false);
        m_error->setText(kFailure);
        m_errorRow->show();
    };
    const bool done = co_await tk::guardedCall(std::move(deletion), onFailure);
    // After a failure no signal is sent, which keeps the dialog open for another try.
    if (!done)
        co_return;
    // Comes last because the connected handler pops the dialog; no member is used after it.
    emit deleted();
}

void PrinterDeleteDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k16, radius::k16);
}

void PrinterDeleteDialog::keyPressEvent(QKeyEvent *event)
{
    // Escape is swallowed during a deletion too, so it isn't passed on to a parent that might act
    // on it. Other keys take the default path.
    if (event->key() == Qt::Key_Escape) {
        if (!m_deleting)
            emit dismissed();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The context must lie in a navigator. This is checked before the dialog is created, so the throw
// leaves nothing behind to delete.
tk::Future<bool> confirmPrinterDelete(const QWidget *context, const QString &printerName, std::function<QCoro::Task<>()> onConfirm,
                                      ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("confirmPrinterDelete() needs a view shown in a navigator");
    auto *dialog = new PrinterDeleteDialog(printerName, std::move(onConfirm), theme);
    QPointer<tk::Navigator> shownIn(navigator);
    // The navigator is also the connection's context object, so Qt drops the connection when it is
    // destroyed.
    QObject::connect(dialog, &PrinterDeleteDialog::deleted, navigator, [shownIn] {
        if (shownIn)
            shownIn->pop(true);
    });
    QObject::connect(dialog, &PrinterDeleteDialog::dismissed, navigator, [shownIn] {
        if (shownIn)
            shownIn->pop();
    });
    tk::Future<std::optional<bool>> answer = tk::showDialog<bool>(
        *navigator, dialog,
        {.name = QStringLiteral("printerDeleteDialog"),
         .barrier = {.color = QColor::fromRgba(colours::elevation::kBarrier), .dismissible = true, .accessibleName = QStringLiteral("Delete printer")}});
    // Done after showDialog, when the dialog has its place in the navigator. The focus goes to the
    // dialog and not to a button, so a stray Enter doesn't start the deletion.
    dialog->setFocus();
    // A close without a result arrives as an empty optional and becomes false; only pop(true)
    // gives true.
    return tk::mapFuture(std::move(answer), [](const std::optional<bool> &deleted) { return deleted.value_or(false); });
}

} // namespace oz
