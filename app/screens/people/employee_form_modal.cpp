/*
 * Builds and drives a modal form that adds or edits an employee, from the first fill of the inputs
 * to the toast after a save. buildForm makes the inputs and copies their changes into m_entries,
 * and save judges those entries rather than reading the widgets. A judgement with a body goes to
 * the create or update provider, whose settled state reaches finish on a later turn of the event
 * loop. m_saving links these steps: it blocks a second save, keeps the form from counting as dirty
 * and tells finish that a result is awaited.
 */
#include "screens/people/employee_form_modal.h"

#include "components/app_icon.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_input.h"
#include "components/keep_toned.h"
#include "components/pill_switch.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "components/unsaved_work_question.h"
#include "core/theme/app_fonts.h"
#include "providers/employee_provider.h"
#include "screens/people/directory_icons.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"
#include "screens/people/section_label.h"

#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/typed_routes.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz::people {
namespace {

// Shared by the header, the field column and the footer, so that their left edges line up.
constexpr int kEmployeeFormInset = 24;
constexpr int kEmployeeFormRadius = 16;
// Bare SVG path elements without an enclosing svg tag; lineDrawingIcon gets the colour and the
// size separately.
constexpr const char *kPersonAddGlyph =
    R"(<path d="M15 20a6 6 0 0 0-12 0"/><path d="M9 13a4 4 0 1 0 0-8a4 4 0 1 0 0 8z"/><path d="M19 8v6"/><path d="M16 11h6"/>)";

// The label is made without a parent and belongs to whichever layout's widget it is added to.
// Plain text keeps a "<" or "&" in the text from being read as markup. The style lambda holds
// copies of the colour and the theme, so it does not depend on the arguments outliving this call.
QLabel *employeeFormText(const QString &text, qreal pixelSize, int weight, QRgb colour, const ScreenTheme &theme, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(AppFonts::ui(pixelSize, weight));
    keepStyleSheet(label, [colour, theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).toned(colour).name()); });
    return label;
}

// A field's label, " *" in red after a required one.
QWidget *employeeFormLabel(const QString &text, bool required, const ScreenTheme &theme)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QLabel *caption = employeeFormText(text, 12, 600, T::kInk3, theme, "fieldLabel");
    // employeeFormText turns wrapping on; a caption stays on one line so that the red mark sits
    // right after it.
    caption->setWordWrap(false);
    layout->addWidget(caption);
    if (required)
        layout->addWidget(employeeFormText(QStringLiteral(" *"), 12, 600, T::kRed, theme, "requiredMark"));
    // The stretch takes the spare width, which keeps the caption and its mark together at the
    // left.
    layout->addStretch(1);
    return row;
}

// Starts hidden and empty. The explicit hide matters: without it the label would appear along with
// its parent, and while hidden it takes no room in the layout. showMessages fills and shows it,
// and a change of its field's text hides it again.
QLabel *employeeFieldMessage(const ScreenTheme &theme, const char *name)
{
    QLabel *message = employeeFormText({}, 11.5, 500, T::kRed, theme, name);
    message->hide();
    return message;
}

QWidget *employeeFormLine(const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(line, [theme] { return QStringLiteral("background: %1;").arg(T(theme).slate200().name()); });
    return line;
}

// The side-by-side pair of two fields' columns.
QHBoxLayout *employeeFieldPair(QBoxLayout *&left, QBoxLayout *&right)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(14);
    // Both out parameters are overwritten with new layouts, so buildForm can pass the same two
    // variables for its second pair without touching the first.
    left = new QVBoxLayout;
    right = new QVBoxLayout;
    for (QBoxLayout *column : {left, right}) {
        column->setSpacing(6);
        // Equal stretch factors give the two columns equal shares of the spare width.
        row->addLayout(column, 1);
    }
    return row;
}

