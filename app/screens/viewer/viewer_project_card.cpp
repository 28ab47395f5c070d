/*
 * Paints one project and its tasks as a single widget with no child widgets. The constructor works
 * out the figures once from the task statuses, and the paint methods and chipText read them, using
 * their indexes to reach back into the task list. paintEvent draws the shadow and frame, then
 * moves down through header, progress, stats and, if there are tasks, the recent list. cardHeight
 * adds up the same constants, so a change to a section's layout must be made in both places.
 * Hovering runs an animation whose value feeds the frame's painting.
 */
#include "screens/viewer/viewer_project_card.h"

#include "components/soft_shadow.h"
#include "core/models/task_component_helper.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {
namespace {

// Used both for painting and by cardHeight, which fixes the height of the widget.
constexpr int kPadding = 16;
constexpr int kHeaderHeight = 22;
constexpr int kProgressHeight = 16;
constexpr int kStatsHeight = 40;
constexpr int kCaptionHeight = 14;
constexpr int kPreviewRowHeight = 26;
constexpr int kMoreHeight = 20;
constexpr int kGap = 14;
constexpr qreal kRadius = 12;

// Keeps the order and length of the tasks, because the figures hand back positions in this list
// that are used as indexes into m_tasks.
std::vector<TaskStatus> statusesOf(const std::vector<TaskRow> &tasks)
{
    std::vector<TaskStatus> statuses;
    statuses.reserve(tasks.size());
    for (const TaskRow &task : tasks)
        statuses.push_back(task->status());
    return statuses;
}

// Linear in each channel, alpha included: t 0 gives from, t 1 gives to.
QColor mix(const QColor &from, const QColor &to, qreal t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t, from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

// Measures with the painter's current font, so the font the text is drawn in must be set before
// the call.
QString elided(const QPainter &painter, const QString &text, qreal width)
{
    return painter.fontMetrics().elidedText(text, Qt::ElideRight, int(width));
}

// The stage label and colour of a task's chip and preview row, as every task view names it.
struct StageLook {
    QString label;
    QColor colour;
};

StageLook stageLookOf(const Task &task, const ScreenTheme &theme)
{
    const TaskComponentHelper helper = TaskComponentHelper::get(task.status(), task);
    return {helper.label, theme.tone(toQColor(helper.color))};
}

} // namespace

ViewerProjectCard::ViewerProjectCard(ProjectRow project, std::vector<TaskRow> tasks, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_project(std::move(project))
    , m_tasks(std::move(tasks))
    , m_theme(std::move(theme))
    , m_figures(ViewerProjectFigures::of(statusesOf(m_tasks)))
    , m_hoverAnimation(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("viewerProjectCard"));
    setAttribute(Qt::WA_Hover);
    // The height comes from the content alone; extra vertical room in a layout does not stretch
    // the card.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setMinimumHeight(cardHeight());
    m_hoverAnimation->setDuration(kHoverMs);
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_hover = value.toReal();
        update();
    });
}

QString ViewerProjectCard::chipText() const
{
    // The dominant index is unset only when there are no tasks, so an empty text also means there
    // is no chip to draw.
    return m_figures.dominant ? stageLookOf(*m_tasks[*m_figures.dominant], m_theme).label : QString();
}

int ViewerProjectCard::cardHeight() const
{
    // Without tasks this is 16 + 22 + 14 + 16 + 14 + 40 + 16 = 138.
    int height = kPadding + kHeaderHeight + kGap + kProgressHeight + kGap + kStatsHeight + kPadding;
    if (!m_tasks.empty()) {
        // The gap, the 1-point line, 12 below it, the caption and 6 more add 47, and each
        // previewed row 26: one open task gives 138 + 47 + 26 = 211. If all tasks are completed
        // there are no rows, but the line and caption still take their 47.
        height += kGap + 1 + 12 + kCaptionHeight + 6 + int(m_figures.previewed.size()) * kPreviewRowHeight;
        if (m_figures.moreOpen > 0)
            height += kMoreHeight;
    }
    return height;
}

QSize ViewerProjectCard::sizeHint() const
{
    return {320, cardHeight()};
}

void ViewerProjectCard::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void ViewerProjectCard::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void ViewerProjectCard::setHovered(bool hovered)
{
    // A repeated state must not restart the animation.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    m_hoverAnimation->stop();
    // Starts from the value reached so far, so a reversal does not jump: leaving at 0.4 fades from
    // 0.4 to 0, over the full 150 ms.
    m_hoverAnimation->setStartValue(m_hover);
    m_hoverAnimation->setEndValue(hovered ? 1.0 : 0.0);
    m_hoverAnimation->start();
}

void ViewerProjectCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Leaves a margin in the widget for the shadow, larger below because the shadow is shifted
    // down by 2.
    const QRectF card = QRectF(rect()).adjusted(4, 2, -4, -6);
    QColor shadowColour = m_theme(colours::kInk);
    // From rest to hover the shadow's alpha goes from 0.04 to 0.08, while the size passed below
    // goes from 8 to 16.
    shadowColour.setAlphaF(0.04 + 0.04 * m_hover);
    paintSoftShadow(painter, card, kRadius, {shadowColour, {0, 2}, 8 + 8 * m_hover, 0});
    painter.setPen(QPen(mix(m_theme(colours::kBorder), m_theme(colours::kBorderStrong), m_hover), 1));
    painter.setBrush(m_theme(colours::kSurface));
    // A 1-wide pen is centred on its path, so half a point inwards puts the border on whole pixels
    // inside the card.
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    const QRectF inner = card.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    qreal y = inner.top();
    paintHeader(painter, {inner.left(), y, inner.width(), kHeaderHeight});
    y += kHeaderHeight + kGap;
    paintProgress(painter, {inner.left(), y, inner.width(), kProgressHeight});
    y += kProgressHeight + kGap;
    paintStats(painter, {inner.left(), y, inner.width(), kStatsHeight});
    // No gap is added here; it belongs to the recent section and is counted only when there are
    // tasks, as in cardHeight.
    y += kStatsHeight;
    if (!m_tasks.empty())
        paintRecent(painter, {inner.left(), y + kGap, inner.width(), inner.bottom() - y - kGap});
}

void ViewerProjectCard::paintHeader(QPainter &painter, const QRectF &area) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(toQColor(m_project->color));
    painter.drawEllipse(QRectF(area.left(), area.center().y() - 5, 10, 10));
    // The right limit of the name. The chip is laid out first because its width decides how much
    // room the name gets.
    qreal right = area.right();
    const QString chip = chipText();
    if (!chip.isEmpty()) {
        const QColor colour = stageLookOf(*m_tasks[*m_figures.dominant], m_theme).colour;
        painter.setFont(AppFonts::ui(10.5, 700));
        // Measured after the chip's font is set; the extra 16 gives 8 on either side of the text.
        const qreal chipWidth = painter.fontMetrics().horizontalAdvance(chip) + 16;
        const QRectF pill(area.right() - chipWidth, area.center().y() - 10, chipWidth, 20);
        painter.setPen(QPen(faded(colour, 0.25), 1));
        painter.setBrush(faded(colour, 0.1));
        // A radius of half the 20-point height makes the ends fully round.
        painter.drawRoundedRect(pill, 10, 10);
        painter.setPen(colour);
        painter.drawText(pill, Qt::AlignCenter, chip);
        right = pill.left() - 8;
    }
    painter.setFont(AppFonts::ui(13.5, 700));
    painter.setPen(m_theme(colours::kInk));
    // The name starts 18 in, past the 10-wide dot and a gap of 8. In an area 280 wide with a
    // 60-wide chip, the limit is 280 - 60 - 8 = 212 and the name gets 194.
    const QRectF name(area.left() + 18, area.top(), right - area.left() - 18, area.height());
    painter.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, elided(painter, m_project->name, name.width()));
}

void ViewerProjectCard::paintProgress(QPainter &painter, const QRectF &area) const
{
    painter.setFont(AppFonts::ui(12, 600));
    const QString percent = m_figures.percentText();
    // Reserves room for the widest text whatever the real percentage is, so the bar has the same
    // length at 5% and at 100%.
    const qreal textWidth = painter.fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4;
    const QRectF track(area.left(), area.center().y() - 2, area.width() - textWidth - 10, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(track, 2, 2);
    // At zero nothing is drawn over the track. At 0.25 a track 200 wide is filled for 50.
    if (m_figures.progress > 0) {
        painter.setBrush(toQColor(m_project->color));
        painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * m_figures.progress, 4)), 2, 2);
    }
    painter.setPen(m_theme(colours::kInkMuted));
    painter.drawText(QRectF(area.right() - textWidth, area.top(), textWidth, area.height()), Qt::AlignVCenter | Qt::AlignRight,
                     percent);
}

