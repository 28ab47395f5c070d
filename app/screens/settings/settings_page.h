#pragma once
// The settings page: the shell's "settings" view and the phone More page's settings row. Wider
// than 700 points it shows the navigation column beside the selected section, which cross-fades
// in afresh at each choice (unsaved edits go with the section it replaces); at 700 or less the
// grouped list of sections, each pushed as a page of its own. It loads the organization the
// workspace sections show, and holds the question, the toasts and the sign-out its sections use.
#include "components/screen_theme.h"
#include "core/models/organization.h"
#include "core/models/user.h"
#include "screens/settings/org_load_status.h"
#include "screens/settings/section_actions.h"
#include "screens/settings/settings_section.h"
#include "screens/settings/workspace_section.h"

#include <toolkit/async/future.h>
#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QVariantAnimation;

namespace oz::settings {

class SettingsNav;

class SettingsPage final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFadeMs = 160;

    explicit SettingsPage(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);
    ~SettingsPage() override;

    [[nodiscard]] Section selected() const { return m_selected; }
    void select(Section section);
    // Whether the page shows its phone list (decided by the window's width when shown).
    [[nodiscard]] bool showsPhoneList() const { return m_layout == Layout::phone; }
    [[nodiscard]] SettingsNav *nav() const { return m_nav; }
    // The desktop's shown section.
    [[nodiscard]] QWidget *currentSection() const { return m_current; }
    [[nodiscard]] const OrgLoad &orgLoad() const { return m_load->value(); }

    void loadOrg();
    void signOut();
    void pushMobileSection(Section section);

    void toastOk(const QString &title) const;
    // "Something went wrong" over the error's text without its first "Exception: ".
    static void toastError(const QString &error);
    [[nodiscard]] tk::Future<bool> confirm(const QString &title, const QString &message, const QString &confirmLabel) const;
    // The page never holds its window wide: narrowed past 700 it turns into its phone list.
    [[nodiscard]] QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class Layout { none, desktop, phone };

    [[nodiscard]] SectionActions sectionActions();
    [[nodiscard]] QWidget *buildSection(Section section, bool compact);
    [[nodiscard]] WorkspaceInputs workspaceInputs(bool compact);
    [[nodiscard]] QWidget *followedWorkspace(WorkspaceSection *section);
    void followLayout();
    void buildDesktop();
    void buildPhone();
    void showSection(Section section);
    void renderWorkspace();
    void renderUser();
    QCoro::Task<> loadOrgFlow();
    QCoro::Task<> signOutFlow();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    OrgLoadStatus *m_load;
    Section m_selected = Section::profile;
    Layout m_layout = Layout::none;
    std::optional<Organization> m_organization;
    std::optional<User> m_user;
    QWidget *m_content = nullptr;
    SettingsNav *m_nav = nullptr;
    QWidget *m_area = nullptr;
    QPointer<QWidget> m_current;
    QPointer<QLabel> m_leaving;
    QVariantAnimation *m_fade;
    // Every workspace section on screen (the desktop's, the pushed pages'), handed each change.
    std::vector<QPointer<WorkspaceSection>> m_workspaceSections;
};

} // namespace oz::settings