// A drop-down of `choices`, each shown capitalised, that reports the chosen text.
ModalDropdown<QString> *employeeChoiceDropdown(const QStringList &choices, const QString &value,
                                               std::function<void(std::optional<QString>)> onChanged, const ScreenTheme &theme,
                                               const char *name)
{
    // The value stays exactly as it is in `choices` and just the label is capitalised: "hourly" is
    // shown as "Hourly" but is reported and stored as "hourly".
    std::vector<ModalDropdownItem<QString>> items;
    for (const QString &choice : choices)
        items.push_back({.value = choice, .label = capitalisedChoice(choice)});
    auto *dropdown = new ModalDropdown<QString>({.value = value, .items = std::move(items), .onChanged = std::move(onChanged)}, theme);
    dropdown->setObjectName(QString::fromLatin1(name));
    return dropdown;
}

} // namespace

// m_entries is computed from m_employee, which works because m_employee is declared before it and
// has already been moved in. The dirty check below holds its own copy of these first entries, so
// it must be set up before anything can edit them. The widgets then follow from top to bottom:
// header, scrolling fields, footer.
EmployeeFormModal::EmployeeFormModal(tk::Ref ref, std::optional<EmployeeWithAttendance> employee, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_employee(std::move(employee))
    , m_theme(std::move(theme))
    , m_entries(employeeFormStart(m_employee))
    , m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("employeeFormModal"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Its own save is a click away: on the way out the entries are kept or discarded.
    declareUnsavedWork(this, {.isDirty = [this, start = m_entries] { return !m_saving && employeeFormChanged(start, m_entries); }});
    setMaximumSize(kMaxWidth, kMaxHeight);
    const bool edit = isEdit();

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    // The right margin comes to 24 - 6 = 18, a little tighter on the side of the close button.
    header->setContentsMargins(kEmployeeFormInset, 20, kEmployeeFormInset - 6, 16);
    header->setSpacing(12);
    auto *tile = new QLabel;
    tile->setObjectName(QStringLiteral("headerIcon"));
    tile->setFixedSize(40, 40);
    tile->setAlignment(Qt::AlignCenter);
    tile->setAttribute(Qt::WA_StyledBackground);
    const QColor accent = T(m_theme).blue();
    tile->setPixmap((edit ? appIcon(AppIcon::Edit, accent, 20) : lineDrawingIcon(kPersonAddGlyph, accent, 20)).pixmap(20, 20));
    keepStyleSheet(tile, [theme = m_theme] { return QStringLiteral("QLabel { background: %1; border-radius: 10px; }").arg(T(theme).blue100().name()); });
    header->addWidget(tile, 0, Qt::AlignTop);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(employeeFormText(edit ? QStringLiteral("Edit Employee") : QStringLiteral("Add New Employee"), 17, 800, T::kInk,
                                       m_theme, "formTitle"));
    titles->addWidget(employeeFormText(edit ? QStringLiteral("Update existing employee records")
                                            : QStringLiteral("Enter details to register a new employee"),
                                       12.5, 400, T::kSlate500, m_theme, "formSubtitle"));
    header->addLayout(titles, 1);
    header->addWidget(iconBtn(QStringLiteral("formClose"), directoryIcons::kClose, QStringLiteral("Close"), [this] { close(); },
                              m_theme),
                      0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(employeeFormLine(m_theme));

    // Must run before setFocusProxy below, since it is what sets m_name. The pointer is kept
    // because sizeHint asks the form for its own height.
    m_form = buildForm();
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("formScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The second selector matches the form inside the viewport; both are transparent so that the
    // panel drawn in paintEvent shows through.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    keepSlimScrollBar(scroll, m_theme);
    scroll->setWidget(m_form);
    // The stretch of 1 gives the scroll area the spare height. When the dialog is short the fields
    // scroll, while the header and the footer stay in view.
    column->addWidget(scroll, 1);

    column->addWidget(employeeFormLine(m_theme));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(kEmployeeFormInset, 14, kEmployeeFormInset, 18);
    footer->setSpacing(10);
    footer->addStretch(1);
    m_cancel = new RoleButton(QStringLiteral("formCancel"), QStringLiteral("Cancel"), ButtonRole::quiet, m_theme);
    connect(m_cancel, &QAbstractButton::clicked, this, [this] { close(); });
    // Made without a label, because setSaving(false) at the end of the constructor sets the one
    // that fits adding or editing.
    m_save = new RoleButton(QStringLiteral("formSave"), {}, ButtonRole::primary, m_theme);
    m_save->setDisabledLook(DisabledLook::solid);
    m_save->setMinimumWidth(150);
    connect(m_save, &QAbstractButton::clicked, this, [this] { save(); });
    for (RoleButton *button : {m_cancel, m_save}) {
        button->setButtonSize(ButtonSize::medium);
        footer->addWidget(button);
    }
    column->addLayout(footer);

    // One turn runs from 0 to 1 in 900 ms, so 450 ms in the icon has made half a turn. A loop
    // count of -1 repeats it until setSaving stops it.
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(900);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &turn) { m_save->setIconTurn(turn.toDouble()); });
    // Puts the button into its resting state; it uses both m_save and m_spin, so it has to come
    // after them.
    setSaving(false);
    // Focus given to the dialog itself goes on to the name field.
    setFocusProxy(m_name);
}

// Creates the inputs with their starting texts first and connects them to m_entries last, so
// filling them does not write back or hide a message. The returned widget has no parent yet; the
// scroll area takes it over in the constructor.
QWidget *EmployeeFormModal::buildForm()
{
    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("employeeForm"));
    auto *column = new QVBoxLayout(form);
    column->setContentsMargins(kEmployeeFormInset, 20, kEmployeeFormInset, 20);
    column->setSpacing(6);

    column->addWidget(new SectionLabel(QStringLiteral("Personal Information"), m_theme));
    m_name = formField(column, QStringLiteral("Full Name"), QStringLiteral("e.g. Jordan Avery"), true, m_entries.name);
    m_email = formField(column, QStringLiteral("Email Address"), QStringLiteral("jordan.avery@company.com"), true, m_entries.email);
    m_email->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    m_phone = formField(column, QStringLiteral("Phone Number"), QStringLiteral("+1 (555) 000-0000"), false, m_entries.phone);
    m_phone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    // textEdited is emitted for the user's own edits and not for setText, unlike the textChanged
    // used further down. That is what lets the flag tell typing from a text set by code, and
    // judgeEmployeeForm relies on it when it decides whether an edit sends the phone.
    connect(m_phone, &QLineEdit::textEdited, this, [this] { m_entries.phoneTyped = true; });

    column->addSpacing(14);
    column->addWidget(new SectionLabel(QStringLiteral("Employment Details"), m_theme));
    QBoxLayout *left = nullptr;
    QBoxLayout *right = nullptr;
    column->addLayout(employeeFieldPair(left, right));
    m_role = formField(left, QStringLiteral("Role"), QStringLiteral("Designer, Developer..."), true, m_entries.role);
    right->addWidget(employeeFormLabel(QStringLiteral("Department"), false, m_theme));
    // The callback reaches the dropdown through m_department, because the object does not exist
    // yet when the lambda is written; m_department is set right after. The static_cast holds as
    // long as m_department is given nothing but a ModalDropdown<QString>. A choice of none falls
    // back to "Operations", and the value is handed back to the dropdown so that it shows what
    // m_entries holds.
    auto *department = employeeChoiceDropdown(
        employeeDepartments(), m_entries.department,
        [this](std::optional<QString> chosen) {
            m_entries.department = chosen.value_or(QStringLiteral("Operations"));
            static_cast<ModalDropdown<QString> *>(m_department)->setValue(m_entries.department);
        },
        m_theme, "departmentDropdown");
    m_department = department;
    right->addWidget(department);
    right->addStretch(1);

    column->addSpacing(8);
    column->addLayout(employeeFieldPair(left, right));
    left->addWidget(employeeFormLabel(QStringLiteral("Salary Type"), false, m_theme));
    // Works like the department dropdown, with "salary" as the fallback. Lower-casing keeps the
    // stored value in the form that employeeSalaryTypes lists, whatever the case of the reported
    // text.
    auto *salaryType = employeeChoiceDropdown(
        employeeSalaryTypes(), m_entries.salaryType,
        [this](std::optional<QString> chosen) {
            m_entries.salaryType = chosen.value_or(QStringLiteral("salary")).toLower();
            static_cast<ModalDropdown<QString> *>(m_salaryType)->setValue(m_entries.salaryType);
        },
        m_theme, "salaryTypeDropdown");
    m_salaryType = salaryType;
    left->addWidget(salaryType);
    left->addStretch(1);
    m_rate = formField(right, QStringLiteral("Hourly Rate ($)"), QStringLiteral("45.00"), false, m_entries.hourlyRate);
    m_rate->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    // Has to exist before the follow calls at the end, which capture the pointer by value; the
    // same goes for m_hoursMessage.
    m_rateMessage = employeeFieldMessage(m_theme, "rateMessage");
    right->addWidget(m_rateMessage);

    column->addSpacing(8);
    m_hours = formField(column, QStringLiteral("Weekly Hours Threshold"), QStringLiteral("40"), false, m_entries.weeklyHours,
                        QStringLiteral("hrs/wk"));
    m_hours->setInputMethodHints(Qt::ImhDigitsOnly);
    m_hoursMessage = employeeFieldMessage(m_theme, "hoursMessage");
    column->addWidget(m_hoursMessage);

    column->addSpacing(14);
    column->addWidget(new SectionLabel(QStringLiteral("Status & Accessibility"), m_theme));
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("statusBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(box, [theme = m_theme] {
        const T t(theme);
        return QStringLiteral("QWidget#statusBox { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(t.slate50().name(), t.slate200().name());
    });
    auto *boxRow = new QHBoxLayout(box);
    boxRow->setContentsMargins(14, 12, 14, 12);
    auto *boxText = new QVBoxLayout;
    boxText->setSpacing(2);
    boxText->addWidget(employeeFormText(QStringLiteral("Employee Account Status"), 13, 700, T::kInk, m_theme, "statusTitle"));
    // Empty here; showActive gives it its first text.
    m_activeHint = employeeFormText({}, 12, 400, T::kSlate500, m_theme, "statusHint");
    boxText->addWidget(m_activeHint);
    boxRow->addLayout(boxText, 1);
    m_active = new PillSwitch(QStringLiteral("activeSwitch"), m_theme);
    // Set before toggled is connected, so the starting state does not count as a change by the
    // user.
    m_active->setChecked(m_entries.active);
    // Captures nothing but `this`, so the copy held by the connection stays usable after buildForm
    // has returned. It reads m_entries.active, which the toggled handler therefore has to update
    // first.
    const auto showActive = [this] {
        m_activeHint->setText(m_entries.active ? QStringLiteral("Active employees can log hours and access tools")
                                               : QStringLiteral("Inactive employees are restricted from check-ins"));
    };
    showActive();
    connect(m_active, &QAbstractButton::toggled, this, [this, showActive](bool on) {
        m_entries.active = on;
        showActive();
    });
    boxRow->addWidget(m_active, 0, Qt::AlignVCenter);
    column->addWidget(box);
    column->addStretch(1);

    // Connects an input to one text of m_entries, chosen by a pointer to member. A change of the
    // text also hides the field's message, which described the earlier text; the field is judged
    // again at the next save. Fields without a message pass nullptr.
    const auto follow = [this](QLineEdit *input, QString EmployeeFormEntries::*entry, QLabel *message) {
        connect(input, &QLineEdit::textChanged, this, [this, entry, message](const QString &text) {
            m_entries.*entry = text;
            if (message)
                message->hide();
        });
    };
    follow(m_name, &EmployeeFormEntries::name, nullptr);
    follow(m_email, &EmployeeFormEntries::email, nullptr);
    follow(m_phone, &EmployeeFormEntries::phone, nullptr);
    follow(m_role, &EmployeeFormEntries::role, nullptr);
    follow(m_rate, &EmployeeFormEntries::hourlyRate, m_rateMessage);
    follow(m_hours, &EmployeeFormEntries::weeklyHours, m_hoursMessage);
    return form;
}

