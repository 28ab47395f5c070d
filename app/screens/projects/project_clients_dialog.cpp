/*
 * Lets the user pick one company as a project's client from a searchable list of radio rows, then
 * saves it through the project notifier. The dialog holds the choices, the chosen id, the saving
 * flag and the error text; render() copies them to the model and widgets after a choice, a search,
 * a new company list or a step of the save. The model carries the chosen id and the enabled flag
 * beside its rows, and the delegate reads both as it paints. While save() waits for the server,
 * choosing, searching and both buttons are off.
 */
#include "screens/projects/project_clients_dialog.h"

#include "components/app_icon.h"
#include "components/form_kit/modal_input_look.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/row_list_model.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "providers/company_provider.h"
#include "providers/project_provider.h"
#include "screens/projects/project_icons.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/navigator.h>

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>

#include <algorithm>

namespace oz {

// The choices as radio rows; the chosen one is on, and none can be pressed while saving.
class ClientChoiceModel final : public RowListModel<Company, QString>
{
public:
    explicit ClientChoiceModel(QObject *parent)
        : RowListModel([](const Company &company) { return company.id; }, [](const Company &company) { return company.name; }, parent)
    {
    }

    // Empty while nothing is chosen. A plain field: setting it tells the view nothing, so whoever
    // changes it must repaint the list, as render() does.
    std::optional<QString> selected;
    bool enabled = true;
};

namespace {

constexpr int kChoiceHeight = 40;
constexpr qreal kRadioSide = 18;

class ClientChoiceDelegate final : public QStyledItemDelegate
{
public:
    // Keeps a reference, not a copy, so each paint sees the model's current choice and enabled
    // flag; the model must live as long as the delegate paints.
    ClientChoiceDelegate(const ClientChoiceModel &model, ScreenTheme theme, QObject *parent)
        : QStyledItemDelegate(parent), m_model(model), m_theme(std::move(theme))
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override { return {option.rect.width(), kChoiceHeight}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const Company *company = m_model.rowAt(index.row());
        if (!company)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Half opacity marks the whole row as not pressable while a save runs.
        painter->setOpacity(m_model.enabled ? 1.0 : 0.5);
        const QRectF row = option.rect;
        // An empty choice equals no id, so then no row is on.
        const bool on = m_model.selected == company->id;
        if (option.state.testFlag(QStyle::State_MouseOver) && m_model.enabled) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            painter->drawRoundedRect(row.adjusted(0, 1, 0, -1), radius::k8, radius::k8);
        }
        // Centred on the row's height: in a 40-point row starting at 0 the ring runs from 11 to
        // 29.
        const QRectF radio(row.left() + space::k8, row.center().y() - kRadioSide / 2, kRadioSide, kRadioSide);
        const QColor accent = m_theme(on ? colours::kPrimary : colours::kBorderStrong);
        painter->setPen(QPen(accent, 2));
        painter->setBrush(Qt::NoBrush);
        // The 2-point pen straddles its path, so moving the path in by 1 keeps the ring inside its
        // 18-point square.
        painter->drawEllipse(radio.adjusted(1, 1, -1, -1));
        if (on) {
            painter->setPen(Qt::NoPen);
            painter->setBrush(accent);
            painter->drawEllipse(radio.adjusted(5, 5, -5, -5));
        }
        painter->setFont(AppFonts::ui(13.5, on ? 600 : 500));
        painter->setPen(m_theme(colours::kInk));
        const QRectF text(radio.right() + space::k12, row.top(), row.right() - radio.right() - space::k12 - space::k8, row.height());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter, painter->fontMetrics().elidedText(company->name, Qt::ElideRight, int(text.width())));
        painter->restore();
    }

private:
    const ClientChoiceModel &m_model;
    ScreenTheme m_theme;
};

} // namespace

// A current client that is no customer is added by the second loop, so the project's present
// client can still be shown as chosen. The id check keeps a client already taken from the company
// list from appearing twice. Customers "Zeta" and "acme" with the supplier "Mill" as current
// client give acme, Mill, Zeta.
std::vector<Company> projectClientChoices(const std::vector<Company> &companies, const std::vector<Company> &clients)
{
    std::vector<Company> choices;
    for (const Company &company : companies)
        if (company.isCustomer())
            choices.push_back(company);
    for (const Company &client : clients)
        if (std::ranges::none_of(choices, [&client](const Company &choice) { return choice.id == client.id; }))
            choices.push_back(client);
    std::ranges::stable_sort(choices, {}, [](const Company &company) { return company.name.toLower(); });
    return choices;
}

// " ac " is trimmed to "ac" and finds both "Acme" and "Pacific"; the order of the choices is kept.
std::vector<Company> matchingClientChoices(const std::vector<Company> &choices, const QString &search)
{
    const QString wanted = search.trimmed();
    if (wanted.isEmpty())
        return choices;
    std::vector<Company> matching;
    for (const Company &choice : choices)
        if (choice.name.contains(wanted, Qt::CaseInsensitive))
            matching.push_back(choice);
    return matching;
}

