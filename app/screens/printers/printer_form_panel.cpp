/*
 * Runs the form that adds a printer or edits a stored one; whether m_printer is set decides which.
 * The constructor builds the fields and wires each text change to refresh(), which works out
 * errors, labels and enabled states from the typed texts, the stored record and the flags
 * m_attempted and m_saving. Saving starts from the button or the keyboard and always goes through
 * save(), which validates, sends the request and reports the outcome. Code that changes one of
 * those flags or the record has to call refresh() afterwards, or the panel shows the old state.
 */
#include "screens/printers/printer_form_panel.h"

#include "components/form_kit/num_field.h"
#include "components/form_kit/ozmi_field.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "extensions/fmt_num.h"
#include "screens/printers/printer_icons.h"
#include "screens/printers/printer_info_note.h"
#include "screens/printers/printer_look.h"
#include "screens/printers/printer_panel_frame.h"
#include "screens/printers/printer_panel_header.h"
#include "screens/printers/printer_pill.h"
#include "screens/printers/printer_section_card.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr int kSideBySideFrom = 380;
constexpr QRgb kSpecInk = 0xFF7C3AED;
constexpr QRgb kSpecTint = 0xFFF3E8FF;

// Width and speed side by side while there is room for both, else one above the other.
class PairRow final : public QWidget
{
public:
    // Starts stacked; resizeEvent() picks the real direction once the row has a width.
    PairRow(QWidget *first, QWidget *second)
        : m_row(new QBoxLayout(QBoxLayout::TopToBottom, this))
    {
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(space::k12);
        m_row->addWidget(first, 1, Qt::AlignTop);
        m_row->addWidget(second, 1, Qt::AlignTop);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // 379 wide stacks the two and 380 puts them side by side. The layout is touched only when
        // that limit is crossed.
        const auto direction = width() >= kSideBySideFrom ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (m_row->direction() != direction)
            m_row->setDirection(direction);
    }

private:
    QBoxLayout *m_row;
};

// A missing value becomes an empty input, not a 0 that would look like an entry.
QString numberText(std::optional<double> value)
{
    return value ? fmtNum(*value) : QString();
}

} // namespace