// Adds the label and then the input to `column`, and returns the input so that the caller can keep
// it. A non-empty suffix puts the input in a row with that text after it, as in "40 hrs/wk"; the
// input takes the stretch and the suffix keeps its own width.
QLineEdit *EmployeeFormModal::formField(QBoxLayout *column, const QString &label, const QString &hint, bool required,
                                        const QString &text, const QString &suffix)
{
    column->addWidget(employeeFormLabel(label, required, m_theme));
    auto *input = new ModalInput(hint, m_theme);
    input->setText(text);
    input->setAccessibleName(label);
    // Enter in a field calls save directly, without going through the save button.
    connect(input, &QLineEdit::returnPressed, this, [this] { save(); });
    if (suffix.isEmpty()) {
        column->addWidget(input);
        return input;
    }
    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(input, 1);
    row->addWidget(employeeFormText(suffix, 12.5, 500, T::kSlate500, m_theme, "fieldSuffix"));
    column->addLayout(row);
    return input;
}

// Throws std::logic_error when `context` is not inside a navigator, before the dialog is created.
// The name field is focused once the dialog has been handed to showDialog, and the returned future
// is the one that settles when the dialog closes.
tk::Future<std::optional<bool>> EmployeeFormModal::open(QWidget *context, tk::Ref ref, std::optional<EmployeeWithAttendance> employee,
                                                        ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the employee form needs a view shown in a navigator");
    auto *modal = new EmployeeFormModal(std::move(ref), std::move(employee), std::move(theme));
    tk::Future<std::optional<bool>> closed = tk::showDialog<bool>(*navigator, modal, {.name = QStringLiteral("employeeFormModal")});
    modal->m_name->setFocus(Qt::OtherFocusReason);
    return closed;
}

