/*
 * Lays out a task's overview as a scrolling column: a callout, a print card, then sections for
 * details, print specifications, description and discussion. The constructor builds the lasting
 * widgets and hands them the caller's actions; render then pushes one set of facts into them and
 * hides what does not apply. The now-printing card is the exception, made when the task is
 * printing and deleted when it no longer is. Printers arrive on their own path, through
 * showPrinters, and are kept so that a card made later has them.
 */
#include "screens/task_panel/overview_tab.h"

#include "components/form_kit/avatar_widget.h"
#include "components/form_kit/ghost_date_input.h"
#include "components/plain_label.h"
#include "core/models/project.h"
#include "core/theme/app_fonts.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/billing_dropdown_cell.h"
#include "screens/task_panel/discussion/discussion_preview_strip.h"
#include "screens/task_panel/now_printing_card.h"
#include "screens/task_panel/panel_badge.h"
#include "screens/task_panel/panel_callout.h"
#include "screens/task_panel/panel_rules.h"
#include "screens/task_panel/panel_section.h"
#include "screens/task_panel/priority_dropdown_cell.h"
#include "screens/task_panel/property_row.h"
#include "screens/task_panel/start_print_job_card.h"

#include <toolkit/layout/elided_line.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace oz {
namespace {

constexpr int kAvatarSide = 22;
constexpr int kProjectDot = 8;

// A value of a row that is either something (`present`) or the muted text of its absence.
class PresenceValue final : public QWidget
{
public:
    // Both widgets go into the layout and neither is hidden until showPresent is first called, so
    // call it before the row is seen.
    PresenceValue(QWidget *present, const QString &absent, const ScreenTheme &theme)
        : m_present(present)
        , m_absent(mutedValue(absent, theme))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(present);
        row->addWidget(m_absent);
        row->addStretch(1);
    }

    void showPresent(bool present)
    {
        m_present->setVisible(present);
        m_absent->setVisible(!present);
    }

private:
    QWidget *m_present;
    QLabel *m_absent;
};

