/*
 * Turns the choice, the user's stages and their counts into a flat list of rows, and paints that
 * list in a single widget inside a scroll area. A tap is matched to a row by its height and sent
 * on as one of the board's intents; the sheet changes no mark itself, but waits for the next
 * render, which rebuilds the rows. Nothing is listed until render has been called once.
 */
#include "screens/tasks/board_stage_sheet.h"

#include "components/app_icon.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/board_icons.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

// Shared by the header's margins and the painted rows, so that title, rows and controls keep the
// same side edges.
constexpr int kSide = 20;
constexpr int kHandle = 24;
constexpr QRgb kAccent = 0xFF2563EB;

} // namespace

// Builds the switch for stages with tasks first, then each group's row followed by its stages. A
// stage that belongs to no group gets no row, and a group none of whose stages are given still
// gets its own.
std::vector<StageSheetRow> stageSheetRows(const BoardStageChoice &choice, const std::vector<DesignStageInfo> &stages,
                                          const std::map<TaskStatus, int> &counts)
{
    using Mark = StageSheetRow::Mark;
    std::vector<StageSheetRow> rows;
    rows.push_back({.kind = StageSheetRow::Kind::hideEmpty, .label = QStringLiteral("Only stages with tasks"), .mark = choice.hideEmpty ? Mark::on : Mark::off});
    for (int group = 0; group < int(stageGroups().size()); ++group) {
        const StageGroup &stageGroup = stageGroups()[std::size_t(group)];
        // Fully on is tested first, then partial; what remains is off. The group's index is kept
        // in the row, as both the tap and the painted dot need it.
        rows.push_back({.kind = StageSheetRow::Kind::group,
                        .group = group,
                        .label = QString::fromLatin1(stageGroup.name),
                        .mark = choice.groupFullyOn(group) ? Mark::on : choice.groupPartial(group) ? Mark::mixed : Mark::off});
        for (const DesignStageInfo &stage : stages) {
            if (std::find(stageGroup.statuses.begin(), stageGroup.statuses.end(), stage.status) == stageGroup.statuses.end())
                continue;
            // A stage without an entry shows 0 rather than no count, since an empty count is what
            // marks the other kinds of row.
            const auto count = counts.find(stage.status);
            rows.push_back({.kind = StageSheetRow::Kind::stage,
                            .group = group,
                            .status = stage.status,
                            .label = stage.label,
                            .count = count == counts.end() ? 0 : count->second,
                            .mark = choice.isHidden(stage.status) ? Mark::off : Mark::on});
        }
    }
    // Stages in the group's order, not the table's.
    for (auto first = rows.begin(); first != rows.end();) {
        // Each pass takes one row that is not a stage and the stages after it. For the switch, a
        // group with two stages and a group with one, the passes start at rows 0, 1 and 4, and the
        // second sorts rows 2 and 3.
        const auto end = std::find_if(first + 1, rows.end(), [](const StageSheetRow &row) { return row.kind != StageSheetRow::Kind::stage; });
        if (first->kind == StageSheetRow::Kind::group) {
            const std::vector<TaskStatus> &order = stageGroups()[std::size_t(first->group)].statuses;
            // Ranks a stage by its position in the group's list. The filter above let in only
            // statuses from that list, so both searches find one.
            std::stable_sort(first + 1, end, [&order](const StageSheetRow &a, const StageSheetRow &b) {
                return std::find(order.begin(), order.end(), a.status) < std::find(order.begin(), order.end(), b.status);
            });
        }
        first = end;
    }
    return rows;
}

// The rows, painted: a leading mark, a 12-point gap, the label, the trailing count, the control.
class BoardStageSheet::Rows final : public QWidget
{
public:
    explicit Rows(BoardStageSheet *sheet) : m_sheet(sheet) { setCursor(Qt::PointingHandCursor); }

    // One row height per row and one point per group for its dividing line: the switch, two groups
    // and three stages need 6 * 48 + 2 = 290. Painting and hit testing walk down the same heights,
    // so the three must change together.
    [[nodiscard]] QSize sizeHint() const override { return {360, int(m_sheet->m_rows.size()) * kRowHeight + dividers() * 1}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const ScreenTheme &theme = m_sheet->m_theme;
        qreal y = 0;
        for (const StageSheetRow &row : m_sheet->m_rows) {
            if (row.kind == StageSheetRow::Kind::group) {
                // The line takes a point of its own above the group's row, inset by the side
                // margin at both ends.
                painter.fillRect(QRectF(kSide, y, width() - 2 * kSide, 1), theme(colours::kBorder));
                y += 1;
            }
            paintRow(painter, QRectF(0, y, width(), kRowHeight), row, theme);
            y += kRowHeight;
        }
    }

