/*
 * Lays out a form for one client and sends it through the client companies provider. A press on
 * the button or Enter in the name field starts create(), which checks the name, awaits the
 * provider's call and closes the page on success. The cover is not set by create() itself: it
 * follows the provider's creating flag through m_busy, which isCreating() reads in turn.
 */
#include "screens/projects/create_client_screen.h"

#include "components/busy_overlay.h"
#include "components/form_kit/modal_field.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/toast/app_toast.h"
#include "core/models/company.h"
#include "core/theme/theme_tokens.h"
#include "providers/client_companies_provider.h"
#include "screens/projects/page_parts.h"
#include "screens/projects/project_modal_rules.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/unhandled_error.h>
#include <toolkit/navigation/navigator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kCreateClientFormWidth = 560;

} // namespace

// The fields are built from the member m_theme, since the parameter has been moved from by then.
// The member therefore has to stay declared before the widgets.
CreateClientScreen::CreateClientScreen(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_ref(std::move(ref))
    , m_theme(std::move(theme))
    , m_name(new ModalInput(QStringLiteral("Enter Client name"), m_theme))
    , m_nameError(plainParagraph(QStringLiteral("nameError"), QString(), type::caption(), m_theme, colours::kDanger))
    , m_description(new ModalTextarea(QStringLiteral("Add description/note for client"), m_theme))
    , m_create(new RoleButton(QStringLiteral("createClientButton"), QStringLiteral("Create"), ButtonRole::primary, m_theme))
{
    setObjectName(QStringLiteral("createClientScreen"));
    m_name->setObjectName(QStringLiteral("clientNameField"));
    m_description->setObjectName(QStringLiteral("clientDescriptionField"));
    m_nameError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_nameError->hide();
    m_create->setButtonSize(ButtonSize::large);
    m_create->setFullWidth(true);
    connect(m_create, &QAbstractButton::clicked, this, [this] { tk::launch(this, create()); });
    // Enter clicks the button instead of calling create(), so both ways share one path and a
    // disabled button stops both.
    connect(m_name, &QLineEdit::returnPressed, m_create, &QAbstractButton::click);

    // A filled back mark beside the title: the page has no bar of its own.
    RoleButton *back = pageBackButton(this, m_theme);
    back->setRole(ButtonRole::tonal);
    back->setRound(true);
    // The height serves as the width too, which makes the round button a circle and not an oval.
    back->setFixedSize(back->sizeHint().height(), back->sizeHint().height());
    auto *heading = new QHBoxLayout;
    heading->setSpacing(space::k12);
    heading->addWidget(back);
    heading->addWidget(plainLineLabel(QStringLiteral("title"), QStringLiteral("Create Client"), type::title(), m_theme, colours::kInk), 1);

    // The input and its error share one column, so the message stands right under the input within
    // the field. While hidden it takes no room, and the form below moves down when it appears.
    auto *name = new QWidget;
    auto *nameColumn = new QVBoxLayout(name);
    nameColumn->setContentsMargins(0, 0, 0, 0);
    nameColumn->setSpacing(space::k6);
    nameColumn->addWidget(m_name);
    nameColumn->addWidget(m_nameError);

    auto *form = new QWidget;
    auto *fields = new QVBoxLayout(form);
    fields->setContentsMargins(space::k20, space::k20, space::k20, space::k20);
    fields->setSpacing(space::k20);
    fields->addLayout(heading);
    fields->addWidget(new ModalField({.label = QStringLiteral("Client Name"), .required = true, .child = name}, m_theme));
    fields->addWidget(new ModalField({.label = QStringLiteral("Description"), .child = m_description}, m_theme));
    fields->addWidget(m_create);
    // The stretch takes the height left over, which keeps the fields together at the top.
    fields->addStretch(1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(pageScroll(QStringLiteral("clientScroll"), pageCentred(form, kCreateClientFormWidth)));

    // The selector narrows the provider's state to the one flag the cover depends on.
    m_ref.select(clientCompaniesProvider, &ClientCompaniesState::creating, this,
                 [this](const bool &creating) { BusyOverlay::follow(m_busy, this, creating); });
}

QCoro::Task<> CreateClientScreen::create()
{
    // A second start while the provider is still sending ends here, before the form is read.
    if (isCreating())
        co_return;
    const QString name = m_name->text();
    // Trimming serves only the check: a name of three spaces counts as blank, but a valid name is
    // handed on as typed, outer spaces included.
    const bool blank = name.trimmed().isEmpty();
    // Text and visibility are set on both outcomes, so an error from an earlier attempt goes away
    // once a name is given.
    m_nameError->setText(blank ? QStringLiteral("Client name is required") : QString());
    m_nameError->setVisible(blank);
    if (blank) {
        AppToast::warning(QStringLiteral("Make sure to fill in the required inputs"));
        co_return;
    }

    Company company = Company::create({.name = name, .description = m_description->toPlainText()});
    auto creating = m_ref.notifier(clientCompaniesProvider).create(std::move(company));
    const tk::ErrorHandler onFailure = [](std::exception_ptr error) {
        AppToast::error(failureText(tk::describeError(error)));
    };
    // A failure goes to onFailure, which shows the toast, and comes back as an empty optional.
    const std::optional<Company> created = co_await tk::guardedCall(tk::guarded(this, std::move(creating)), onFailure);
    // Unlike a created client, a failed one keeps the page and what was typed, to try again.
    if (!created)
        co_return;
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void CreateClientScreen::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(colours::kSurface));
}

} // namespace oz