void ViewerProjectCard::paintStats(QPainter &painter, const QRectF &area) const
{
    // The last three counts need not add up to the total: a task in a status that none of them
    // covers is counted in Total alone.
    const struct {
        const char *label;
        int value;
        QRgb colour;
    } cells[] = {{"Total", m_figures.total, colours::kInkMuted},
                 {"In Progress", m_figures.active, colours::kPrimary},
                 {"Review", m_figures.waiting, colours::kWarning},
                 {"Done", m_figures.done, colours::kSuccess}};
    constexpr qreal kDividerSpace = 9; // a 1-point line with 4 points either side
    // Four cells and three dividers fill the width: 287 gives (287 - 27) / 4 = 65 for each cell.
    const qreal cellWidth = (area.width() - 3 * kDividerSpace) / 4;
    qreal x = area.left();
    for (int i = 0; i < 4; ++i) {
        // The divider goes before each cell except the first, so none is drawn at the outer edges.
        if (i > 0) {
            painter.fillRect(QRectF(x + 4, area.center().y() - 14, 1, 28), m_theme(colours::kSurfaceMuted));
            x += kDividerSpace;
        }
        QFont value = AppFonts::ui(16, 800);
        value.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
        painter.setFont(value);
        painter.setPen(m_theme(cells[i].colour));
        painter.drawText(QRectF(x, area.top(), cellWidth, 22), Qt::AlignCenter, QString::number(cells[i].value));
        const QFont label = AppFonts::ui(10.5, 500);
        painter.setFont(label);
        painter.setPen(m_theme(colours::kInkFaint));
        // Two narrow cards side by side leave a cell less room than "In Progress" takes.
        painter.drawText(QRectF(x, area.top() + 24, cellWidth, 16), Qt::AlignCenter,
                         QFontMetricsF(label).elidedText(QString::fromLatin1(cells[i].label), Qt::ElideRight, cellWidth));
        x += cellWidth;
    }
}

// The area is taken by value because its top is moved below the line.
void ViewerProjectCard::paintRecent(QPainter &painter, QRectF area) const
{
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), 1), m_theme(colours::kSurfaceMuted));
    // 13 is the line plus the 12 below it that cardHeight counts.
    area.setTop(area.top() + 13);
    QFont caption = AppFonts::ui(10, 700);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.8);
    painter.setFont(caption);
    painter.setPen(m_theme(colours::kInkFaint));
    painter.drawText(QRectF(area.left(), area.top(), area.width(), kCaptionHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("RECENT TASKS"));
    qreal y = area.top() + kCaptionHeight + 6;
    // The figures list only tasks that are not completed, in the order the card received them.
    for (const std::size_t index : m_figures.previewed) {
        const Task &task = *m_tasks[index];
        const StageLook stage = stageLookOf(task, m_theme);
        const QRectF row(area.left(), y, area.width(), kPreviewRowHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(stage.colour, 0.7));
        painter.drawEllipse(QRectF(row.left(), row.center().y() - 3, 6, 6));
        painter.setFont(AppFonts::ui(11, 600));
        // Measured while the label's font is set, because the name below uses another one.
        const qreal labelWidth = painter.fontMetrics().horizontalAdvance(stage.label);
        painter.setPen(stage.colour);
        painter.drawText(row, Qt::AlignVCenter | Qt::AlignRight, stage.label);
        painter.setFont(AppFonts::ui(12.5, 500));
        painter.setPen(m_theme(colours::kInkSoft));
        // Takes off 14 for the dot and its gap, the stage label, and 10 between the two texts, so
        // a long name is cut before it reaches the label.
        const QRectF name(row.left() + 14, row.top(), row.width() - 14 - labelWidth - 10, row.height());
        painter.drawText(name, Qt::AlignVCenter | Qt::AlignLeft, elided(painter, task.name, name.width()));
        y += kPreviewRowHeight;
    }
    if (m_figures.moreOpen > 0) {
        painter.setFont(AppFonts::ui(11.5, 500));
        painter.setPen(m_theme(colours::kInkFaint));
        // y has moved past the last row, so this line sits directly under the list.
        painter.drawText(QRectF(area.left(), y, area.width(), kMoreHeight), Qt::AlignVCenter | Qt::AlignLeft, m_figures.moreText());
    }
}

} // namespace oz