// The assignee: initials on a disc of the member's colour, then the name.
class MemberValue final : public QWidget
{
public:
    explicit MemberValue(ScreenTheme theme)
        : m_theme(std::move(theme))
        , m_name(plainLabel(QStringLiteral("assigneeName"), {}, AppFonts::ui(13, 500), m_theme, colours::kInk))
        , m_row(new QHBoxLayout(this))
    {
        setObjectName(QStringLiteral("assigneeValue"));
        m_row->setContentsMargins(0, 0, 0, 0);
        m_row->setSpacing(space::k8);
        m_row->addWidget(m_name);
        m_name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    void render(const Member &member)
    {
        // m_member is empty at first, so the first member always gets through; after that an
        // unchanged one keeps its disc.
        if (member == m_member)
            return;
        m_member = member;
        // The disc takes its text and colour once: a new member gets a new one.
        delete m_avatar;
        m_avatar = new AvatarWidget(member.initials(), toQColor(member.color), kAvatarSide);
        // Deleting the old disc also took it out of the layout, so the new one goes in at index 0,
        // before the name.
        m_row->insertWidget(0, m_avatar);
        m_name->setText(member.name);
        setAccessibleName(member.name);
    }

private:
    ScreenTheme m_theme;
    QLabel *m_name;
    QHBoxLayout *m_row;
    AvatarWidget *m_avatar = nullptr;
    std::optional<Member> m_member;
};

// The project: a dot of its colour, then its name, cut with an ellipsis.
class ProjectValue final : public QWidget
{
public:
    explicit ProjectValue(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("projectValue"));
        setMinimumHeight(20);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    void render(const Project &project)
    {
        m_name = project.name;
        m_colour = toQColor(project.color);
        setAccessibleName(m_name);
        // sizeHint depends on the name, so the layout has to ask for it again.
        updateGeometry();
        update();
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        // Asks for the width of the uncut name; paintEvent elides it when the row gives less.
        return {kProjectDot + space::k8 + tk::wholeLineWidth(AppFonts::ui(13, 500), m_name), 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(QRectF(0, (height() - kProjectDot) / 2.0, kProjectDot, kProjectDot));
        painter.setFont(AppFonts::ui(13, 500));
        painter.setPen(m_theme(colours::kInk));
        const int left = kProjectDot + space::k8;
        tk::drawElidedLine(painter, QRectF(left, 0, width() - left, height()), Qt::AlignVCenter, m_name);
    }

private:
    ScreenTheme m_theme;
    QString m_name;
    QColor m_colour;
};

QDate shownDay(const Task &task)
{
    // The day is taken after the change to local time, since it can differ: 23:30 UTC is already
    // the next day at UTC+2. `created` wins over `createdAt` when it is set.
    return (task.created ? *task.created : task.createdAt).toLocal().date();
}

} // namespace

// The base class gets `theme` before m_theme moves from it, as bases are initialised first.
// Members follow in the order the class declares them, not the order written here, so m_theme,
// m_member and m_projectValue have to be declared ahead of the widgets built from them.
OverviewTab::OverviewTab(Actions actions, ScreenTheme theme, QWidget *parent)
    : TabScroll(theme, parent)
    , m_theme(std::move(theme))
    , m_calloutBox(new QWidget)
    , m_callout(new PanelCalloutView(m_theme))
    , m_startPrintJob(std::move(actions.startPrintJob))
    , m_fetchPrinters(std::move(actions.fetchPrinters))
    , m_printCardBox(new QWidget)
    , m_startCard(new StartPrintJobCard(m_theme))
    , m_date(new GhostDateInput({.onChanged = std::move(actions.datePicked)}, m_theme))
    , m_dueSoon(new PanelBadge(QStringLiteral("Due soon"), colours::kWarningInk, colours::kWarningSoft, m_theme))
    , m_priority(new PriorityDropdownCell(TaskPriority::normal, false, std::move(actions.priorityChosen), m_theme))
    , m_billing(new BillingDropdownCell(BillingStatus::pending, false, std::move(actions.billingChosen), m_theme))
    , m_member(new MemberValue(m_theme))
    , m_assignee(new PresenceValue(m_member, QStringLiteral("Unassigned"), m_theme))
    , m_projectValue(new ProjectValue(m_theme))
    , m_project(new PresenceValue(m_projectValue, QStringLiteral("No project"), m_theme))
    , m_descriptionText(plainParagraph(QStringLiteral("descriptionText"), {}, AppFonts::ui(13, 400), m_theme, colours::kInkSoft))
    , m_specsEditor(new PrintSpecsEditor(std::move(actions.printSpecsChanged), std::move(actions.specSheets), m_theme))
    , m_discussionPreview(new DiscussionPreviewStrip(std::move(actions.openDiscussion), m_theme))
{
    setObjectName(QStringLiteral("overviewTab"));
    auto *calloutMargins = new QVBoxLayout(m_calloutBox);
    calloutMargins->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    calloutMargins->addWidget(m_callout);
    auto *cardMargins = new QVBoxLayout(m_printCardBox);
    cardMargins->setContentsMargins(space::k16, space::k12, space::k16, space::k12);
    cardMargins->addWidget(m_startCard);
    // The footer of the now-printing card leads to this same callback, so starting a job and
    // changing its printer share one action.
    connect(m_startCard, &QAbstractButton::clicked, this, [this] {
        if (m_startPrintJob)
            m_startPrintJob();
    });

    // The badge sits beside the date input in one row value; the stretch keeps the input to the
    // left whether or not the badge is hidden.
    auto *date = new QWidget;
    auto *dateRow = new QHBoxLayout(date);
    dateRow->setContentsMargins(0, 0, 0, 0);
    dateRow->setSpacing(space::k8);
    dateRow->addWidget(m_date);
    m_dueSoon->setObjectName(QStringLiteral("dueSoonBadge"));
    dateRow->addWidget(m_dueSoon);
    dateRow->addStretch(1);
    auto *rows = new QWidget;
    auto *column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PropertyRow(PanelIcon::Calendar, QStringLiteral("Date"), date, false, m_theme));
    column->addWidget(new PropertyRow(PanelIcon::Flag, QStringLiteral("Priority"), m_priority, false, m_theme));
    column->addWidget(new PropertyRow(PanelIcon::Receipt, QStringLiteral("Billing"), m_billing, false, m_theme));
    column->addWidget(new PropertyRow(PanelIcon::Person, QStringLiteral("Assignee"), m_assignee, true, m_theme));
    column->addWidget(new PropertyRow(PanelIcon::Folder, QStringLiteral("Project"), m_project, true, m_theme));