// The initialisers below read m_printer and m_theme, not the parameters, which have been moved
// from by then. The header's icon, tip and texts are settled here from the mode; of these, only
// the title is updated later, by setPrinter().
PrinterFormPanel::PrinterFormPanel(const QString &key, std::optional<Printer> printer, bool compact, Actions actions, ScreenTheme theme,
                                   QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_printer(std::move(printer))
    , m_actions(std::move(actions))
    , m_header(new PrinterPanelHeader(
          {.buttonIcon = !m_printer && !compact ? KitIcon(FormIcon::Close) : KitIcon(AppIcon::ArrowBack),
           .buttonTip = m_printer ? QStringLiteral("Back to details") : QStringLiteral("Close"),
           .onButton = [this] { cancel(); },
           .badgeIcon = m_printer ? printerIcons::kPencil : printerIcons::kPlus,
           .title = m_printer ? QStringLiteral("Editing ") + displayName(*m_printer) : QStringLiteral("New printer"),
           .subtitle = m_printer ? QStringLiteral("Nothing changes until you save") : QStringLiteral("Add a printer to your production floor"),
           .background = colours::kPrimarySoft},
          m_theme))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::outlined, m_theme))
    , m_save(new RoleButton(QStringLiteral("saveButton"), QString(), ButtonRole::primary, m_theme))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(key);
    // Lets the panel itself hold the focus, which showEvent() relies on when editing.
    setFocusPolicy(Qt::StrongFocus);
    const Printer *stored = m_printer ? &*m_printer : nullptr;
    m_fields[int(Field::name)] = new OzmiField({.label = QStringLiteral("Printer name"),
                                                 .hint = QStringLiteral("e.g. Epson SureColor P8000"),
                                                 .icon = AppIcon::Printer,
                                                 .required = true});
    m_fields[int(Field::nickname)] = new OzmiField(
        {.label = QStringLiteral("Nickname"), .hint = QStringLiteral("e.g. Large Format A"), .icon = AppIcon::Person, .required = true});
    m_fields[int(Field::location)] =
        new OzmiField({.label = QStringLiteral("Location"), .hint = QStringLiteral("e.g. Section A, by the cutter"), .icon = AppIcon::Pin});
    m_fields[int(Field::width)] = new NumField({.label = QStringLiteral("Max print width"), .hint = QStringLiteral("e.g. 160"), .suffix = QStringLiteral("cm")});
    m_fields[int(Field::speed)] = new NumField({.label = QStringLiteral("Print speed"), .hint = QStringLiteral("e.g. 25"), .suffix = QStringLiteral("m²/h")});
    // These have to follow the order of Field's values, which are the indices into m_fields. A new
    // field needs an entry here and a higher loop limit.
    const char *names[] = {"nameField", "nicknameField", "locationField", "widthField", "speedField"};
    for (int index = 0; index < 5; ++index) {
        m_fields[index]->setObjectName(QString::fromLatin1(names[index]));
        connect(m_fields[index]->input(), &QLineEdit::textChanged, this, &PrinterFormPanel::refresh);
        // Lets eventFilter() see the save keys before the input does.
        m_fields[index]->input()->installEventFilter(this);
    }
    if (stored) {
        // Filling an input changes its text and can run refresh() at once. All five fields
        // therefore have to exist before this point, and refresh() has to cope with a pill that is
        // not there yet.
        field(Field::name)->setText(stored->name);
        field(Field::nickname)->setText(stored->nickname);
        field(Field::location)->setText(stored->location.value_or(QString()));
        field(Field::width)->setText(numberText(stored->maxWidth));
        field(Field::speed)->setText(numberText(stored->printSpeed));
        m_unsaved = PrinterPill::status(QStringLiteral("Unsaved"), colours::kWarning, m_theme);
        m_unsaved->setObjectName(QStringLiteral("unsavedPill"));
        m_header->addTrailing(m_unsaved);
    }

    auto *identity = new PrinterSectionCard({.title = QStringLiteral("Identity"),
                                             .subtitle = QStringLiteral("How the team finds this printer"),
                                             .icon = printerIcons::kTag,
                                             .ink = colours::kPrimary,
                                             .tint = colours::kPrimarySoft},
                                            m_theme);
    for (Field each : {Field::name, Field::nickname, Field::location})
        identity->content()->addWidget(field(each));
    auto *specs = new PrinterSectionCard({.title = QStringLiteral("Specifications"),
                                          .subtitle = QStringLiteral("Helps match jobs to the right printer"),
                                          .icon = printerIcons::kRuler,
                                          .ink = kSpecInk,
                                          .tint = kSpecTint},
                                         m_theme);
    specs->content()->addWidget(new PairRow(field(Field::width), field(Field::speed)));

    const int margin = compact ? space::k16 : space::k20;
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("formBody"));
    auto *column = new QVBoxLayout(body);
    // The cards stand 6 further out than the footer's buttons. The note further down gets an inset
    // of 6 and so lines up with the buttons again.
    column->setContentsMargins(margin - 6, margin - 6, margin - 6, margin);
    column->setSpacing(space::k8);
    column->addWidget(identity);
    column->addWidget(specs);
    if (stored) {
        auto *note = new PrinterInfoNote(
            QStringLiteral("To change status (Ready, Maintenance, Error, Offline), use the details view. It saves instantly."), m_theme);
        auto *inset = new QHBoxLayout;
        inset->setContentsMargins(6, 0, 6, 0);
        inset->addWidget(note);
        column->addLayout(inset);
    }
    column->addStretch(1);
    m_cancel->setButtonSize(ButtonSize::medium);
    m_cancel->setFullWidth(true);
    m_save->setButtonSize(ButtonSize::medium);
    m_save->setFullWidth(true);
    connect(m_cancel, &QAbstractButton::clicked, this, &PrinterFormPanel::cancel);
    connect(m_save, &QAbstractButton::clicked, this, [this] { tk::launch(this, save()); });
    // One full turn a second, repeated until stopped, since a loop count of -1 never ends. Each
    // value is passed on as the save icon's turn.
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_save->setIconTurn(turn.toDouble()); });
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(margin, space::k12, margin, margin);
    footer->setSpacing(space::k10);
    footer->addWidget(m_cancel, 1);
    // Stretch 2 against 1: of 300 to share, Cancel gets 100 and Save 200, as far as their minimum
    // widths allow.
    footer->addWidget(m_save, 2);

    layOutPanel(this, m_header, body, footer, m_theme);
    // Needed even when no text was filled in: the save button was made with an empty label and
    // gets its text and icon here.
    refresh();
}

