/*
 * Builds the full-page form that creates a project and runs its submit. Picks go through handlers
 * that store them in members and redraw what depends on them; renderClients makes the chip and the
 * client list anew from m_clients and m_companies. A submit copies the form into a draft, runs the
 * rule checks on it, and either shows what failed or sends the project and closes the page once it
 * is created. The companies and the busy state come from two provider subscriptions, set up last
 * in the constructor because their callbacks need the finished layout.
 */
#include "screens/projects/add_project_screen.h"

#include "components/busy_overlay.h"
#include "components/form_kit/modal_dropdown.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "components/toast/app_toast.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/client_companies_provider.h"
#include "providers/project_provider.h"
#include "screens/projects/client_chip.h"
#include "screens/projects/create_client_screen.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/project_creation.h"
#include "screens/projects/project_form_error_banner.h"
#include "screens/projects/project_icons.h"
#include "screens/projects/project_timeline_milestones_section.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/timer.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kAddProjectHeaderHeight = 71;
// Used for both the form and the foot, so that the two line up.
constexpr int kAddProjectFormWidth = 760;
constexpr int kAddProjectMarkSide = 20;
// The entry that leads to creating a client reads so in blue, whatever the placeholder is named.
constexpr QRgb kAddNewClientInk = 0xFF2563EB;

const char *priorityMark(PriorityLevel level)
{
    // There is no default branch, so a compiler can warn when a new level lacks a mark. The return
    // after the switch serves a value that matches no enumerator.
    switch (level) {
    case PriorityLevel::low:
        return projectIcons::kLowPriority;
    case PriorityLevel::medium:
        return projectIcons::kWarning;
    case PriorityLevel::high:
        return projectIcons::kExclamation;
    }
    return projectIcons::kLowPriority;
}

// The building and the priority marks share this look, so choosePriority can swap the drawing
// while its size and colour stay the same.
TintedTile::Look markLook(const char *drawing)
{
    return {.fill = 0, .icon = drawing, .iconColour = colours::kInkMuted, .iconSide = kAddProjectMarkSide};
}

// A field's control with its mark before it.
QWidget *markedControl(TintedTile *mark, QWidget *control)
{
    // The tile is wider than its drawing by space::k8 but just as high. Its size is fixed, so the
    // control takes the rest of the row.
    mark->setFixedSize(kAddProjectMarkSide + space::k8, kAddProjectMarkSide);
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k6);
    layout->addWidget(mark, 0, Qt::AlignVCenter);
    layout->addWidget(control, 1);
    return row;
}

// The control over its message, which shows only after a submit that it failed.
QWidget *withError(QWidget *control, QLabel *error)
{
    // Hidden explicitly, because Qt then leaves the label hidden when the page around it is shown.
    error->hide();
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(space::k6);
    layout->addWidget(control);
    layout->addWidget(error);
    return column;
}

// Called for a passing field too: the empty error clears and hides the message of an earlier
// submit.
void showError(QLabel *label, const std::optional<QString> &error)
{
    label->setText(error.value_or(QString()));
    label->setVisible(error.has_value());
}

std::vector<ModalDropdownItem<PriorityLevel>> priorityItems()
{
    std::vector<ModalDropdownItem<PriorityLevel>> items;
    for (PriorityLevel level : enumValues<PriorityLevel>())
        items.push_back({level, priorityLevelLabel(level)});
    return items;
}

std::vector<ModalDropdownItem<QString>> typeItems()
{
    std::vector<ModalDropdownItem<QString>> items;
    // The text serves as both value and label, so the chosen type is stored as the words the user
    // saw.
    for (const QString &type : projectTypes())
        items.push_back({type, type});
    return items;
}

} // namespace

