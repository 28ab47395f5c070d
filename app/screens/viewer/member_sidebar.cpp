/*
 * Paints the sidebar's projects as a list over a model, between a fixed header and a notice.
 * render() turns the active projects and the tasks into rows and gives them to the model; the
 * delegate draws from those rows, and a click reads its row back and passes the id to m_select.
 * The selected mark is part of the row data and not the view's own selection, so a pick shows only
 * after the owner has called render() again with the new id.
 */
#include "screens/viewer/member_sidebar.h"

#include "components/logo.h"
#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/member_home_projects.h"

#include <toolkit/layout/layout.h>

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace oz {
namespace {

constexpr int kRowHeight = 34;

// Texts and lit grounds here are one raw colour at varying opacity, not a themed one, so the style
// sheets made from it are set once and not toned again.
QColor onSidebar(qreal opacity)
{
    return faded(QColor::fromRgba(colours::kOnSidebar), opacity);
}

// Makes a plain-text label with a see-through ground. Its sheet is bare declarations without a
// selector, so a caller can append more of them, as the badge does.
QLabel *sidebarLabel(const QString &name, const QString &text, const QFont &font, const QColor &colour)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setStyleSheet(plainTextStyle(colour) + QStringLiteral("background:transparent;"));
    return label;
}

// A project row: the dot, the name (brighter and bolder when selected) and the count; the
// selected row and the row under the pointer are lit.
class SidebarProjectDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // The 2 extra points are the gap between rows: paint() takes 1 off the top and 1 off the
        // bottom, which leaves the lit ground kRowHeight high.
        return {option.rect.width(), kRowHeight + 2};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const MemberSidebarRow *project = MemberSidebarModel::rowAt(index);
        if (!project)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const bool selected = project->selected;
        // An item 220 wide and 36 high gives a row of 200 by 34, starting 10 in from the left.
        const QRectF row = QRectF(option.rect).adjusted(10, 1, -10, -1);
        if (selected || option.state.testFlag(QStyle::State_MouseOver)) {
            painter->setPen(Qt::NoPen);
            // Selection wins over the pointer: a selected row keeps the stronger ground while it
            // is hovered.
            painter->setBrush(onSidebar(selected ? 0.10 : 0.06));
            painter->drawRoundedRect(row, 7, 7);
        }
        painter->setPen(Qt::NoPen);
        painter->setBrush(project->colour);
        // The dot covers 10 to 18 from the row's left edge, and the name starts at 26, so 8 points
        // lie between them.
        painter->drawEllipse(QRectF(row.left() + 10, row.center().y() - 4, 8, 8));
        painter->setFont(AppFonts::ui(11, 600));
        const QString count = QString::number(project->count);
        // The width must be measured while the count's font is set, because fontMetrics() follows
        // the painter's current font.
        const qreal countWidth = painter->fontMetrics().horizontalAdvance(count);
        painter->setPen(onSidebar(0.25));
        painter->drawText(row.adjusted(0, 0, -10, 0), Qt::AlignVCenter | Qt::AlignRight, count);
        painter->setFont(AppFonts::ui(12.5, selected ? 600 : 500));
        painter->setPen(onSidebar(selected ? 0.9 : 0.55));
        // The 18 is the count's inset of 10 from the right edge plus a gap of 8. In a row 200 wide
        // with a count 14 wide, the name gets 200 - 26 - 32 = 142 points and is elided beyond
        // that. The name's font has to be set by now, as the elision measures with it.
        const QRectF name = row.adjusted(26, 0, -(countWidth + 18), 0);
        painter->drawText(name, Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(project->name, Qt::ElideRight, int(name.width())));
        painter->restore();
    }
};

} // namespace

