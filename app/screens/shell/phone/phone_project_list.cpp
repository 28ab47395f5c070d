/*
 * Paints projects as cards in a list view and turns a click into opening a project or toggling its
 * pin. render() hands the projects to the model, and the delegate reads them back through the
 * model's roles. The pin is painted, not a widget, so the click handler tells it from the rest of
 * the row by where the last press fell, which an event filter on the viewport records beforehand.
 * The delegate and the click handler share kPinWidth, so the icon and its tap area move together.
 */
#include "screens/shell/phone/phone_project_list.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/shell/phone/phone_list_view.h"

#include <toolkit/layout/layout.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace oz {
namespace {

// Margins of 4 outside the card and 10 inside it, above and below, leave 40 for the two lines of
// text.
constexpr int kRowHeight = 68;

class PhoneProjectDelegate final : public QStyledItemDelegate
{
public:
    PhoneProjectDelegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override { return {option.rect.width(), kRowHeight}; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The view paints its rows with one painter, so pen, brush, font and hints are put back at
        // the end.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRectF card = QRectF(option.rect).adjusted(16, 4, -16, -4);
        painter->setPen(QPen(m_theme(colours::kBorder), 1));
        painter->setBrush(option.state.testFlag(QStyle::State_MouseOver) ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kSurface));
        // The half-point inset centres the 1-point border on whole pixels, which keeps it sharp
        // under antialiasing.
        painter->drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
        const QRectF inner = card.adjusted(14, 10, -6, -10);

        const QColor colour = index.data(PhoneProjectListModel::ColourRole).value<QColor>();
        painter->setPen(Qt::NoPen);
        // A project without a valid colour gets the primary one, here and in the bar below.
        painter->setBrush(colour.isValid() ? colour : m_theme(colours::kPrimary));
        painter->drawEllipse(QRectF(inner.left(), inner.top() + 6, 10, 10));

        const bool pinned = index.data(PhoneProjectListModel::PinnedRole).toBool();
        // In a row 360 wide the content ends at 338, so the icon spans 302 to 326. The click
        // handler's tap area starts at 295 and holds it whole.
        const QRectF pin(inner.right() - PhoneProjectList::kPinWidth + 12, inner.center().y() - 12, 24, 24);
        paintAppIcon(*painter, pinned ? AppIcon::Pin : AppIcon::PinOff, pin, m_theme(pinned ? colours::kPrimary : colours::kInkFaint));

        const qreal textLeft = inner.left() + 20;
        // In the same row the text starts at 50 and gets 302 - 50 - 12 = 240.
        const qreal textWidth = pin.left() - textLeft - 12;
        painter->setFont(AppFonts::ui(15, 600));
        painter->setPen(m_theme(colours::kInk));
        painter->drawText(QRectF(textLeft, inner.top(), textWidth, 22), Qt::AlignVCenter | Qt::AlignLeft,
                          painter->fontMetrics().elidedText(index.data().toString(), Qt::ElideRight, int(textWidth)));
        const int done = index.data(PhoneProjectListModel::DoneRole).toInt();
        const int total = index.data(PhoneProjectListModel::TotalRole).toInt();
        painter->setFont(type::label());
        painter->setPen(m_theme(colours::kInkMuted));
        const QString summary = QStringLiteral("%1 of %2 tasks done").arg(done).arg(total);
        painter->drawText(QRectF(textLeft, inner.top() + 24, textWidth, 18), Qt::AlignVCenter | Qt::AlignLeft, summary);
        const qreal summaryWidth = painter->fontMetrics().horizontalAdvance(summary) + 12;
        // The bar takes what the summary leaves of the line; a summary wider than the line gives a
        // bar of no width, not a negative one.
        const QRectF track(textLeft + summaryWidth, inner.top() + 31, std::max(0.0, textWidth - summaryWidth), 4);
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_theme(colours::kSurfaceMuted));
        painter->drawRoundedRect(track, 2, 2);
        // Guards the division against a project without tasks. With 3 of 4 done the fill is three
        // quarters of the track, and a done count above the total still stops at the track's end.
        if (total > 0 && done > 0) {
            painter->setBrush(colour.isValid() ? colour : m_theme(colours::kPrimary));
            painter->drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * std::min(1.0, double(done) / total), 4)), 2, 2);
        }
        painter->restore();
    }