// The fields take their starting values from m_projectType, m_priority and m_theme, so the class
// must declare those members ahead of the fields. Initialisers run in the order of declaration,
// not in the order written here.
AddProjectScreen::AddProjectScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_projectType(projectTypes().front())
    , m_header(new QWidget)
    , m_name(new ModalInput(QStringLiteral("Enter project name"), m_theme))
    , m_nameError(plainParagraph(QStringLiteral("nameError"), QString(), type::caption(), m_theme, colours::kDanger))
    , m_chipRow(new QWidget)
    , m_clientSlot(new QWidget)
    , m_clientsError(plainParagraph(QStringLiteral("clientsError"), QString(), type::caption(), m_theme, colours::kDanger))
    , m_typeField(new ModalDropdown<QString>({.value = m_projectType,
                                              .items = typeItems(),
                                              .onChanged =
                                                  [this](std::optional<QString> type) {
                                                      // An empty report leaves the type as it was. The
                                                      // callback uses m_typeField, which is assigned after
                                                      // the dropdown's constructor returns, so it may run
                                                      // no earlier than that.
                                                      if (!type)
                                                          return;
                                                      m_projectType = *type;
                                                      m_typeField->setValue(m_projectType);
                                                  }},
                                             m_theme))
    , m_priorityMark(new TintedTile(markLook(priorityMark(m_priority)), m_theme))
    , m_priorityField(new ModalDropdown<PriorityLevel>({.value = m_priority,
                                                        .items = priorityItems(),
                                                        .onChanged =
                                                            [this](std::optional<PriorityLevel> level) {
                                                                if (level)
                                                                    choosePriority(*level);
                                                            }},
                                                       m_theme))
    , m_typeAndPriority(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_description(new ModalTextarea(QStringLiteral("Describe project objectives, requirements, and key deliverables..."), m_theme))
    , m_timeline(new ProjectTimelineMilestonesSection(m_theme))
    , m_banner(new ProjectFormErrorBanner([this] { setShowErrorSnackBar(false); }, m_theme))
    , m_create(new RoleButton(QStringLiteral("createProjectButton"), QStringLiteral("Create Project"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("addProjectScreen"));
    m_name->setObjectName(QStringLiteral("projectNameField"));
    m_typeField->setObjectName(QStringLiteral("projectTypeField"));
    m_priorityField->setObjectName(QStringLiteral("priorityField"));
    m_priorityMark->setObjectName(QStringLiteral("priorityMark"));
    m_description->setObjectName(QStringLiteral("projectDescriptionField"));
    m_description->setVisibleLines(4);
    m_nameError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_clientsError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_banner->hide();

    // Header: back, the title and what the page is for.
    auto *titles = new QVBoxLayout;
    titles->setSpacing(space::k2);
    // Equal stretches above and below keep the two lines centred in the fixed height.
    titles->addStretch(1);
    for (QLabel *line : {plainLineLabel(QStringLiteral("title"), QStringLiteral("Create a New Project"), AppFonts::ui(18, 700), m_theme, colours::kInk),
                         plainLineLabel(QStringLiteral("subtitle"), QStringLiteral("Create advertising & printing project"), type::bodySmall(),
                                        m_theme, colours::kInkMuted)})
        titles->addWidget(line);
    titles->addStretch(1);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(kAddProjectHeaderHeight);
    auto *headerRow = new QHBoxLayout(m_header);
    headerRow->setContentsMargins(space::k16, 0, space::k16, 0);
    headerRow->setSpacing(space::k8);
    headerRow->addWidget(pageBackButton(this, m_theme));
    headerRow->addLayout(titles, 1);

    // The clients: the chips of the chosen one over the list, which is made anew for each choice.
    auto *chips = new QHBoxLayout(m_chipRow);
    chips->setContentsMargins(0, 0, 0, space::k6);
    chips->setSpacing(space::k6);
    // This stretch must remain the last item of the row: it pushes the chips to the left, and
    // renderClients inserts them in front of it.
    chips->addStretch();
    m_chipRow->hide();
    // The slot keeps the list's place in the form, so renderClients can replace the list without
    // touching the layout around it.
    auto *slot = new QVBoxLayout(m_clientSlot);
    slot->setContentsMargins(0, 0, 0, 0);
    auto *clients = new QWidget;
    auto *clientColumn = new QVBoxLayout(clients);
    clientColumn->setContentsMargins(0, 0, 0, 0);
    clientColumn->setSpacing(0);
    clientColumn->addWidget(m_chipRow);
    clientColumn->addWidget(markedControl(new TintedTile(markLook(projectIcons::kBuilding), m_theme), m_clientSlot));

    m_typeAndPriority->setSpacing(space::k16);
    // The stretches 3 and 2 divide the row: 500 pixels to share give the type 300 and the priority
    // 200, as far as their minimum sizes allow.
    m_typeAndPriority->addWidget(new ModalField({.label = QStringLiteral("Project Type"), .child = m_typeField}, m_theme), 3);
    m_typeAndPriority->addWidget(
        new ModalField({.label = QStringLiteral("Priority Level*"), .child = markedControl(m_priorityMark, m_priorityField)},
                       m_theme),
        2);

    auto *headings = new QVBoxLayout;
    headings->setSpacing(space::k2);
    headings->addWidget(plainLineLabel(QStringLiteral("formTitle"), QStringLiteral("Project Information"), type::heading(), m_theme, colours::kInk));
    headings->addWidget(plainParagraph(QStringLiteral("formLine"), QStringLiteral("Enter basic project details and specifications"),
                                       type::bodySmall(), m_theme, colours::kInkMuted));

    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("projectForm"));
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(space::k20, space::k12, space::k20, space::k20);
    fields->setSpacing(space::k20);
    fields->addLayout(headings);
    fields->addWidget(new ModalField({.label = QStringLiteral("Project Name*"), .child = withError(m_name, m_nameError)}, m_theme));
    fields->addWidget(
        new ModalField({.label = QStringLiteral("Client Companies*"), .child = withError(clients, m_clientsError)}, m_theme));
    fields->addLayout(m_typeAndPriority);
    fields->addWidget(new ModalField({.label = QStringLiteral("Project Description"), .child = m_description}, m_theme));
    fields->addWidget(m_timeline);
    fields->addStretch(1);
    QScrollArea *scroll = pageScroll(QStringLiteral("formScroll"), pageCentred(form, kAddProjectFormWidth));

    // Foot: the band of a failed submit over the two actions.
    auto *draftButton = new RoleButton(QStringLiteral("saveDraftButton"), QStringLiteral("Save as Draft"), ButtonRole::outlined, m_theme);
    draftButton->setButtonSize(ButtonSize::large);
    draftButton->setToolTip(QStringLiteral("Drafts are not kept yet"));
    m_create->setButtonSize(ButtonSize::large);
    connect(m_create, &QAbstractButton::clicked, this, [this] { tk::launch(this, validateAndCreate()); });
    auto *actions = new QHBoxLayout;
    actions->setSpacing(space::k12);
    actions->addWidget(draftButton, 1);
    actions->addWidget(m_create, 1);
    auto *foot = new QWidget;
    auto *footColumn = new QVBoxLayout(foot);
    footColumn->setContentsMargins(space::k20, space::k8, space::k20, space::k20);
    footColumn->setSpacing(space::k12);
    // The band sits in the foot, outside the scroll area, so a failed submit is seen wherever the
    // form is scrolled to.
    footColumn->addWidget(m_banner);
    footColumn->addLayout(actions);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(scroll, 1);
    column->addWidget(pageCentred(foot, kAddProjectFormWidth));

    // The client list comes into being through this callback; nothing else in the constructor
    // makes it. The companies are kept in a member so that a choice can rebuild the list without
    // asking the provider again.
    m_ref.select(clientCompaniesProvider, &ClientCompaniesState::companies, this, [this](const std::vector<Company> &companies) {
        m_companies = companies;
        renderClients();
    });
    // The busy look follows the provider's flag, so validateAndCreate does not switch it on or off
    // itself.
    m_ref.select(projectNotifierProvider, &ProjectState::creating, this, [this](const bool &creating) { renderCreating(creating); });
}

// Overwrites the name and description even with empty text, so it belongs before the user starts
// typing. A missing due date leaves the deadline alone, and the client, priority and start date
// are not touched.
void AddProjectScreen::prefill(const AddProjectArgs &args)
{
    m_name->setText(args.name);
    m_description->setPlainText(args.description);
    if (args.dueDate)
        m_timeline->pickDeadline(*args.dueDate);
}

// Returns a copy of the form as it stands, unchecked and with the text as typed. Later edits do
// not reach a draft already taken.
AddProjectDraft AddProjectScreen::draft() const
{
    return {.name = m_name->text(),
            .description = m_description->toPlainText(),
            .clients = m_clients,
            .priority = m_priority,
            .startDate = m_timeline->data().startDate,
            .deadline = m_timeline->data().deadline};
}

// Shows or hides the band of a failed submit. Hiding returns early, so the call made by a timer's
// end starts no further timer.
void AddProjectScreen::setShowErrorSnackBar(bool shown)
{
    m_showErrorSnackBar = shown;
    m_banner->setVisible(shown);
    if (!shown)
        return;
    // Each showing hides the band when its own time is up, whatever was shown since.
    auto *timer = new tk::Timer(this);
    // One shot per showing. With two failed submits a second apart, the first timer hides the band
    // a second before the second one's time is up. The page is the timer's parent, so closing the
    // page ends it too.
    timer->setSingleShot(true);
    connect(timer, &tk::Timer::timeout, this, [this, timer] {
        // The timer is still emitting its signal here, so its deletion waits for the event loop.
        timer->deleteLater();
        setShowErrorSnackBar(false);
    });
    timer->start(kErrorBannerTime);
}

QList<RoleButton *> AddProjectScreen::clientChips() const
{
    // Looks at direct children alone, so a button nested inside a chip would not be counted. The
    // pointers hold until the next renderClients, which deletes these chips.
    return m_chipRow->findChildren<RoleButton *>(Qt::FindDirectChildrenOnly);
}

void AddProjectScreen::chooseClient(const Company &company)
{
    // The sample company is an action and not a client. It must be caught before the assignment
    // below, or it would end up in the draft.
    if (company.isSample) {
        openCreateClient();
        return;
    }
    // Assigning a list of one replaces an earlier pick, which keeps the draft at one client at
    // most.
    m_clients = {company};
    renderClients();
}

void AddProjectScreen::removeClient()
{
    // With one client at most there is no need to say which chip was clicked.
    m_clients.clear();
    renderClients();
}

// Keeps three things in step: the member the draft reads, the value the field shows and the mark
// beside it.
void AddProjectScreen::choosePriority(PriorityLevel level)
{
    m_priority = level;
    m_priorityField->setValue(level);
    m_priorityMark->setLook(markLook(priorityMark(level)));
}

void AddProjectScreen::openCreateClient()
{
    // Looked up before the new page is made, so that without a navigator no page is created that
    // nobody would own.
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    // The new client's page stands alone above the first page: this form goes, and its input.
    auto *page = new CreateClientScreen(m_ref, m_theme);
    // Popping takes this form away, so the new page is built from m_ref and m_theme beforehand.
    // What follows uses the local pointers and no member.
    navigator->popUntilFirst();
    (void)navigator->push(page, QStringLiteral("createClient"));
}

// Makes the chips and the client list match m_clients and m_companies. It has to run after a
// change to either, since neither widget is updated in any other way.
void AddProjectScreen::renderClients()
{
    for (RoleButton *chip : clientChips())
        delete chip;
    auto *chipLayout = static_cast<QHBoxLayout *>(m_chipRow->layout());
    for (const Company &client : m_clients) {
        // The chip row is given as parent so that clientChips finds the chip at the next rebuild.
        RoleButton *chip = clientChip(QStringLiteral("clientChip"), client.name, m_theme, m_chipRow);
        connect(chip, &QAbstractButton::clicked, this, [this] { removeClient(); });
        // The last item is the stretch. With the stretch alone the count is 1, so the chip goes in
        // at index 0 and the stretch moves to 1.
        chipLayout->insertWidget(chipLayout->count() - 1, chip);
    }
    m_chipRow->setVisible(!m_clients.empty());

    // The list never shows a choice, so it is made again with the entries a choice leaves. The
    // one being replaced may be the one reporting the choice: it goes on the next turn.
    if (m_clientList) {
        // Hidden at once because deletion comes later; otherwise the old and new lists would stand
        // together in the slot for a moment.
        m_clientList->hide();
        m_clientList->deleteLater();
    }
    const std::vector<Company> choices = clientChoices(m_companies, m_clients);
    std::vector<ModalDropdownItem<QString>> items;
    for (const Company &choice : choices)
        items.push_back({choice.id, choice.isSample ? QStringLiteral("Add New Client") : choice.name});
    // The callback holds its own copy of the choices, so an id is looked up among the entries this
    // list was built from. The copy lives as long as the list, and the delayed deletion keeps it
    // alive while chooseClient works on a reference into it.
    auto *list = new ModalDropdown<QString>({.items = std::move(items), .onChanged = [this, choices](std::optional<QString> id) {
                                                 if (!id)
                                                     return;
                                                 // The first entry with the id wins, and an id that
                                                 // matches nothing is ignored. The entry for a new
                                                 // client is found in the same way, and chooseClient
                                                 // sends it on to the other page.
                                                 const auto chosen = std::ranges::find(choices, *id, &Company::id);
                                                 if (chosen != choices.end())
                                                     chooseClient(*chosen);
                                             }},
                                            m_theme);
    list->setObjectName(QStringLiteral("clientList"));
    list->setPlaceholderText(clientChoiceHint(m_clients));
    // clientChoices puts the placeholder last: three customers on offer make four rows, and the
    // entry is row 3.
    const int addNew = list->count() - 1;
    // The colour comes from a copy of the theme held by the callback, which therefore needs
    // nothing from the page.
    keepToned(list, [list, addNew, theme = m_theme] { list->setItemData(addNew, theme(kAddNewClientInk), Qt::ForegroundRole); });
    m_clientList = list;
    m_clientSlot->layout()->addWidget(list);
    // A widget made later joins the end of the tab order, so each new list is put back right after
    // the name field.
    QWidget::setTabOrder(m_name, list);
}

// Checks the form, creates the project and closes the page. The checks are run to the end before a
// failure returns, so one submit shows the name, client and date problems together.
QCoro::Task<> AddProjectScreen::validateAndCreate()
{
    // A click during a running creation ends here, so the project is not sent twice.
    if (isCreating())
        co_return;
    // The checks and the project sent both read this one copy, so what was checked is what goes
    // out.
    const AddProjectDraft now = draft();
    const std::optional<QString> nameError = projectNameError(now.name);
    const std::optional<QString> clientError = oz::clientsError(now.clients);
    showError(m_nameError, nameError);
    showError(m_clientsError, clientError);
    // Unlike the name and the client, the dates have no label set here, so their message goes out
    // as a toast. It names the first failing check alone: with both dates missing, the start date.
    const std::optional<QString> datesError = timelineError(now.startDate, now.deadline);
    if (datesError)
        AppToast::warning(*datesError);
    if (nameError || clientError || datesError) {
        setShowErrorSnackBar(true);
        co_return;
    }

    // Takes the keyboard from the field last used before the request starts. focusWidget is null
    // when nothing in the page has had the focus.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    auto creating = createProject(m_ref, addedProject(now, drawProjectColour()));
    const bool created = co_await tk::guarded(this, std::move(creating));
    // On failure the page stays open with its input, ready for another submit; this method adds no
    // message of its own.
    if (!created)
        co_return;
    // Pops this page just when it is on top, so a page opened over it during the wait stays.
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void AddProjectScreen::renderCreating(bool creating)
{
    // The back button is part of the header, so hiding the header also takes that way out while
    // the project is being created.
    m_header->setVisible(!creating);
    BusyOverlay::follow(m_busy, this, creating);
}

void AddProjectScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Decided anew at each resize from the width of the whole page, not of the form. A page
    // exactly kSideBySideWidth wide keeps the two fields side by side; one pixel less stacks them,
    // type above priority.
    m_typeAndPriority->setDirection(width() < kSideBySideWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
}

// Fills the whole page with the surface colour, which is looked up in the theme at each paint and
// not stored.
void AddProjectScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
