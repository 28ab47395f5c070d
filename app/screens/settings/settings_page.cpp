/*
 * Shows the settings either as a navigation column beside one section or as a phone list that
 * pushes sections onto the navigator. Showing or resizing the page runs followLayout, which tears
 * down and rebuilds the content when the width crosses the limit. Sections are built afresh by
 * buildSection and reach the page through the callbacks of sectionActions. The page holds the
 * organization, user and load state: a change in the organization or its load goes to the open
 * workspace sections through renderWorkspace, a change of user to the column through renderUser.
 * One animation cross-fades sections on the desktop.
 */
#include "screens/settings/settings_page.h"

#include "components/phone_kit/adaptive_options.h"
#include "components/phone_kit/mobile_list_sections.h"
#include "components/phone_kit/mobile_pushed_page.h"
#include "components/slim_scroll_area.h"
#include "components/toast/app_toast.h"
#include "core/app_routes/app_routes.h"
#include "core/args/route_names.h"
#include "core/theme/theme_tokens.h"
#include "providers/account_provider.h"
#include "providers/organization_provider.h"
#include "providers/session_provider.h"
#include "providers/settings_device_provider.h"
#include "screens/settings/documents_section.h"
#include "screens/settings/notifications_section.h"
#include "screens/settings/organization_section.h"
#include "screens/settings/preferences_section.h"
#include "screens/settings/profile_section.h"
#include "screens/settings/section_shell.h"
#include "screens/settings/security_section.h"
#include "screens/settings/settings_confirm.h"
#include "screens/settings/settings_layout.h"
#include "screens/settings/settings_nav.h"
#include "screens/settings/settings_text.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/navigation/navigator.h>
#include <toolkit/navigation/unsaved_work.h>

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz::settings {
namespace {

const QString kSettingsTitle = QStringLiteral("Settings");

} // namespace

SettingsPage::SettingsPage(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_load(new OrgLoadStatus(this)), m_fade(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("settingsPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With the default constraint, a page that is its own window would take the content's minimum
    // as its own and might not shrink far enough to reach the phone form.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->setDuration(kFadeMs);
    // One progress value drives both sides: at 0.25 the new section stands at 0.25 and the old
    // picture at 0.75. Either may be gone or have no effect, hence the checks.
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const qreal progress = value.toDouble();
        if (m_current)
            if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_current->graphicsEffect()))
                effect->setOpacity(progress);
        if (m_leaving)
            if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_leaving->graphicsEffect()))
                effect->setOpacity(1.0 - progress);
    });
    // Runs when the fade reaches its end, not when stop() cuts it short, so showSection clears the
    // old picture itself. Dropping the effect lets the section paint directly again.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        delete m_leaving;
        if (m_current)
            m_current->setGraphicsEffect(nullptr);
    });
    connect(m_load, &OrgLoadStatus::changed, this, &SettingsPage::renderWorkspace);
    m_ref.watch(organizationNotifierProvider, this, [this](const OrganizationState &state) {
        m_organization = state.organization;
        renderWorkspace();
    });
    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        m_user = state.user;
        renderUser();
    });
    // No section exists yet; one built later reads the load state reached by then through
    // workspaceInputs.
    loadOrg();
}

SettingsPage::~SettingsPage() = default;

void SettingsPage::select(Section section)
{
    // Choosing the open section again must not rebuild it, or the text typed in it would be lost.
    // Outside the desktop form the choice is just remembered until buildDesktop.
    if (section == m_selected && m_current)
        return;
    m_selected = section;
    if (m_layout == Layout::desktop)
        showSection(section);
}

void SettingsPage::loadOrg()
{
    m_load->set({.error = std::nullopt, .loading = true});
    tk::launch(this, loadOrgFlow());
}

QCoro::Task<> SettingsPage::loadOrgFlow()
{
    // The organization itself is read from its holder; the answer only says the load ended.
    try {
        (void)co_await tk::guarded(this, m_ref.notifier(organizationNotifierProvider).getCurrentOrganization());
        m_load->set({.error = std::nullopt, .loading = false});
    } catch (const std::exception &failure) {
        // Handled here, so a failed load ends as an error state that the sections receive along
        // with retry.
        m_load->set({.error = QString::fromUtf8(failure.what()), .loading = false});
    }
}

void SettingsPage::signOut()
{
    tk::launch(this, signOutFlow());
}

// Three steps, each waiting for the one before: the confirmation, the leave to go, the sign-out. A
// no at either question ends the flow with the session untouched, and an exception from signOut
// skips the navigation.
QCoro::Task<> SettingsPage::signOutFlow()
{
    const bool sure = co_await tk::guarded(this, confirm(QStringLiteral("Sign out?"),
                                                         QStringLiteral("You’ll need to sign in again to use Ozmira on this device."),
                                                         QStringLiteral("Sign out")));
    if (!sure)
        co_return;
    auto asking = tk::mayLeave(window());
    const bool mayGo = co_await tk::guarded(this, std::move(asking));
    if (!mayGo)
        co_return;
    co_await tk::guarded(this, m_ref.notifier(signOutNotifierProvider).signOut());
    (void)AppRoutes::navigateAndRemoveUntil(this, routes::kLogin);
}