MemberSidebar::MemberSidebar(Select select, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_select(std::move(select))
    , m_theme(std::move(theme))
    , m_model(new MemberSidebarModel([](const MemberSidebarRow &row) { return row.id; },
                                     [](const MemberSidebarRow &row) { return row.name; }, this))
    , m_list(new QListView)
    , m_empty(sidebarLabel(QStringLiteral("noActiveProjects"), QStringLiteral("No active projects"), type::caption(), onSidebar(0.25)))
{
    setObjectName(QStringLiteral("memberSidebar"));
    setFixedWidth(kWidth);

    auto *header = new QWidget;
    header->setFixedHeight(52);
    auto *badge = sidebarLabel(QStringLiteral("memberBadge"), QStringLiteral("MEMBER"), [] {
        QFont font = AppFonts::ui(9, 700);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
        return font;
    }(), onSidebar(0.55));
    // Appends to the sheet sidebarLabel() has set, where the later background wins over the
    // transparent one. HexArgb carries the alpha, which a plain name() would drop.
    badge->setStyleSheet(badge->styleSheet()
                         + QStringLiteral("background:%1;border-radius:4px;padding:2px 6px;").arg(faded(QColor::fromRgba(colours::kInkMuted), 0.35).name(QColor::HexArgb)));
    // Keeps the badge at the size of its text and padding, not stretched to the header's height.
    badge->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont brandFont = AppFonts::ui(15, 800);
    brandFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    using namespace tk::layout;
    Row{new Logo(25), Space{8}, sidebarLabel(QStringLiteral("brandText"), QStringLiteral("Quenmar"), brandFont, onSidebar(1.0)), stretch,
        badge}
        .attachTo(header);
    header->layout()->setContentsMargins(16, 0, 14, 0);

    QFont captionFont = AppFonts::ui(9.5, 700);
    captionFont.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    auto *caption = sidebarLabel(QStringLiteral("sidebarLabel"), QStringLiteral("Active Projects").toUpper(), captionFont, onSidebar(0.28));

    m_list->setObjectName(QStringLiteral("memberProjectList"));
    m_list->setModel(m_model);
    // A view does not take ownership of its delegate, so the list is made its parent to delete it.
    m_list->setItemDelegate(new SidebarProjectDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setMouseTracking(true);
    // Hover events let the view know which row is under the pointer; the delegate sees it as
    // State_MouseOver.
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The view keeps no selection or focus of its own, as the lit row comes from the row's
    // `selected` flag. Clicks are still reported.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setCursor(Qt::PointingHandCursor);
    seeThroughScrollArea(m_list);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        const MemberSidebarRow *row = MemberSidebarModel::rowAt(index);
        if (row && m_select)
            m_select(row->id.isEmpty() ? std::nullopt : std::optional<QString>(row->id));
    });

    auto *notice = new QFrame;
    notice->setObjectName(QStringLiteral("roleNotice"));
    const QColor amber = QColor::fromRgba(colours::kWarning);
    // The selector keeps the ground and the border off the two labels inside the notice.
    notice->setStyleSheet(QStringLiteral("#roleNotice{background:%1;border:1px solid %2;border-radius:8px;}")
                              .arg(faded(amber, 0.1).name(QColor::HexArgb), faded(amber, 0.25).name(QColor::HexArgb)));
    auto *noticeText = sidebarLabel(QStringLiteral("roleNoticeText"), QStringLiteral("Awaiting role assignment from your administrator."),
                                    AppFonts::ui(11, 400), onSidebar(0.45));
    noticeText->setWordWrap(true);
    auto *clock = sidebarLabel(QString(), QStringLiteral("◷"), AppFonts::ui(14, 700), amber);
    Row{clock, Space{8}, noticeText}.attachTo(notice);
    notice->layout()->setContentsMargins(10, 10, 10, 10);
    // Holds the clock beside the first line when the text wraps onto more.
    static_cast<QBoxLayout *>(notice->layout())->setAlignment(clock, Qt::AlignTop);

    auto *divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background:%1;").arg(onSidebar(0.06).name(QColor::HexArgb)));
    Column{noMargin, header, divider, Space{18}, Row{Space{20}, caption}, Space{8}, m_list, m_empty, Space{8},
           Row{Space{12}, notice, Space{12}}, Space{14}}
        .attachTo(this);
    // The list and the empty label have the same stretch, here and below, and render() shows one
    // of them. Either way the spare height is taken above the notice, which stays at the bottom.
    static_cast<QBoxLayout *>(layout())->setStretchFactor(m_list, 1);
    // The left margin of 20 matches the gap set before the caption.
    m_empty->setContentsMargins(20, 4, 20, 0);
    m_empty->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    static_cast<QBoxLayout *>(layout())->setStretchFactor(m_empty, 1);
}

// Rebuilds all rows from the given lists. With no active project the model is emptied too, and the
// label stands in for the list.
void MemberSidebar::render(const std::vector<ProjectRow> &active, const std::vector<TaskRow> &tasks,
                           const std::optional<QString> &selectedId)
{
    m_list->setVisible(!active.empty());
    m_empty->setVisible(active.empty());
    std::vector<MemberSidebarRow> rows;
    // The number here counts projects, while a project's row counts its tasks of whatever status:
    // with three active projects this row shows 3, and a project with five tasks, two of them
    // completed, shows 5.
    if (!active.empty())
        rows.push_back({QString(), QStringLiteral("All Projects"), QColor::fromRgba(colours::kInkFaint), int(active.size()), !selectedId});
    // An empty selectedId equals no project id, so then just the first row is marked. An id whose
    // project is no longer active marks no row.
    for (const ProjectRow &project : active)
        rows.push_back({project->id(), project->name, toQColor(project->color), int(tasksOfProject(tasks, project->id()).size()),
                        selectedId == project->id()});
    m_model->setRows(std::move(rows));
}

void MemberSidebar::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme.pick(colours::kSidebarLight, colours::kSidebarDark));
}

} // namespace oz