private:
    ScreenTheme m_theme;
};

} // namespace

// The first function gives the id rows are matched by, the second the name, which the delegate
// reads as the display text.
PhoneProjectListModel::PhoneProjectListModel(QObject *parent)
    : RowListModel([](const PhoneProjectListRow &row) { return row.project->id(); },
                   [](const PhoneProjectListRow &row) { return row.project->name; }, parent)
{
}

void PhoneProjectListModel::setProjects(const std::vector<ProjectRow> &projects, const QStringList &pinnedIds)
{
    std::vector<PhoneProjectListRow> rows;
    rows.reserve(projects.size());
    // The project rows must not be null, as their ids are read here. The pin state is copied into
    // the row, so a changed pin shows after another call with the new ids.
    for (const ProjectRow &project : projects)
        rows.push_back({project, pinnedIds.contains(project->id())});
    setRows(std::move(rows));
}

QVariant PhoneProjectListModel::data(const QModelIndex &index, int role) const
{
    const PhoneProjectListRow *row = rowAt(index.row());
    if (!row || index.parent().isValid())
        return {};
    const Project &project = *row->project;
    switch (role) {
    case ProjectIdRole:
        return project.id();
    case ColourRole:
        return toQColor(project.color);
    case DoneRole:
        return project.tasksCompletedCount;
    case TotalRole:
        return project.tasksCount;
    case PinnedRole:
        return row->pinned;
    default:
        return RowListModel::data(index, role);
    }
}

// The theme parameter is moved from before the label and the delegate are built, so both take
// m_theme.
PhoneProjectList::PhoneProjectList(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_model(new PhoneProjectListModel(this))
    , m_view(new PhoneListView)
    , m_empty(plainLabel(QStringLiteral("phoneProjectsEmpty"), QStringLiteral("No projects yet"), AppFonts::ui(14, 500), m_theme,
                         colours::kInkMuted))
{
    setObjectName(QStringLiteral("phoneProjectList"));
    m_view->setObjectName(QStringLiteral("phoneProjectView"));
    m_view->setModel(m_model);
    // A view does not own the delegate set on it, so the delegate gets the view as its parent.
    m_view->setItemDelegate(new PhoneProjectDelegate(m_theme, m_view));
    // clicked() carries the index but no position, hence the use of m_pressAt. The press and
    // visualRect() are both in viewport coordinates and can be compared directly.
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) {
        const QString id = index.data(PhoneProjectListModel::ProjectIdRole).toString();
        // The pin sits in the row's last points, inside the card's margin.
        const QRect row = m_view->visualRect(index);
        const bool onPin = m_pressAt.x() >= row.right() - 16 - kPinWidth && row.contains(m_pressAt);
        // An action left empty is skipped, since calling an empty std::function throws.
        if (onPin ? m_actions.togglePin : m_actions.open)
            (onPin ? m_actions.togglePin : m_actions.open)(id);
    });
    // A scroll area's mouse events arrive at its viewport, so a filter on the view itself would
    // miss the presses.
    m_view->viewport()->installEventFilter(this);
    m_empty->hide();
    using namespace tk::layout;
    Column{noMargin, m_view, m_empty}.attachTo(this);
}

bool PhoneProjectList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress)
        m_pressAt = static_cast<QMouseEvent *>(event)->position().toPoint();
    // The press is noted but not consumed, so the view still handles it and emits clicked().
    return QWidget::eventFilter(watched, event);
}

void PhoneProjectList::render(const std::vector<ProjectRow> &projects, const QStringList &pinnedIds)
{
    m_model->setProjects(projects, pinnedIds);
    m_view->setVisible(!projects.empty());
    m_empty->setVisible(projects.empty());
}

} // namespace oz