tk::Future<bool> SettingsPage::confirm(const QString &title, const QString &message, const QString &confirmLabel) const
{
    // The form is chosen at the moment of asking: a 700-wide window gets the adaptive one, a
    // 701-wide one the panel.
    if (isCompact(this))
        return showAdaptiveConfirm(this, title, message, confirmLabel);
    return confirmOnPanel(this, title, message, confirmLabel, m_theme);
}

void SettingsPage::toastOk(const QString &title) const
{
    AppToast::show(title, ToastTone::success, {.icon = ToastIcon::tickCircle});
}

void SettingsPage::toastError(const QString &error)
{
    AppToast::show(QStringLiteral("Something went wrong"), ToastTone::error,
                   {.icon = ToastIcon::exclamationCircle, .subtitle = withoutExceptionPrefix(error)});
}

// Two kinds of callback: those capturing this need the page alive when they run, those holding a
// copy of ref do not touch it.
SectionActions SettingsPage::sectionActions()
{
    tk::Ref ref = m_ref;
    return {.toastOk = [this](const QString &title) { toastOk(title); },
            .toastError = &SettingsPage::toastError,
            .confirm = [this](const QString &title, const QString &message, const QString &label) { return confirm(title, message, label); },
            .signOut = [this] { signOut(); },
            // The footer shows the saved name at once.
            .afterSave = [this] {
                m_user = m_ref.read(currentUserProvider).user;
                renderUser();
            },
            .saveProfile = [ref](QString name, QString phone) {
                return ref.notifier(accountNotifierProvider).saveProfile(std::move(name), std::move(phone));
            },
            .changePassword = [ref](QString current, QString next) {
                return ref.notifier(accountNotifierProvider).changePassword(std::move(current), std::move(next));
            },
            .updateOrganization = [ref](std::optional<QString> name, std::optional<QString> description, std::optional<QString> address) {
                return updateOrganizationDetails(ref, {.name = std::move(name), .description = std::move(description), .companyAddress = std::move(address)});
            },
            .uploadLogo = [ref](QString fileName, QByteArray bytes) {
                return ref.notifier(organizationNotifierProvider).updateProfileImage(std::move(fileName), std::move(bytes));
            },
            .removeLogo = [ref] { return ref.notifier(organizationNotifierProvider).removeProfileImage(); },
            .followLogo = [ref](const QString &url, QObject *context, std::function<void(const tk::AsyncValue<QByteArray> &)> render) {
                return ref.watch(organizationLogoProvider(url), context, std::move(render));
            }};
}

// Makes a new widget for the caller to place, so nothing typed in an earlier one carries over.
// There is no default case, so a compiler can warn about a section added to the enum and forgotten
// here; nullptr is left for values outside it.
QWidget *SettingsPage::buildSection(Section section, bool compact)
{
    switch (section) {
    case Section::profile:
        // A sign-out on its way may leave no user for a last build: then nothing to show.
        if (!m_user)
            return new SectionShell(sectionInfo(section).label, {}, {}, compact, m_theme);
        return new ProfileSection(*m_user, sectionActions(), compact, m_theme);
    case Section::security:
        return new SecuritySection(sectionActions(), compact, m_theme);
    case Section::notifications:
        return new NotificationsSection(*m_ref.read(notificationPrefsProvider), compact, m_theme);
    case Section::preferences: {
        auto *preferences = new PreferencesSection(
            [ref = m_ref](DefaultView view, QString value) { ref.notifier(defaultViewsProvider).choose(view, std::move(value)); }, compact,
            m_theme);
        m_ref.watch(defaultViewsProvider, preferences, [preferences](const DefaultViews &views) { preferences->render(views); });
        return preferences;
    }
    case Section::organization:
        return followedWorkspace(new OrganizationSection(sectionActions(), compact, m_theme));
    case Section::documents:
        return followedWorkspace(new DocumentsSection(sectionActions(), compact, m_theme));
    }
    return nullptr;
}

QWidget *SettingsPage::followedWorkspace(WorkspaceSection *section)
{
    // The section needs its inputs now, since renderWorkspace runs again only at the next change.
    section->setInputs(workspaceInputs(section->compact()));
    // Sections deleted since the last call have left null entries; without this the list would
    // grow with every visit.
    std::erase_if(m_workspaceSections, [](const QPointer<WorkspaceSection> &shown) { return shown.isNull(); });
    m_workspaceSections.emplace_back(section);
    return section;
}

// A snapshot, handed over anew at each change. Without a user there is no admin right and the role
// is empty. compact comes from the section, so that its edit action leads to a pushed page or to
// the column's selection, matching its own form.
WorkspaceInputs SettingsPage::workspaceInputs(bool compact)
{
    return {.organization = m_organization,
            .isAdmin = m_user && m_user->isAdmin(),
            .role = m_user ? m_user->role : QString(),
            .load = m_load->value(),
            .retry = [this] { loadOrg(); },
            .editOrganization = [this, compact] {
                if (compact)
                    pushMobileSection(Section::organization);
                else
                    select(Section::organization);
            }};
}