ProjectClientsDialog::ProjectClientsDialog(tk::Ref ref, ProjectRow project, ScreenTheme theme, QWidget *parent)
    : DialogCard(kContentWidth + 2 * kPadding, std::move(theme), parent)
    , m_ref(std::move(ref))
    , m_project(std::move(project))
    , m_search(new QLineEdit)
    , m_model(new ClientChoiceModel(this))
    , m_list(new QListView)
    , m_none(plainLabel(QStringLiteral("noCustomers"), QStringLiteral("No customers found"), type::bodySmall(), m_theme, colours::kInkMuted))
    , m_body(new QStackedWidget)
    , m_error(plainParagraph(QStringLiteral("clientsError"), QString(), type::bodySmall(), m_theme, colours::kDanger))
    , m_cancel(new RoleButton(QStringLiteral("cancelButton"), QStringLiteral("Cancel"), ButtonRole::text, m_theme))
    , m_save(new RoleButton(QStringLiteral("saveButton"), QStringLiteral("Save"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("projectClientsDialog"));
    // Only the first current client starts as chosen, since the dialog deals in one choice; a
    // project without clients starts with none, which keeps Save off.
    if (!m_project->clients.empty())
        m_selected = m_project->clients.front().id;
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Client"), type::title(), m_theme, colours::kInk);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLabel *lead = plainParagraph(QStringLiteral("lead"), QStringLiteral("Choose the client ") + m_project->name + QStringLiteral(" is for."),
                                  type::bodySmall(), m_theme, colours::kInkMuted);

    m_search->setObjectName(QStringLiteral("customerSearch"));
    m_search->setPlaceholderText(QStringLiteral("Search customers"));
    applyModalInputLook(m_search, "QLineEdit", m_theme, QStringLiteral(" QLineEdit { padding: 6px 10px; } QLineEdit:focus { padding: 5px 9px; }"));
    QAction *lens = m_search->addAction(QIcon(), QLineEdit::LeadingPosition);
    keepToned(m_search, [this, lens] { lens->setIcon(lineDrawingIcon(projectIcons::kSearch, m_theme(colours::kInkFaint), 16)); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { render(); });

    m_list->setObjectName(QStringLiteral("customerChoices"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ClientChoiceDelegate(*m_model, m_theme, m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    // The chosen row comes from the model's selected id, so the view's own selection is turned
    // off.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    keepSlimScrollBar(m_list, m_theme);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (const Company *company = m_model->rowAt(index.row()))
            choose(company->id);
    });
    m_body->addWidget(m_list);
    m_body->addWidget(m_none);
    m_error->hide();

    connect(m_cancel, &QAbstractButton::clicked, this, &ProjectClientsDialog::dismiss);
    connect(m_save, &QAbstractButton::clicked, this, [this] { tk::launch(this, save()); });

    auto *content = new QWidget;
    // A fixed height keeps the dialog the same size when a search shortens the list or the error
    // line appears.
    content->setFixedHeight(kContentHeight);
    using namespace tk::layout;
    Column{noMargin, Spacing{space::k12}, lead, m_search, m_body, m_error}.attachTo(content);
    Column{Spacing{space::k16}, title, content, Row{Spacing{space::k8}, stretch, m_cancel, m_save}}.attachTo(this);
    layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);

    // The choices follow the live company list while the dialog is open.
    m_ref.watch(companyListProvider, this, [this](const CompanyListState &state) {
        // The clients come from the project as it was handed in, so they stay on offer even when
        // the company list arrives without them.
        m_choices = projectClientChoices(state.companies, m_project->clients);
        render();
    });
}

void ProjectClientsDialog::choose(const QString &companyId)
{
    // The list still reports clicks during a save, since render() does not disable the view; this
    // check is what keeps the choice fixed until the answer comes.
    if (m_saving)
        return;
    m_selected = companyId;
    render();
}

void ProjectClientsDialog::render()
{
    m_model->selected = m_selected;
    m_model->enabled = !m_saving;
    m_model->setRows(matchingClientChoices(m_choices, m_search->text()));
    // The chosen id and the enabled flag can change while the rows stay the same, so the repaint
    // is asked for here.
    m_list->viewport()->update();
    m_body->setCurrentWidget(m_model->rowCount() > 0 ? static_cast<QWidget *>(m_list) : m_none);
    m_error->setText(m_errorText.value_or(QString()));
    m_error->setVisible(m_errorText.has_value());
    m_cancel->setEnabled(!m_saving);
    m_save->setLabel(m_saving ? QStringLiteral("Saving…") : QStringLiteral("Save"));
    m_save->setEnabled(!m_saving && m_selected.has_value());
    m_search->setEnabled(!m_saving);
}

QCoro::Task<> ProjectClientsDialog::save()
{
    // Stops a second save while one is running, and a save with nothing chosen.
    if (m_saving || !m_selected)
        co_return;
    m_saving = true;
    // A new try takes the old error line away before the request starts.
    m_errorText.reset();
    render();
    // From the whole list: a search may hide the chosen row.
    std::vector<Company> chosen;
    for (const Company &choice : m_choices)
        if (choice.id == *m_selected)
            chosen.push_back(choice);
    auto saving = m_ref.notifier(projectNotifierProvider).setClients(m_project->id(), std::move(chosen));
    // Only stores the text; the failure branch below calls render(), which shows it with the
    // choice still in place.
    const tk::ErrorHandler onFailure = [this](std::exception_ptr) {
        m_errorText = QStringLiteral("Couldn't save the client. Please try again.");
    };
    const bool saved = co_await tk::guardedCall(tk::guarded(this, std::move(saving)), onFailure);
    if (!saved) {
        m_saving = false;
        render();
        co_return;
    }
    // isBusy() reports this flag to the dialog card, so it is cleared before the dialog is asked
    // to close.
    m_saving = false;
    dismiss();
}

tk::Future<std::any> showProjectClientsDialog(const QWidget *context, tk::Ref ref, ProjectRow project)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    auto *dialog = new ProjectClientsDialog(std::move(ref), std::move(project));
    tk::Future<std::any> closed =
        navigator->showDialog(dialog, {.name = QStringLiteral("projectClientsDialog"), .barrier = {.accessibleName = QStringLiteral("Client")}});
    dialog->setFocus();
    return closed;
}

} // namespace oz
