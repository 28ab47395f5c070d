/*
 * Builds the dark column once in the constructor and afterwards only refreshes it: render()
 * updates the view rows and the project entries, setMembers() the team. Clicks change nothing
 * here; they go out through m_actions, and the selection marks move when the owner calls render()
 * with new inputs. Project rows are painted by a delegate over a row model, while team rows are
 * real widgets, made anew when the member list changes.
 */
#include "screens/design_dashboard/design_sidebar.h"

#include "components/form_kit/avatar_widget.h"
#include "components/logo.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/models/project.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/design_dashboard/design_dashboard_rules.h"
#include "screens/design_dashboard/design_nav_item.h"
#include "screens/design_dashboard/design_project_row_delegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {

namespace {

constexpr QRgb kDesignAllProjectsDot = 0xFF94A3B8;

QString designSidebarWhiteStyle(qreal opacity)
{
    return plainTextStyle(faded(QColor::fromRgba(colours::kOnSidebar), opacity));
}

// A section heading: small bold capitals, letter-spaced, white at 28 %.
QLabel *designSidebarLabel(const QString &text)
{
    auto *label = new QLabel(text.toUpper());
    label->setObjectName(QStringLiteral("designSidebarLabel"));
    QFont font = AppFonts::ui(10, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    label->setFont(font);
    label->setStyleSheet(designSidebarWhiteStyle(0.28));
    label->setContentsMargins(10, 14, 10, 6);
    return label;
}

QWidget *designHairline()
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    // A plain QWidget fills itself from its palette only with this set; without it the line would
    // not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, faded(QColor::fromRgba(colours::kOnSidebar), 0.08));
    line->setPalette(palette);
    return line;
}

} // namespace

// The handlers in m_actions are called without a test for emptiness, so the caller has to supply
// all those used here; calling an empty std::function throws.
DesignSidebar::DesignSidebar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_board(new DesignNavItem({.icon = AppIcon::Kanban, .label = QStringLiteral("Board")}, [this] { m_actions.onViewMode(ViewMode::board); }))
    , m_list(new DesignNavItem({.icon = AppIcon::Checklist, .label = QStringLiteral("List")}, [this] { m_actions.onViewMode(ViewMode::list); }))
    , m_rows(new DesignProjectRows([](const DesignProjectEntry &entry) { return entry.projectId.value_or(QString()); },
                                   [](const DesignProjectEntry &entry) { return entry.label; }, this))
    , m_projectList(new QListView)
    , m_newProject(new RoleButton(QStringLiteral("designNewProject"), QStringLiteral("New Project"), ButtonRole::outlined, m_theme))
    , m_team(new QVBoxLayout)
{
    setObjectName(QStringLiteral("designSidebar"));
    setFixedWidth(kWidth);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(designHairline());

    auto *body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 10);
    body->setSpacing(2);
    body->addWidget(designSidebarLabel(QStringLiteral("Workspace")));
    body->addWidget(m_board);
    body->addWidget(m_list);
    body->addWidget(designSidebarLabel(QStringLiteral("Projects")));
    m_projectList->setObjectName(QStringLiteral("designProjectList"));
    m_projectList->setModel(m_rows);
    // The view does not take ownership of a delegate, so the list is also made its parent.
    m_projectList->setItemDelegate(new DesignProjectRowDelegate(m_projectList));
    m_projectList->setFrameShape(QFrame::NoFrame);
    m_projectList->setMouseTracking(true);
    // Holds because the delegate gives every row the same height; it lets the view avoid measuring
    // each one.
    m_projectList->setUniformItemSizes(true);
    // The marked row comes from the entry's `selected` field, so the view must not keep a
    // selection of its own beside it.
    m_projectList->setSelectionMode(QAbstractItemView::NoSelection);
    m_projectList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_projectList->setCursor(Qt::PointingHandCursor);
    // Together with the style sheet below, this lets the colour painted by paintEvent() show
    // through the list.
    m_projectList->viewport()->setAutoFillBackground(false);
    m_projectList->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    connect(m_projectList, &QListView::clicked, this, [this](const QModelIndex &index) {
        // The "All projects" row has no id, so clicking it passes nullopt on and clears the
        // project choice.
        if (const DesignProjectEntry *entry = DesignProjectRows::rowAt(index))
            m_actions.onProject(entry->projectId);
    });
    // The list takes all spare height, which keeps the button and the team at the bottom while
    // long project lists scroll.
    body->addWidget(m_projectList, 1);
    m_newProject->setKitIcon(AppIcon::Plus);
    m_newProject->setFullWidth(true);
    // Framed in white on the navy, whichever look the page has.
    m_newProject->setColours(ButtonColours{.fill = {0x00000000, 0x00000000}, .ink = {0xE6FFFFFF, 0xE6FFFFFF},
                                           .hoverFill = ButtonColours::Pair{0x12FFFFFF, 0x12FFFFFF},
                                           .frame = ButtonColours::Pair{0x33FFFFFF, 0x33FFFFFF}});
    connect(m_newProject, &RoleButton::clicked, this, [this] { m_actions.onNewProject(); });
    body->addSpacing(8);
    body->addWidget(m_newProject);
    column->addLayout(body, 1);

    column->addWidget(designHairline());
    auto *footer = new QVBoxLayout;
    footer->setContentsMargins(14, 10, 14, 14);
    footer->setSpacing(8);
    // Looks like designSidebarLabel() but goes without that label's margins, as the footer layout
    // brings its own.
    auto *caption = new QLabel(QStringLiteral("DESIGN TEAM"));
    QFont captionFont = AppFonts::ui(10, 700);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    caption->setFont(captionFont);
    caption->setStyleSheet(designSidebarWhiteStyle(0.28));
    footer->addWidget(caption);
    m_team->setSpacing(6);
    // Stays empty until setMembers() fills it.
    footer->addLayout(m_team);
    column->addLayout(footer);
}

