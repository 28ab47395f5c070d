#pragma once
// The full-page form that creates a project: its name, one client (or the way to create one),
// the kind of work, a priority, a description, and the start date and deadline. "Create
// Project" checks everything at once and says what is missing under the fields, in a toast for
// the dates and in a red band that goes by itself after 4 s; a valid form is sent behind a
// cover, and the page closes once the server created the project. A refused project leaves the
// form as it was, to try again. Choosing "Add New Client" leaves the form for the create client
// page, standing alone above the first page.
#include "core/args/add_project_args.h"
#include "components/screen_theme.h"
#include "core/models/company.h"
#include "enums/priority_level.h"
#include "screens/projects/add_project_rules.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <vector>

class QBoxLayout;
class QLabel;

namespace oz {

class BusyOverlay;
class ModalDropdownBase;
class ModalInput;
class ModalTextarea;
class ProjectFormErrorBanner;
class ProjectTimelineMilestonesSection;
class RoleButton;
class TintedTile;
template<typename T>
class ModalDropdown;

class AddProjectScreen final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kErrorBannerTime{4000};

    explicit AddProjectScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Starts the form from what another page had typed: name, description and deadline.
    void prefill(const AddProjectArgs &args);
    // What the form holds now.
    [[nodiscard]] AddProjectDraft draft() const;
    [[nodiscard]] const QString &projectType() const { return m_projectType; }
    // The project holder is sending the project: the page is covered and takes no input.
    [[nodiscard]] bool isCreating() const { return !m_busy.isNull(); }
    [[nodiscard]] bool showErrorSnackBar() const { return m_showErrorSnackBar; }
    // True shows the band and hides it again 4 s later, each time anew; false hides it at once.
    void setShowErrorSnackBar(bool shown);

    [[nodiscard]] QWidget *header() const { return m_header; }
    [[nodiscard]] ModalInput *nameField() const { return m_name; }
    [[nodiscard]] QLabel *nameError() const { return m_nameError; }
    [[nodiscard]] ModalDropdownBase *clientList() const { return m_clientList; }
    [[nodiscard]] QLabel *clientsError() const { return m_clientsError; }
    // One chip per chosen client.
    [[nodiscard]] QList<RoleButton *> clientChips() const;
    [[nodiscard]] ModalDropdown<QString> *projectTypeField() const { return m_typeField; }
    [[nodiscard]] ModalDropdown<PriorityLevel> *priorityField() const { return m_priorityField; }
    [[nodiscard]] ModalTextarea *descriptionField() const { return m_description; }
    [[nodiscard]] ProjectTimelineMilestonesSection *timelineSection() const { return m_timeline; }
    [[nodiscard]] ProjectFormErrorBanner *errorBanner() const { return m_banner; }
    [[nodiscard]] RoleButton *createButton() const { return m_create; }

    // As a choice in the client list does: a company, or the placeholder that leads to creating one.
    void chooseClient(const Company &company);
    void choosePriority(PriorityLevel level);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Narrower than this, the project type and the priority take a line each.
    static constexpr int kSideBySideWidth = 560;

    [[nodiscard]] QCoro::Task<> validateAndCreate();
    void removeClient();
    void openCreateClient();
    void renderClients();
    void renderCreating(bool creating);

    tk::Ref m_ref;
    ScreenTheme m_theme;
    std::vector<Company> m_companies;
    std::vector<Company> m_clients;
    QString m_projectType;
    PriorityLevel m_priority = PriorityLevel::low;
    bool m_showErrorSnackBar = false;
    QPointer<BusyOverlay> m_busy;

    QWidget *m_header;
    ModalInput *m_name;
    QLabel *m_nameError;
    QWidget *m_chipRow;
    QWidget *m_clientSlot;
    ModalDropdownBase *m_clientList = nullptr;
    QLabel *m_clientsError;
    ModalDropdown<QString> *m_typeField;
    TintedTile *m_priorityMark;
    ModalDropdown<PriorityLevel> *m_priorityField;
    QBoxLayout *m_typeAndPriority;
    ModalTextarea *m_description;
    ProjectTimelineMilestonesSection *m_timeline;
    ProjectFormErrorBanner *m_banner;
    RoleButton *m_create;
};

} // namespace oz
