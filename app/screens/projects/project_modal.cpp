/*
 * Builds the form once, then keeps the chosen customer, due day, swatch and busy flag in members,
 * while the name and description live in their inputs until draft() collects everything. Updates
 * of the company list and changes of customer both end in renderCustomers(), which redraws the
 * chips and refreshes or replaces the picker. A submit runs from submit() through canSubmit() into
 * submitFlow(), which locks the form, awaits createProject(), and then closes the dialog or
 * unlocks it. Waits that can outlast the dialog are tied to it through the toolkit's guards.
 */
#include "screens/projects/project_modal.h"

#include "components/app_icon.h"
#include "components/confirm_dialog.h"
#include "components/form_kit/date_field.h"
#include "components/form_kit/modal_autocomplete.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "components/plain_label.h"
#include "components/toast/app_toast.h"
#include "core/theme/theme_tokens.h"
#include "providers/client_companies_provider.h"
#include "providers/company_provider.h"
#include "screens/projects/client_chip.h"
#include "screens/projects/project_creation.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace oz {
namespace {

constexpr int kSwatch = 28;

// One colour of the palette: a disc, and when chosen a dark ring and a white check.
class Swatch final : public QAbstractButton
{
public:
    // The object name counts from 0 and the accessible name from 1, so index 0 is "swatch0" and
    // "Colour 1". chooseSwatch() finds the button by that object name, so the two must change
    // together.
    Swatch(int index, QRgb colour, ScreenTheme theme, QWidget *parent = nullptr)
        : QAbstractButton(parent), m_colour(colour), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("swatch%1").arg(index));
        setAccessibleName(QStringLiteral("Colour %1").arg(index + 1));
        setCheckable(true);
        // Exclusive among siblings: all swatches share the parent m_swatches, so checking one
        // unchecks the one before, and a click on the checked one leaves it checked.
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kSwatch, kSwatch);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // One point is left free on each side for the smoothed edge, which makes a disc of 26 in
        // the widget's 28.
        const QRectF box = QRectF(rect()).adjusted(1, 1, -1, -1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(m_colour));
        painter.drawEllipse(box);
        if (!isChecked())
            return;
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(m_theme(colours::kInk), 2));
        // The 2-point pen is centred on its path, so a path one point inside the disc puts the
        // ring's outer edge exactly on the disc's edge.
        painter.drawEllipse(box.adjusted(1, 1, -1, -1));
        paintFormIcon(painter, FormIcon::Check, box.adjusted(7, 7, -7, -7), Qt::white);
    }

private:
    QRgb m_colour;
    ScreenTheme m_theme;
};

} // namespace

// The watch on the company list comes last because its callback renders into the chip row and
// picker slot, whose layouts must exist by then. The callbacks given to the date field and the
// shell capture `this` and read members that are set only after those callbacks are made, which
// works because they run on later user actions.
ProjectModal::ProjectModal(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_name(new ModalInput(QStringLiteral("e.g. Summer Sale Campaign 2026"), m_theme))
    , m_description(new ModalTextarea(QStringLiteral("What is this project about?"), m_theme))
    , m_dueDate(new DateField({.onChanged =
                                   [this](std::optional<QDate> day) {
                                       // An emptied typed entry reports no day: only the clear mark removes it.
                                       if (!day)
                                           return;
                                       // draft() reads m_due, not the field, so both are set to
                                       // the same day here.
                                       m_due = day;
                                       m_dueDate->setValue(m_due);
                                   },
                               .onClear =
                                   [this] {
                                       m_due.reset();
                                       m_dueDate->setValue(m_due);
                                   }},
                              m_theme))
    , m_chipRow(new QWidget)
    , m_pickerSlot(new QWidget)
    , m_swatches(new QWidget)
{
    setObjectName(QStringLiteral("projectModal"));
    m_name->setObjectName(QStringLiteral("projectName"));
    m_description->setObjectName(QStringLiteral("projectDescription"));
    auto *chips = new QHBoxLayout(m_chipRow);
    chips->setContentsMargins(0, 0, 0, space::k6);
    chips->setSpacing(space::k6);
    // This stretch keeps the chips at the left and must stay the row's last item:
    // renderCustomers() inserts each chip just before it.
    chips->addStretch();
    auto *slot = new QVBoxLayout(m_pickerSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    auto *swatches = new QHBoxLayout(m_swatches);
    swatches->setContentsMargins(0, space::k6, 0, space::k6);
    swatches->setSpacing(space::k8);
    for (int i = 0; i < int(kProjectPalette.size()); ++i) {
        auto *swatch = new Swatch(i, kProjectPalette[std::size_t(i)], m_theme);
        // Matches the initial m_swatch of 0, so the checked disc and the drafted colour agree
        // before any click.
        swatch->setChecked(i == 0);
        // Connected to clicked and not to toggled: chooseSwatch() calls setChecked(), which emits
        // toggled but not clicked, so the handler does not set itself off again.
        connect(swatch, &QAbstractButton::clicked, this, [this, i] { chooseSwatch(i); });
        swatches->addWidget(swatch);
    }
    swatches->addStretch();

    auto *customers = new QWidget;
    auto *customerColumn = new QVBoxLayout(customers);
    customerColumn->setContentsMargins(0, 0, 0, 0);
    customerColumn->setSpacing(0);
    customerColumn->addWidget(m_chipRow);
    customerColumn->addWidget(m_pickerSlot);

    using namespace tk::layout;
    auto *body = new QWidget;
    auto *dueField = new ModalField({.label = QStringLiteral("Due Date"), .child = m_dueDate}, m_theme);
    auto *colourField = new ModalField({.label = QStringLiteral("Colour"), .child = m_swatches}, m_theme);
    // Kept as a member so that resizeEvent() can turn its direction; the body's column takes it
    // over in addLayout() below.
    m_dueAndColour = new QBoxLayout(QBoxLayout::LeftToRight);
    auto *dueAndColour = m_dueAndColour;
    dueAndColour->setSpacing(space::k16);
    dueAndColour->addWidget(dueField, 1);
    dueAndColour->addWidget(colourField, 1);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k16);
    column->addWidget(new ModalField({.label = QStringLiteral("Project Name"), .required = true, .child = m_name}, m_theme));
    column->addWidget(new ModalField({.label = QStringLiteral("Customers"), .required = true, .child = customers}, m_theme));
    column->addWidget(new ModalField({.label = QStringLiteral("Description"), .child = m_description}, m_theme));
    column->addLayout(dueAndColour);

    m_shell = new ModalShell({.icon = AppIcon::FolderOpen,
                              .accent = colours::kPrimary,
                              .title = QStringLiteral("New Project"),
                              .subtitle = QStringLiteral("Create a project to group tasks"),
                              .submitLabel = QStringLiteral("Create Project"),
                              .onClose = [this] { close(); },
                              .onSubmit = [this] { submit(); },
                              .body = body},
                             m_theme);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_shell);

    m_ref.watch(companyListProvider, this, [this](const CompanyListState &state) {
        // Read before the list is replaced. Going from 0 to 3 companies rebuilds the picker slot,
        // while going from 3 to 5 only hands the new options to the picker that stands there.
        const bool wasEmpty = m_companies.empty();
        m_companies = state.companies;
        // The picker stands in for "No Clients Available" once companies arrive, and the other way.
        renderCustomers(wasEmpty != m_companies.empty() || !m_picker);
    });
}