BoxedField *PrinterFormPanel::field(Field which) const
{
    return m_fields[int(which)];
}

PrinterFormInput PrinterFormPanel::input() const
{
    return {field(Field::name)->text(), field(Field::nickname)->text(), field(Field::location)->text(), field(Field::width)->text(),
            field(Field::speed)->text()};
}

bool PrinterFormPanel::isDirty() const
{
    return formDirty(input(), m_printer ? &*m_printer : nullptr);
}

// Replaces the record the form is compared with, but leaves the typed texts alone, so an update
// arriving from outside does not wipe an edit. What counts as unsaved is then measured against the
// new record. While adding there is no record to replace, and the call does nothing.
void PrinterFormPanel::setPrinter(const Printer &printer)
{
    if (!m_printer)
        return;
    m_printer = printer;
    m_header->setTitle(QStringLiteral("Editing ") + displayName(printer));
    refresh();
}

// Safe to repeat: it recomputes everything from the current state and remembers nothing of the
// previous run.
void PrinterFormPanel::refresh()
{
    const PrinterFormInput typed = input();
    const Printer *stored = m_printer ? &*m_printer : nullptr;
    const bool dirty = isDirty();
    // The two required fields stay quiet until the first attempt to save, so that an untouched
    // form does not open with errors. A text of spaces only counts as empty.
    field(Field::name)->setError(m_attempted && typed.name.trimmed().isEmpty() ? std::optional(printerForm::kNameRequired) : std::nullopt);
    field(Field::nickname)->setError(m_attempted && typed.nickname.trimmed().isEmpty() ? std::optional(printerForm::kNicknameRequired)
                                                                                        : std::nullopt);
    const struct {
        Field field;
        std::optional<double> stored;
    } numbers[] = {{Field::width, stored ? stored->maxWidth : std::nullopt}, {Field::speed, stored ? stored->printSpeed : std::nullopt}};
    for (const auto &number : numbers) {
        const QString text = field(number.field)->text();
        // Unlike the required fields, a number is checked as soon as something is typed. An empty
        // one is checked only after an attempt. The stored value goes along, as numError() judges
        // the text together with it.
        field(number.field)->setError(m_attempted || !text.isEmpty() ? numError(text, number.stored) : std::nullopt);
    }
    if (m_unsaved)
        m_unsaved->setVisible(dirty);
    // Only the wording changes: either label leads to the same cancel().
    m_cancel->setLabel(isEditing() && dirty ? QStringLiteral("Discard") : QStringLiteral("Cancel"));
    m_cancel->setEnabled(!m_saving);
    // When adding, the button stays enabled on an empty form, so that pressing it can bring up the
    // errors. When editing, it waits for a change.
    m_save->setEnabled(!m_saving && (!isEditing() || dirty));
    if (m_saving) {
        m_save->setLabel(isEditing() ? QStringLiteral("Saving…") : QStringLiteral("Adding…"));
        m_save->setKitIcon(FormIcon::Refresh);
        // A text change can bring refresh() here again during the same save; the running turn then
        // simply goes on.
        if (m_spin->state() != QAbstractAnimation::Running)
            m_spin->start();
    } else {
        m_spin->stop();
        // The icon may have stopped in mid-turn, and the next one would be drawn tilted without
        // this.
        m_save->setIconTurn(0);
        m_save->setLabel(isEditing() ? QStringLiteral("Save changes") : QStringLiteral("Add printer"));
        m_save->setKitIcon(isEditing() ? FormIcon::Check : FormIcon::Plus);
    }
}