// The widget is returned without a parent; the constructor's layout adopts it when it is added.
QWidget *DesignSidebar::buildHeader()
{
    auto *header = new QWidget;
    header->setFixedHeight(kHeaderHeight);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(14, 0, 14, 0);
    row->setSpacing(8);
    row->addWidget(new Logo(25), 0, Qt::AlignVCenter);
    auto *brand = new QLabel(QStringLiteral("Quenmar"));
    brand->setFont(AppFonts::ui(15, 700));
    brand->setStyleSheet(designSidebarWhiteStyle(1.0));
    row->addWidget(brand, 1);
    auto *badge = new QLabel(QStringLiteral("DESIGN"));
    badge->setObjectName(QStringLiteral("designBadge"));
    badge->setFont(AppFonts::ui(9, 700));
    // QColor::name() gives the colour as #RRGGBB, a form the style sheet can read.
    badge->setStyleSheet(QStringLiteral("QLabel { color: #FFFFFF; background: %1; border-radius: 4px; padding: 2px 6px; }")
                             .arg(QColor::fromRgba(colours::kPrimary).name()));
    row->addWidget(badge, 0, Qt::AlignVCenter);
    return header;
}

void DesignSidebar::render(const Inputs &inputs)
{
    // The whole Look is built again on each call, and setLook() drops it if nothing changed. The
    // badge always has a value, so a count of 0 is shown as "0".
    m_board->setLook({.icon = AppIcon::Kanban, .label = QStringLiteral("Board"), .selected = inputs.viewMode == ViewMode::board,
                      .badge = QString::number(designBoardBadge(inputs.designTasks))});
    m_list->setLook({.icon = AppIcon::Checklist, .label = QStringLiteral("List"), .selected = inputs.viewMode == ViewMode::list});
    std::vector<DesignProjectEntry> entries;
    entries.reserve(inputs.projects.size() + 1);
    // This entry comes first and stands for no project: it counts all design tasks and is marked
    // when no project is selected. It is also why one more place than there are projects is
    // reserved.
    entries.push_back({.label = QStringLiteral("All projects"), .dot = QColor::fromRgba(kDesignAllProjectsDot),
                       .count = int(inputs.designTasks.size()), .selected = !inputs.selectedProjectId});
    // An empty selectedProjectId equals no project's id, so none of these rows is marked together
    // with "All projects".
    for (const ProjectRow &project : inputs.projects)
        entries.push_back({.projectId = project->id(), .label = project->name, .dot = toQColor(project->color),
                           .count = designTasksOfProject(inputs.designTasks, project->id()),
                           .selected = inputs.selectedProjectId == project->id()});
    m_rows->setRows(std::move(entries));
}

void DesignSidebar::setMembers(const std::vector<Member> &members)
{
    // An unchanged list keeps its widgets instead of having them torn down and rebuilt.
    if (members == m_members)
        return;
    m_members = members;
    // takeAt() hands over the layout item but does not delete the row widget it refers to, so both
    // are deleted; with the item alone gone, the old row would stay on screen. The remaining items
    // move up, so index 0 is right each time, and an empty layout returns null and ends the loop.
    while (QLayoutItem *item = m_team->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const Member &member : m_members) {
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(new AvatarWidget(member.initials(), toQColor(member.color), 26));
        auto *name = new QLabel(member.name);
        name->setObjectName(QStringLiteral("designMemberName"));
        name->setFont(AppFonts::ui(12, 500));
        name->setStyleSheet(designSidebarWhiteStyle(0.6));
        line->addWidget(name, 1);
        // Adding the row to the layout gives it its parent, and with it an owner.
        m_team->addWidget(row);
    }
}

void DesignSidebar::paintEvent(QPaintEvent *)
{
    // Fills the whole column first; the list and the labels, which have no fill of their own, are
    // drawn over it.
    QPainter(this).fillRect(rect(), m_theme.pick(colours::kSidebarLight, colours::kSidebarDark));
}

} // namespace oz