// A width of 479 stacks the two fields and 480 keeps them side by side. Only the layout's
// direction changes, so the fields and what they hold stay as they are.
void ProjectModal::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Side by side while both fit; in a phone's width the colours go under the date.
    m_dueAndColour->setDirection(width() < kSideBySideWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// Name and description are taken untrimmed. The colour is the palette entry after the theme has
// toned it, so the same swatch can give another value under another theme.
ProjectDraft ProjectModal::draft() const
{
    return {.name = m_name->text(),
            .description = m_description->toPlainText(),
            .customers = m_customers,
            .dueDate = m_due,
            .colour = m_theme(kProjectPalette[std::size_t(m_swatch)]).rgba()};
}

// Reads the row's direct children instead of a separate list, so the result follows whatever
// renderCustomers() last put there.
QList<RoleButton *> ProjectModal::chips() const
{
    return m_chipRow->findChildren<RoleButton *>(Qt::FindDirectChildrenOnly);
}

// `index` must lie within the palette, 0 to 5, because draft() uses it as an array index. After a
// click the button is already checked and setChecked() changes nothing; it matters when code makes
// the choice.
void ProjectModal::chooseSwatch(int index)
{
    m_swatch = index;
    if (auto *swatch = m_swatches->findChild<QAbstractButton *>(QStringLiteral("swatch%1").arg(index)))
        swatch->setChecked(true);
}

void ProjectModal::submit()
{
    // A snapshot: it moves into the flow, so edits made while the request runs do not reach the
    // project being sent.
    ProjectDraft now = draft();
    if (m_busy || !canSubmit(now))
        return;
    tk::launch(this, submitFlow(std::move(now)));
}

// The draft is taken by value so that the coroutine's own frame holds it across the wait.
QCoro::Task<> ProjectModal::submitFlow(ProjectDraft draft)
{
    // Set before the first wait, so a second submit() finds m_busy and returns.
    setBusy(true);
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    auto creating = createProject(m_ref, newProject(draft, DateTime::now()));
    // The lines below touch this widget, which may have been closed while the request ran; that is
    // why the wait is bound to `this`.
    const bool created = co_await tk::guarded(this, std::move(creating));
    if (created) {
        close();
        co_return;
    }
    // Reached when the project was not created. The inputs were never cleared, so unlocking the
    // form is enough for another try.
    setBusy(false);
}

// The picker calls this for a typed name. It yields nothing when the user declines, and it does
// not choose the company itself: m_customers is filled only in chooseCustomer().
QCoro::Task<std::optional<Company>> ProjectModal::createCustomer(QString typed)
{
    // Trimmed once for both the question and the record: " Acme " asks about "Acme" and creates
    // "Acme".
    const QString name = typed.trimmed();
    auto asking = confirm(this, {.title = QStringLiteral("Create Customer Profile"),
                                 .message = QStringLiteral("Are you sure you want to initialize a new company directory record for \"%1\"?")
                                                .arg(name),
                                 .confirmLabel = QStringLiteral("Create")});
    const bool sure = co_await tk::guarded(this, std::move(asking));
    if (!sure)
        co_return std::nullopt;
    Company company = Company::create({.name = name, .description = QString(), .contactName = QString(), .email = QString(),
                                       .industry = QString(), .phone = QString()});
    auto creating = m_ref.notifier(clientCompaniesProvider).create(std::move(company));
    // Captures nothing, so reporting a failure does not depend on the dialog's members.
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(failureText(tk::describeError(error)));
    };
    co_return co_await tk::guardedCall(tk::guarded(this, std::move(creating)), onFailure);
}