void SettingsPage::renderWorkspace()
{
    // More than one can be open, and a pushed one may be compact while another is not, so each is
    // asked for its own form. Deleted ones read as null.
    for (const QPointer<WorkspaceSection> &section : m_workspaceSections)
        if (section)
            section->setInputs(workspaceInputs(section->compact()));
}

void SettingsPage::renderUser()
{
    if (m_nav)
        m_nav->setUser(m_user);
}

void SettingsPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The first layout is built here, since resizes of a hidden page are passed over.
    followLayout();
}

void SettingsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Hidden, the page keeps its layout until it is shown. A hidden page's resize may come while
    // something else in the window is grabbed, and Qt sends it with the page's updates switched
    // off for the moment: a column built then would take that state and never paint.
    if (isVisible())
        followLayout();
    // The picture is in no layout, so it has to follow the area by hand.
    if (m_leaving && m_area)
        m_leaving->setGeometry(m_area->rect());
}

void SettingsPage::followLayout()
{
    const Layout wanted = isCompact(this) ? Layout::phone : Layout::desktop;
    // Within one form a resize rebuilds nothing, which keeps what was typed.
    if (wanted == m_layout)
        return;
    m_layout = wanted;
    // Stopped first, as the fade works on widgets about to be deleted. The column and the area go
    // with m_content, their parent, so their pointers are cleared by hand.
    m_fade->stop();
    delete m_content;
    m_nav = nullptr;
    m_area = nullptr;
    if (wanted == Layout::desktop)
        buildDesktop();
    else
        buildPhone();
}

void SettingsPage::buildDesktop()
{
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("settingsDesktop"));
    auto *row = new QHBoxLayout(m_content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_nav = new SettingsNav([this](Section section) { select(section); }, [this] { signOut(); }, m_theme);
    m_area = new QWidget;
    m_area->setObjectName(QStringLiteral("settingsSectionArea"));
    (new QVBoxLayout(m_area))->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_nav);
    row->addWidget(m_area, 1);
    layout()->addWidget(m_content);
    // A new column starts without a user. showSection comes last because it uses both m_nav and
    // m_area.
    renderUser();
    showSection(m_selected);
}

void SettingsPage::showSection(Section section)
{
    m_nav->setSelected(section);
    m_fade->stop();
    // A fade cut short leaves its picture behind. The tests below rely on m_leaving reading as
    // null once deleted.
    delete m_leaving;
    // The section leaves at once, with what was typed in it; a picture of it fades out above
    // the new one fading in.
    if (m_current && m_area->isVisible()) {
        m_leaving = new QLabel(m_area);
        m_leaving->setObjectName(QStringLiteral("leavingSection"));
        m_leaving->setPixmap(m_current->grab());
        m_leaving->setGeometry(m_area->rect());
        m_leaving->setGraphicsEffect(new QGraphicsOpacityEffect(m_leaving));
    }
    delete m_current;
    QWidget *incoming = buildSection(section, false);
    m_current = incoming;
    m_area->layout()->addWidget(incoming);
    if (m_leaving) {
        auto *effect = new QGraphicsOpacityEffect(incoming);
        // Zero before the first paint, so the new section does not flash at full strength.
        effect->setOpacity(0);
        incoming->setGraphicsEffect(effect);
        m_leaving->show();
        // The section was added to the area after the picture and would cover it.
        m_leaving->raise();
        m_fade->start();
    }
}

void SettingsPage::buildPhone()
{
    std::vector<MobileListSection> groups;
    for (const SectionInfo &info : sectionTable()) {
        const QString title = groupLabel(info.group);
        // A new group starts when the title differs from the last one, so equal titles must follow
        // one another in the table to share a group.
        if (groups.empty() || groups.back().title != title)
            groups.push_back({title, {}});
        groups.back().items.push_back(
            {.icon = info.phoneIcon, .tint = QColor::fromRgba(info.tint), .label = info.label, .onTap = [this, section = info.value] { pushMobileSection(section); }});
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("settingsPhoneList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(mobileListSections(groups, m_theme));
    keepSlimScrollBar(scroll, m_theme);
    m_content = scroll;
    layout()->addWidget(m_content);
}

void SettingsPage::pushMobileSection(Section section)
{
    // Looked up before the section is built, so that without a navigator no widget is left
    // ownerless.
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    QWidget *body = buildSection(section, true);
    const QString title = sectionInfo(section).label;
    (void)navigator->push(new MobilePushedPage({.title = title, .body = body, .previousPageTitle = kSettingsTitle}, m_theme),
                          QStringLiteral("/settings/") + title);
}

void SettingsPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_layout == Layout::phone ? mobileDetailBackground(m_theme) : m_theme(colours::kPage));
}

} // namespace oz::settings
