#pragma once
// The Overview tab of the task panel: the callout of a cancelled billing or a blocked, paused
// or revised stage, the card inviting to start a print job or the card of the job printing,
// the Details section (date with its "Due soon" badge, priority, billing,
// assignee, project), then Print specifications, Description (only with a description) and
// Discussion, each with the count and the summary its collapsed header shows. It renders the
// facts it is given in place and reports the user's picks; the panel saves them.
#include "components/screen_theme.h"
#include "core/models/member.h"
#include "core/models/printer.h"
#include "core/models/project_row.h"
#include "core/models/task_row.h"
#include "enums/billing_status.h"
#include "enums/task_priority.h"
#include "screens/task_panel/print_specs_editor.h"

#include "screens/task_panel/tab_scroll.h"

#include <QDate>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace oz {

class BillingDropdownCell;
class DiscussionPreviewStrip;
class GhostDateInput;
class NowPrintingCard;
class PanelBadge;
class PanelCalloutView;
class PanelSection;
class PriorityDropdownCell;
class StartPrintJobCard;

class OverviewTab final : public TabScroll
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void(QDate)> datePicked;
        std::function<void(TaskPriority)> priorityChosen;
        std::function<void(BillingStatus)> billingChosen;
        PrintSpecsEditor::ChangeHandler printSpecsChanged;
        PrintSpecsEditor::SheetActions specSheets;
        std::function<void()> startPrintJob; // opens the print-job panel, from either card
        std::function<void()> fetchPrinters; // the now-printing card's printer is not listed
        std::function<void()> openDiscussion; // a click on the Discussion section's card
    };
    struct Facts {
        TaskRow task;
        ProjectRow project;             // null: "No project"
        std::optional<Member> assignee; // none: "Unassigned"
        DateTime now;
        std::shared_ptr<TaskEditMarks> specMarks; // the task cache's print specs in flight
        bool maySchedulePrint = false;            // the user may start and move print jobs
        std::vector<TaskAttachment> attachments;  // the task's files: the print specs show its spec sheets
    };

    explicit OverviewTab(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Facts &facts);
    // The printers the holder lists now, for the now-printing card.
    void showPrinters(const std::vector<Printer> &printers);
    // Puts the date input back to the task's stored date.
    void showDate(const Task &task);

    [[nodiscard]] PanelCalloutView *callout() const { return m_callout; }
    // While it is shown, else null.
    [[nodiscard]] NowPrintingCard *nowPrintingCard() const { return m_nowPrinting; }
    [[nodiscard]] PanelSection *details() const { return m_details; }
    [[nodiscard]] PanelSection *specs() const { return m_specs; }
    [[nodiscard]] PrintSpecsEditor *specsEditor() const { return m_specsEditor; }
    [[nodiscard]] PanelSection *description() const { return m_description; }
    [[nodiscard]] PanelSection *discussion() const { return m_discussion; }
    [[nodiscard]] DiscussionPreviewStrip *discussionPreview() const { return m_discussionPreview; }
    [[nodiscard]] GhostDateInput *dateInput() const { return m_date; }
    [[nodiscard]] PriorityDropdownCell *priorityCell() const { return m_priority; }
    [[nodiscard]] BillingDropdownCell *billingCell() const { return m_billing; }

private:
    ScreenTheme m_theme;
    QWidget *m_calloutBox;
    PanelCalloutView *m_callout;
    std::function<void()> m_startPrintJob;
    std::function<void()> m_fetchPrinters;
    QWidget *m_printCardBox;
    StartPrintJobCard *m_startCard;
    NowPrintingCard *m_nowPrinting = nullptr; // made when the task prints, gone when it stops
    std::vector<Printer> m_printers;
    GhostDateInput *m_date;
    PanelBadge *m_dueSoon;
    PriorityDropdownCell *m_priority;
    BillingDropdownCell *m_billing;
    QWidget *m_member;  // the assignee when there is one
    QWidget *m_assignee; // it, or "Unassigned"
    QWidget *m_projectValue;
    QWidget *m_project;
    QLabel *m_descriptionText;
    PrintSpecsEditor *m_specsEditor;
    PanelSection *m_details;
    PanelSection *m_specs;
    PanelSection *m_description;
    PanelSection *m_discussion;
    DiscussionPreviewStrip *m_discussionPreview;
};

} // namespace oz