// Companies are compared by id, so picking the one already chosen does nothing. Any other pick
// replaces the list, which keeps it at one customer at most.
void ProjectModal::chooseCustomer(const Company &company)
{
    if (std::ranges::any_of(m_customers, [&](const Company &c) { return c.id == company.id; }))
        return;
    // Must be read before the assignment. From none to one the picker is rebuilt for its "Change
    // customer..." hint; from one to another the hint stays, and only the options change: the old
    // customer returns to them and the new one leaves.
    const bool countChanges = m_customers.size() != 1;
    m_customers = {company};
    renderCustomers(countChanges);
}

void ProjectModal::removeCustomer()
{
    m_customers.clear();
    renderCustomers(true);
}

// Chips are always made anew. The picker is kept when the caller asks for no rebuild, one exists
// and there is something to show; otherwise the slot is emptied and gets either the label or a new
// picker.
void ProjectModal::renderCustomers(bool rebuildPicker)
{
    for (RoleButton *chip : chips())
        delete chip;
    auto *chipLayout = static_cast<QHBoxLayout *>(m_chipRow->layout());
    for (const Company &customer : m_customers) {
        RoleButton *chip = clientChip(QStringLiteral("customerChip"), customer.name, m_theme, m_chipRow);
        connect(chip, &QAbstractButton::clicked, this, [this] { removeCustomer(); });
        // The stretch is the last item, so count() - 1 is the place just before it: in an empty
        // row the count is 1 and the chip goes in at 0.
        chipLayout->insertWidget(chipLayout->count() - 1, chip);
    }
    // An empty row would still take up its bottom margin, so it is hidden.
    m_chipRow->setVisible(!m_customers.empty());

    // A chosen customer keeps the picker in place even while the company list is empty. The label
    // depends on the whole list, not on the filtered options.
    const bool noClients = m_companies.empty() && m_customers.empty();
    const std::vector<Company> options = customerOptions(m_companies, m_customers);
    if (!rebuildPicker && m_picker && !noClients) {
        // The cast holds because m_picker is only ever set to a ModalAutocomplete<Company>,
        // further down.
        static_cast<ModalAutocomplete<Company> *>(m_picker)->setOptions(options);
        return;
    }
    delete m_picker;
    m_picker = nullptr;
    delete m_noClients;
    m_noClients = nullptr;
    if (noClients) {
        m_noClients = plainLabel(QStringLiteral("noClients"), QStringLiteral("No Clients Available"), type::bodySmall(), m_theme,
                                 colours::kInkMuted);
        m_pickerSlot->layout()->addWidget(m_noClients);
        return;
    }
    auto *picker = new ModalAutocomplete<Company>(
        {.options = options,
         .displayString = [](const Company &company) { return company.name; },
         .onSelected = [this](const Company &company) { chooseCustomer(company); },
         .hint = m_customers.empty() ? QStringLiteral("Select or type customer name...") : QStringLiteral("Change customer..."),
         .onCreate = [this](QString typed) { return createCustomer(std::move(typed)); }},
        m_theme);
    picker->setObjectName(QStringLiteral("customerPicker"));
    m_picker = picker;
    m_pickerSlot->layout()->addWidget(picker);
    // A new widget joins the end of the focus chain, so without this a rebuilt picker would come
    // after the later fields. It has to follow addWidget(), since both widgets must be in the same
    // window.
    QWidget::setTabOrder(m_name, picker);
}

// While busy the shell holds an empty function, so its submit action has nothing to call; m_busy
// covers direct calls of submit(). Both are restored together.
void ProjectModal::setBusy(bool busy)
{
    m_busy = busy;
    m_shell->submitButton()->setText(busy ? QStringLiteral("Creating…") : QStringLiteral("Create Project"));
    m_shell->setOnSubmit(busy ? std::function<void()>() : [this] { submit(); });
}

void ProjectModal::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->pop();
}

// `context` must sit inside a navigator, because the one found is used without a check.
tk::Future<std::any> showProjectModal(const QWidget *context, tk::Ref ref)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    auto *modal = new ProjectModal(std::move(ref));
    tk::Future<std::any> closed = navigator->showDialog(modal, {.name = QStringLiteral("projectModal")});
    modal->nameInput()->setFocus();
    return closed;
}

} // namespace oz