    // Repeats the walk of the paint to find the row under the pointer. A row owns its top edge but
    // not its bottom one, and a release on a dividing line meets no row: with the first row at 0
    // to 48, the group's row begins at 49.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        qreal y = 0;
        for (const StageSheetRow &row : m_sheet->m_rows) {
            if (row.kind == StageSheetRow::Kind::group)
                y += 1;
            if (event->position().y() >= y && event->position().y() < y + kRowHeight) {
                m_sheet->activate(row);
                // The walk must end here: the intent can lead to a render, which replaces the very
                // vector being walked.
                return;
            }
            y += kRowHeight;
        }
    }

private:
    [[nodiscard]] int dividers() const
    {
        return int(std::count_if(m_sheet->m_rows.begin(), m_sheet->m_rows.end(), [](const StageSheetRow &row) { return row.kind == StageSheetRow::Kind::group; }));
    }

    // Lays a row out from both ends: mark and label from the left, control and count from the
    // right, with the label elided to what is left between them.
    static void paintRow(QPainter &painter, const QRectF &box, const StageSheetRow &row, const ScreenTheme &theme)
    {
        // Stage rows have no mark and are indented by 22 instead. Labels then start at 50 for the
        // switch of stages with tasks, 42 for a group and 54 for a stage.
        qreal x = box.left() + kSide + (row.kind == StageSheetRow::Kind::stage ? 22 : 0);
        const qreal middle = box.center().y();
        if (row.kind == StageSheetRow::Kind::hideEmpty) {
            paintLineDrawing(painter, boardIcons::kFilter, QRectF(x, middle - 9, 18, 18), theme(0xFF64748B));
            x += 18;
        } else if (row.kind == StageSheetRow::Kind::group) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgba(stageGroups()[std::size_t(row.group)].color)); // the group's colour, untoned
            painter.drawEllipse(QRectF(x, middle - 5, 10, 10));
            x += 10;
        }
        x += 12;
        // Room for a 40-point switch is kept in group rows too, so labels end alike. In a row 360
        // wide the control starts at 300 and the text ends at 292; a count 14 wide moves the
        // label's end to 268.
        const qreal controlLeft = box.right() - kSide - 40;
        qreal labelRight = controlLeft - 8;
        if (row.count) {
            const QFont font = AppFonts::ui(13, 500);
            const QString count = QString::number(*row.count);
            const qreal width = QFontMetricsF(font).horizontalAdvance(count);
            painter.setFont(font);
            painter.setPen(theme(0xFF94A3B8));
            painter.drawText(QRectF(labelRight - width, box.top(), width + 1, box.height()), Qt::AlignVCenter | Qt::AlignRight, count);
            labelRight -= width + 10;
        }
        const QFont label = AppFonts::ui(14.5, row.kind == StageSheetRow::Kind::group ? 600 : 400);
        painter.setFont(label);
        painter.setPen(theme(colours::kInk));
        painter.drawText(QRectF(x, box.top(), labelRight - x, box.height()), Qt::AlignVCenter | Qt::AlignLeft,
                         QFontMetricsF(label).elidedText(row.label, Qt::ElideRight, labelRight - x));
        // The checkbox is half as wide as the switch and shares its right edge. Only groups can be
        // mixed, so for the other rows on or not on is enough.
        if (row.kind == StageSheetRow::Kind::group)
            paintCheckbox(painter, QRectF(box.right() - kSide - 20, middle - 10, 20, 20), row.mark, theme);
        else
            paintSwitch(painter, QRectF(controlLeft, middle - 12, 40, 24), row.mark == StageSheetRow::Mark::on, theme);
    }

    static void paintSwitch(QPainter &painter, const QRectF &track, bool on, const ScreenTheme &theme)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(on ? kAccent : 0xFFCBD5E1));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        // Two points of track stay free around the knob, which makes it 20 across in a track 24
        // high.
        const qreal knob = track.height() - 4;
        painter.setBrush(theme(colours::kSurface));
        painter.drawEllipse(QRectF(on ? track.right() - 2 - knob : track.left() + 2, track.top() + 2, knob, knob));
    }

    static void paintCheckbox(QPainter &painter, const QRectF &box, StageSheetRow::Mark mark, const ScreenTheme &theme)
    {
        // On and mixed share the filled box and differ in the tick or dash drawn over it; off is
        // an outline alone.
        const bool filled = mark != StageSheetRow::Mark::off;
        painter.setPen(filled ? Qt::NoPen : QPen(theme(0xFF94A3B8), 1.6));
        painter.setBrush(filled ? theme(kAccent) : Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 4, 4);
        painter.setPen(QPen(theme(colours::kSurface), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (mark == StageSheetRow::Mark::mixed) {
            painter.drawLine(QPointF(box.left() + 6, box.center().y()), QPointF(box.right() - 6, box.center().y()));
        } else if (mark == StageSheetRow::Mark::on) {
            QPainterPath tick;
            tick.moveTo(box.left() + 5.5, box.center().y());
            tick.lineTo(box.left() + 8.5, box.center().y() + 3.5);
            tick.lineTo(box.right() - 5, box.top() + 6.5);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
    }

    BoardStageSheet *m_sheet;
};

// The button is given the member theme, as the parameter has been moved from by then; this works
// because m_theme is declared before m_showAll. The list only stores the sheet's pointer while it
// is being built.
BoardStageSheet::BoardStageSheet(std::vector<DesignStageInfo> stages, std::map<TaskStatus, int> counts, BoardStageActions actions, int windowHeight,
                                 ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_stages(std::move(stages)), m_counts(std::move(counts)), m_actions(std::move(actions)), m_theme(std::move(theme)),
      m_showAll(new RoleButton(QStringLiteral("boardShowAllStages"), QStringLiteral("Show all"), ButtonRole::text, m_theme)), m_list(new Rows(this)),
      m_scroll(new QScrollArea), m_windowHeight(windowHeight)
{
    setObjectName(QStringLiteral("boardStageSheet"));
    auto *header = new QHBoxLayout;
    header->setContentsMargins(kSide, 0, kSide, space::k8);
    QLabel *title = plainLabel(QStringLiteral("boardStageSheetTitle"), QStringLiteral("Stages on the board"), AppFonts::ui(17, 700), m_theme, colours::kInk);
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->addWidget(title, 1);
    header->addWidget(m_showAll);
    connect(m_showAll, &QAbstractButton::clicked, this, [this] {
        // An intent may be left empty, and calling an empty std::function throws.
        if (m_actions.showAllStages)
            m_actions.showAllStages();
    });
    // The scroll area takes ownership of the list. Being resizable, it stretches the list to the
    // viewport's width, from which the rows place their controls.
    m_scroll->setWidget(m_list);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The sheet's white shows through.
    seeThroughScrollArea(m_scroll);
    auto *column = new QVBoxLayout(this);
    // The handle above, the safe area and 16 points below.
    column->setContentsMargins(0, kHandle, 0, space::k16);
    column->setSpacing(0);
    column->addLayout(header);
    column->addWidget(m_scroll);
}

// Only the choice is new here; stages and counts are those handed over at construction.
void BoardStageSheet::render(const BoardStageChoice &choice)
{
    m_rows = stageSheetRows(choice, m_stages, m_counts);
    m_showAll->setVisible(choice.filtersActive());
    m_list->updateGeometry();
    const int content = m_list->sizeHint().height();
    // A window 800 high allows 656, and less the handle's 24, the 16 below and a further 40 the
    // list gets 576, twelve rows without lines. A shorter list takes just its own height, and a
    // very low window still shows one row.
    const int room = int(m_windowHeight * kMaxShare) - kHandle - space::k16 - 40;
    m_scroll->setFixedHeight(std::max(kRowHeight, std::min(content, room)));
    m_list->update();
}

void BoardStageSheet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    // The rectangle reaches a corner radius below the widget, where it is clipped, so only the top
    // corners look round.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 0, 0, radius::k16), radius::k16, radius::k16);
    painter.setBrush(m_theme(0xFFCBD5E1));
    // The handle, 36 by 4 and centred, lies within the top margin that the layout keeps free.
    painter.drawRoundedRect(QRectF(width() / 2.0 - 18, 10, 36, 4), 2, 2);
}

// Branches on the kind before reading the row, as group and status hold mere defaults where the
// kind does not use them. A missing intent makes the tap do nothing.
void BoardStageSheet::activate(const StageSheetRow &row)
{
    switch (row.kind) {
    case StageSheetRow::Kind::hideEmpty:
        if (m_actions.toggleHideEmpty)
            m_actions.toggleHideEmpty();
        break;
    case StageSheetRow::Kind::group:
        if (m_actions.toggleGroup)
            m_actions.toggleGroup(row.group);
        break;
    case StageSheetRow::Kind::stage:
        if (m_actions.toggleStage)
            m_actions.toggleStage(row.status);
        break;
    }
}

} // namespace oz