    m_descriptionText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_details = new PanelSection({.id = QStringLiteral("properties"), .icon = PanelIcon::Info, .title = QStringLiteral("Details"),
                                  .contentMargins = {space::k8, space::k4, space::k8, space::k8}},
                                 rows, m_theme);
    m_specs = new PanelSection({.id = QStringLiteral("specs"), .icon = PanelIcon::Ruler, .title = QStringLiteral("Print specifications")},
                               m_specsEditor, m_theme);
    m_description = new PanelSection({.id = QStringLiteral("description"), .icon = PanelIcon::Notes, .title = QStringLiteral("Description")},
                                     m_descriptionText, m_theme);
    m_discussion = new PanelSection({.id = QStringLiteral("discussion"), .icon = PanelIcon::Chat, .title = QStringLiteral("Discussion")},
                                    m_discussionPreview, m_theme);
    // This order is the order down the tab. The views are added once, and render changes their
    // visibility and contents, not their places.
    for (QWidget *view : std::initializer_list<QWidget *>{m_calloutBox, m_printCardBox, m_details, m_specs, m_description, m_discussion})
        add(view);
}

void OverviewTab::render(const Facts &facts)
{
    // `facts.task` must hold a task, as it is read straight away.
    const Task &task = *facts.task;
    const std::optional<PanelCallout> callout = calloutFor(task);
    m_callout->render(callout);
    m_calloutBox->setVisible(callout.has_value());
    const bool cancelled = task.billingStatus == BillingStatus::cancelled;
    // A cancelled bill rules out the start card but not the now-printing card: for a job already
    // printing it just takes the footer away.
    const bool startCard = task.status() == TaskStatus::waitingPrinting && !cancelled && facts.maySchedulePrint;
    const bool printing = task.status() == TaskStatus::printing;
    m_startCard->setVisible(startCard);
    // Renders while the task goes on printing reuse the card, which keeps its pulse and its record
    // of having asked for printers. m_fetchPrinters is copied in, not moved, because the next
    // spell of printing builds another card.
    if (printing && !m_nowPrinting) {
        m_nowPrinting = new NowPrintingCard([this] {
            if (m_startPrintJob)
                m_startPrintJob();
        }, m_fetchPrinters, m_theme);
        m_printCardBox->layout()->addWidget(m_nowPrinting);
    } else if (!printing && m_nowPrinting) {
        // Its timers and its one printer request go with it.
        delete std::exchange(m_nowPrinting, nullptr);
    }
    // m_printers may have come in before the card was made, so the stored list is passed on each
    // render.
    if (m_nowPrinting)
        m_nowPrinting->render(facts.task, m_printers, facts.maySchedulePrint && !cancelled);
    m_printCardBox->setVisible(startCard || printing);
    // Under a callout the card needs no room of its own above it.
    m_printCardBox->layout()->setContentsMargins(space::k16, callout ? 0 : space::k12, space::k16, space::k12);
    // Details counts as the top of the tab only when no callout or print card stands above it.
    m_details->setFlushTop(!callout && !startCard && !printing);

    showDate(task);
    // The badge is judged from dueDate, while the input next to it shows the day from shownDay.
    m_dueSoon->setVisible(isDueSoon(task.dueDate, facts.now));
    m_priority->setValue(task.priority);
    m_billing->setValue(task.billingStatus);
    // The casts hold because the constructor filled these members with exactly these classes. When
    // there is no assignee the last one stays in the hidden widget, and the next render with a
    // member compares against it.
    static_cast<PresenceValue *>(m_assignee)->showPresent(facts.assignee.has_value());
    if (facts.assignee)
        static_cast<MemberValue *>(m_member)->render(*facts.assignee);
    static_cast<PresenceValue *>(m_project)->showPresent(facts.project != nullptr);
    if (facts.project)
        static_cast<ProjectValue *>(m_projectValue)->render(*facts.project);

    m_specs->setCount(specsCount(task));
    m_specs->setSummary(specsSummary(task));
    m_specsEditor->render(facts.task, facts.specMarks, facts.attachments);
    const std::optional<QString> description = shownDescription(task);
    // Without a description the whole section is hidden; its old text is left in place, unseen,
    // until there is one again.
    m_description->setVisible(description.has_value());
    if (description) {
        m_descriptionText->setText(*description);
        m_description->setSummary(descriptionSummary(*description));
    }
    // A count below 1 becomes nullopt, so 0 unread passes no count while 3 passes 3.
    m_discussion->setCount(task.unreadCount >= 1 ? std::optional(task.unreadCount) : std::nullopt, true);
    m_discussion->setSummary(discussionSummary(task.unreadCount, task.messageCount));
}

void OverviewTab::showPrinters(const std::vector<Printer> &printers)
{
    // Kept even with no card to show them, for the one that render may make later.
    m_printers = printers;
    if (m_nowPrinting)
        m_nowPrinting->showPrinters(printers);
}

void OverviewTab::showDate(const Task &task)
{
    m_date->setValue(shownDay(task));
}

} // namespace oz