QCoro::Task<> PrinterFormPanel::save()
{
    // The disabled button does not stop the keyboard, which calls save() directly. This check
    // keeps a second press of the keys from sending a second request.
    if (m_saving)
        co_return;
    // Set before the check, so that the refresh() on the way out shows what is missing.
    m_attempted = true;
    const PrinterFormInput typed = input();
    const Printer *stored = m_printer ? &*m_printer : nullptr;
    // An edit without changes sends nothing. The button is disabled in that case, but the save
    // keys still arrive here.
    if (!formOk(typed, stored) || (stored && !formDirty(typed, stored))) {
        refresh();
        co_return;
    }
    // Set before the request is made, so that a further call finds it already set while this one
    // waits.
    m_saving = true;
    refresh();
    // A panel closed while the request ran unwinds here: nothing more to say.
    auto request = stored ? tk::guarded(this, m_actions.update(stored->id, changesOf(typed, *stored)))
                          : tk::guarded(this, m_actions.create(newPrinterOf(typed)));
    // Runs on failure only. It clears the flag, which enables both buttons again, and leaves the
    // typed texts in place for another try.
    const tk::ErrorHandler onFailure = [this](std::exception_ptr) {
        m_saving = false;
        refresh();
        AppToast::error(isEditing() ? QStringLiteral("Couldn't save changes. Please try again.")
                                    : QStringLiteral("Couldn't add printer. Please try again."));
    };
    // False means that the handler above has already shown its message, so nothing is added here.
    const bool saved = co_await tk::guardedCall(std::move(request), onFailure);
    if (!saved)
        co_return;
    // Saving stays set: the page replaces the panel.
    AppToast::success(isEditing() ? QStringLiteral("Changes saved") : QStringLiteral("Printer added"));
    // Kept last: the callback may take the panel down, so no member is used after it.
    if (m_actions.onSaved)
        m_actions.onSaved();
}

// Serves the Cancel button, the header's button and Escape. The last two are not disabled during a
// save, so the flag is checked here. Typed changes are dropped without a question.
void PrinterFormPanel::cancel()
{
    if (!m_saving && m_actions.onCancel)
        m_actions.onCancel();
}

namespace {

// Drops the other flags, such as the one for the keypad, which would make the exact comparisons
// below fail.
Qt::KeyboardModifiers modifiersOf(const QKeyEvent *event)
{
    return event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier);
}

// Control+S is Qt's Ctrl on Linux and Windows; on macOS Ctrl stands for Command and Meta for
// Control, so both modifiers save everywhere.
bool isSaveKey(const QKeyEvent *event)
{
    // Compared for equality, so exactly one of the two modifiers must be held: Ctrl+Shift+S is not
    // a save key.
    const Qt::KeyboardModifiers mods = modifiersOf(event);
    return event->key() == Qt::Key_S && (mods == Qt::ControlModifier || mods == Qt::MetaModifier);
}

} // namespace

// Returning true ends the event here, so the input never gets the key. The cast is made only once
// the type is known to be a key press.
bool PrinterFormPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before an input would take Meta+S for a typed "s".
    if (event->type() == QEvent::KeyPress && isSaveKey(static_cast<QKeyEvent *>(event))) {
        tk::launch(this, save());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Covers the save keys when a button or the panel has the focus, as the filter sits on the inputs
// only. Escape counts without modifiers; Shift+Escape and all other keys go to the base class,
// which lets them travel on to the parent.
void PrinterFormPanel::keyPressEvent(QKeyEvent *event)
{
    // Keys the inputs and buttons leave alone come up here while the focus is in the panel.
    if (isSaveKey(event)) {
        tk::launch(this, save());
        return;
    }
    if (event->key() == Qt::Key_Escape && modifiersOf(event) == Qt::NoModifier) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PrinterFormPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_focusAsked)
        return;
    // Set at the first showing, so that hiding and showing the panel again does not pull the focus
    // away from where the user left it. The timer is bound to the panel and does not fire if that
    // is destroyed first.
    m_focusAsked = true;
    // Once laid out: a new printer's name input, else the panel itself, so that the keys work
    // at once.
    QTimer::singleShot(0, this, [this] {
        if (isEditing())
            setFocus(Qt::OtherFocusReason);
        else
            field(Field::name)->input()->setFocus(Qt::OtherFocusReason);
    });
}

// A plain QWidget subclass paints nothing of its own, so the surface is filled here, beneath the
// child widgets.
void PrinterFormPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