// The height is the smallest of three: kMaxHeight, the parent's height less 48, and what the
// content asks for. In a parent 600 high it is at most 552; in one 900 high the limit is 680.
// Without a parent, kMaxHeight stands in for the second.
QSize EmployeeFormModal::sizeHint() const
{
    const int over = parentWidget() ? parentWidget()->height() - 48 : kMaxHeight;
    const int wanted = layout()->totalSizeHint().height() + m_form->sizeHint().height();
    return {kMaxWidth, std::min({kMaxHeight, over, wanted})};
}

// Judges the entries, shows what is wrong, and sends the body if there is one. From then on the
// outcome arrives through settle and finish, and the dialog stays open until a success closes it.
void EmployeeFormModal::save()
{
    // Disabling the button is not enough, because Enter in a field still gets here while a save
    // runs.
    if (m_saving)
        return;
    const EmployeeFormJudgement judgement = judgeEmployeeForm(m_entries, isEdit());
    // Called for every judgement, so messages left from an earlier attempt go when the field is
    // now in order.
    showMessages(judgement);
    if (judgement.missingRequired) {
        AppToast::warning(QStringLiteral("Please fill in all required fields"));
        return;
    }
    // No body and no missing field means that a rate or hours message was shown just now, so there
    // is no toast.
    if (!judgement.body)
        return;
    setSaving(true);
    // A new employee has no id yet and is sent with an empty one.
    const EmployeeSave request = EmployeeSave::of(m_employee ? m_employee->id : QString(), *judgement.body);
    // Loading states are skipped because the outcome is not known yet. The timer has the dialog as
    // its context object, so a queued finish is dropped if the dialog is destroyed first; `next`
    // is copied because the reference ends with this call.
    const auto settle = [this](const tk::AsyncValue<EmployeeWithAttendance> &, const tk::AsyncValue<EmployeeWithAttendance> &next) {
        if (next.isLoading())
            return;
        // Closing the dialog from inside the store's notice would destroy the listener under it.
        QTimer::singleShot(0, this, [this, next] { finish(next); });
    };
    // fireImmediately also hands settle the state the provider has at the moment of listening, so
    // an outcome that is already there is not missed.
    if (isEdit())
        m_ref.listen(updateEmployeeProvider(request), this, settle, {.fireImmediately = true});
    else
        m_ref.listen(createEmployeeProvider(request), this, settle, {.fireImmediately = true});
}

// An absent message clears its label and hides it, so this both raises and removes messages.
void EmployeeFormModal::showMessages(const EmployeeFormJudgement &judgement)
{
    m_rateMessage->setText(judgement.rateMessage.value_or(QString()));
    m_rateMessage->setVisible(judgement.rateMessage.has_value());
    m_hoursMessage->setText(judgement.thresholdMessage.value_or(QString()));
    m_hoursMessage->setVisible(judgement.thresholdMessage.has_value());
}

// Runs from the queued timer, outside the store's notice. A failure leaves the dialog open with
// m_entries untouched, so that the user can try again; a success closes it and then shows the
// toast.
void EmployeeFormModal::finish(const tk::AsyncValue<EmployeeWithAttendance> &outcome)
{
    // A failure resets m_saving, so a further result that was queued behind it is ignored.
    if (!m_saving)
        return;
    if (outcome.hasError()) {
        setSaving(false);
        AppToast::error(employeeSaveFailureText(outcome.errorMessage()));
        return;
    }
    // Read before closing, so that the toast afterwards does not need the dialog's members.
    // m_saving is left true on this path, which makes the dirty check answer false while the
    // dialog goes.
    const bool edit = isEdit();
    close(true);
    AppToast::success(edit ? QStringLiteral("Employee updated successfully") : QStringLiteral("Employee created successfully"));
}

// The one place that changes m_saving, so the flag, the button and the spinner stay in step. While
// saving, the label gives way to the turning icon.
void EmployeeFormModal::setSaving(bool saving)
{
    m_saving = saving;
    m_save->setEnabled(!saving);
    if (saving) {
        m_save->setLabel({});
        m_save->setKitIcon(FormIcon::Refresh);
        m_spin->start();
        return;
    }
    // The animation stops before the turn is reset, otherwise a later tick could tilt the icon
    // again.
    m_spin->stop();
    m_save->setIconTurn(0);
    m_save->setKitIcon(std::nullopt);
    m_save->setLabel(isEdit() ? QStringLiteral("Save Changes") : QStringLiteral("Create Employee"));
}

// Hides QWidget::close, so the plain close() calls in this class come here. Without a navigator it
// does nothing.
void EmployeeFormModal::close(std::optional<bool> result)
{
    // Closed without a save, the entries go only once the user has let them go.
    if (tk::Navigator *navigator = tk::Navigator::of(this)) {
        // Tests whether a result was given, not whether it is true. A given result pops the dialog
        // with that value; finish is the one caller that gives one, while Cancel and the close
        // button go through leave.
        if (result)
            navigator->popIfTop(this, *result);
        else
            navigator->leave(this);
    }
}

// The widget's background is translucent, so this panel is what gives the dialog its surface, and
// the corners outside the radius stay clear.
void EmployeeFormModal::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.white());
    // Moving each edge in by half a pixel puts the 1-pixel pen on pixel centres: at a width of 560
    // the outline runs from 0.5 to 559.5 and is neither blurred nor cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kEmployeeFormRadius, kEmployeeFormRadius);
}

} // namespace oz::people
