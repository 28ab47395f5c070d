/*
 * Draws a row of five group tabs and a toggle, with one animated drawer of stage chips per group
 * stacked beneath. A tap only calls one of the host's actions; its result shows when render comes
 * again with the new choice. The group's index ties the pieces together, picking its tab, chips,
 * drawer and entry in stageGroups. render hands the state down to the parts, which work out their
 * colours as they paint. Drawers jump to their state until a render has reported the choice
 * settled, and move after that.
 */
#include "screens/tasks/board_filter_bar.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"

#include <QEasingCurve>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <chrono>

namespace oz {
namespace {

using namespace std::chrono_literals;

// The drawer's short name of each stage.
QString chipLabel(TaskStatus status)
{
    // Indexed by the status's numeric value, so the order and number of these names must match
    // TaskStatus from 0 on: a stage added or moved there needs the same change here, or chips
    // carry the wrong name or the lookup runs past the end.
    static const std::array<const char *, 18> kLabels{"Pending",          "Designing",        "Waiting Approval", "Client Approved",  "Waiting Printing",
                                                      "Printing",         "Print Done",       "Finishing",        "Production Done",  "Waiting Delivery",
                                                      "Delivery",         "Delivered",        "Waiting Install",  "Installing",       "Completed",
                                                      "Blocked",          "Paused",           "Revision"};
    return QString::fromLatin1(kLabels[std::size_t(status)]);
}

// What a screen reader hears of a tab or a chip: whether its stages are on the board.
QString shownWord(bool shown)
{
    return shown ? QStringLiteral("Shown") : QStringLiteral("Hidden");
}

// Wraps the content in a scroll area that takes ownership of it. The content stretches to the
// area's width but not below its own minimum, so in a narrow window the rest scrolls sideways with
// no bar to show it.
QScrollArea *sidewaysRow(QWidget *content)
{
    auto *row = new QScrollArea;
    row->setWidget(content);
    row->setWidgetResizable(true);
    row->setFrameShape(QFrame::NoFrame);
    row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seeThroughScrollArea(row);
    return row;
}

} // namespace

// A group's tab: dot and name (a tap toggles the group), then the arrow (a tap opens or closes
// its drawer). Active while any of its stages shows.
class BoardFilterBar::GroupTab final : public QWidget
{
public:
    GroupTab(int group, const ScreenTheme &theme)
        : m_group(group), m_theme(theme), m_hover(this), m_fill(this, 120ms), m_ink(this, 120ms), m_dot(this, 140ms), m_arrowInk(this, 120ms),
          m_turn(new QVariantAnimation(this))
    {
        setObjectName(QStringLiteral("boardGroupTab_%1").arg(group));
        setAccessibleName(QString::fromLatin1(stageGroups()[std::size_t(group)].name));
        setCursor(Qt::PointingHandCursor);
        m_turn->setDuration(180);
        connect(m_turn, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
        // The name is measured at weight 600 though an inactive tab paints it at 500, so the tab
        // keeps its width when switched. 10 of margin, 6 of dot and 6 of gap put the name at 22; a
        // name 50 wide, with 6 after it, makes m_nameRight 78 and, with 14 of arrow and 8 of
        // margin, a tab of 100.
        const QFontMetricsF metrics(AppFonts::ui(12, 600));
        m_nameRight = 10 + 6 + 6 + metrics.horizontalAdvance(QString::fromLatin1(stageGroups()[std::size_t(group)].name)) + 6;
        setFixedSize(int(m_nameRight + 14 + 8), 30);
    }

    std::function<void(int)> onToggle, onExpand;

    void setLook(bool active, bool open)
    {
        m_active = active;
        setAccessibleDescription(shownWord(active));
        // render calls this for every tab each time, so only a real change starts the arrow. It
        // turns from where it stands: closed again at 0.4, it goes from 0.4 to 0. Before the first
        // turn currentValue is invalid, and the opposite end serves as the start.
        if (open != m_open) {
            m_open = open;
            m_turn->stop();
            m_turn->setStartValue(m_turn->currentValue().isValid() ? m_turn->currentValue().toReal() : (open ? 0.0 : 1.0));
            m_turn->setEndValue(open ? 1.0 : 0.0);
            m_turn->start();
        }
        update();
    }
    [[nodiscard]] qreal nameRight() const { return m_nameRight; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill.follow(m_active || hovered ? m_theme(colours::kSurfaceMuted) : faded(m_theme(colours::kSurfaceMuted), 0)));
        painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
        const QColor group = QColor::fromRgba(stageGroups()[std::size_t(m_group)].color); // untoned
        painter.setBrush(m_dot.follow(m_active ? group : faded(group, 0)));
        painter.drawEllipse(QRectF(10, height() / 2.0 - 3, 6, 6));
        painter.setFont(AppFonts::ui(12, m_active ? 600 : 500));
        painter.setPen(m_ink.follow(m_theme(m_active ? colours::kInk : hovered ? 0xFF475569 : 0xFF94A3B8)));
        painter.drawText(QRectF(22, 0, m_nameRight - 22, height()), Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(stageGroups()[std::size_t(m_group)].name));
        const QColor arrow = m_theme(m_active ? 0xFF64748B : 0xFFCBD5E1);
        const QColor arrowNow = m_arrowInk.follow(m_active || hovered ? arrow : faded(arrow, 0));
        const qreal turn = m_turn->currentValue().isValid() ? m_turn->currentValue().toReal() : (m_open ? 1.0 : 0.0);
        // Moving the origin to the arrow's centre lets it turn in place, unturned at 0 and upside
        // down at 1. The painter stays moved and turned afterwards, so the arrow has to be drawn
        // last.
        painter.translate(m_nameRight + 7, height() / 2.0);
        painter.rotate(180 * turn);
        paintLineDrawing(painter, taskListIcons::kChevronDown, QRectF(-7, -7, 14, 14), arrowNow);
    }
    // A release counts only with the left button and still inside the tab, so dragging off cancels
    // the tap. The split is at m_nameRight: with 78, a release at 77 toggles the group and one at
    // 78 works its drawer.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
            return;
        const auto &run = event->position().x() < m_nameRight ? onToggle : onExpand;
        if (run)
            run(m_group);
    }

private:
    int m_group;
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill, m_ink, m_dot, m_arrowInk;
    QVariantAnimation *m_turn;
    qreal m_nameRight = 0;
    bool m_active = true;
    bool m_open = false;
};

// A tick and "With tasks" in one button. Its width is taken at weight 600, which the text has
// while on, so switching it doesn't shift the bar.
class BoardFilterBar::HideEmptyToggle final : public QWidget
{
public:
    explicit HideEmptyToggle(const ScreenTheme &theme) : m_theme(theme), m_hover(this), m_fill(this, 120ms), m_ink(this, 120ms), m_check(this, 140ms)
    {
        setObjectName(QStringLiteral("boardHideEmptyToggle"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(int(10 + 11 + 6 + QFontMetricsF(AppFonts::ui(12, 600)).horizontalAdvance(QStringLiteral("With tasks")) + 10 + 1), 28);
    }

    std::function<void()> onToggle;
    // Plain data read while painting: whoever sets it must call update afterwards, as render does.
    bool on = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_fill.follow(on || hovered ? m_theme(colours::kSurfaceMuted) : faded(m_theme(colours::kSurfaceMuted), 0)));
        painter.drawRoundedRect(QRectF(rect()), radius::k6, radius::k6);
        const QColor ink = m_theme(colours::kInk);
        QPainterPath tick;
        tick.moveTo(11, height() / 2.0);
        tick.lineTo(14.5, height() / 2.0 + 3.5);
        tick.lineTo(21, height() / 2.0 - 3.5);
        painter.setPen(QPen(m_check.follow(on ? ink : faded(ink, 0)), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(tick);
        painter.setFont(AppFonts::ui(12, on ? 600 : 500));
        painter.setPen(m_ink.follow(m_theme(on ? colours::kInk : hovered ? 0xFF475569 : 0xFF94A3B8)));
        painter.drawText(QRectF(27, 0, width() - 27, height()), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("With tasks"));
    }
    // Leaves `on` as it is; the tick changes when the host renders the new choice.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onToggle)
            onToggle();
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill, m_ink, m_check;
};

// One stage's box and name. Its width is fixed for the name at weight 500, which it has while on,
// so the chips beside it don't move when it goes to 400.
class BoardFilterBar::StageChip final : public QWidget
{
public:
    StageChip(TaskStatus status, const ScreenTheme &theme)
        : status(status), m_theme(theme), m_hover(this), m_fill(this, 110ms), m_frame(this, 110ms), m_mark(this, 110ms), m_ink(this, 110ms)
    {
        setObjectName(QStringLiteral("boardStageChip"));
        setAccessibleName(chipLabel(status));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(int(9 + 13 + 6 + QFontMetricsF(AppFonts::ui(11.5, 500)).horizontalAdvance(chipLabel(status)) + 9 + 1), 24);
    }

    TaskStatus status;
    std::function<void(TaskStatus)> onTap;

    void setOn(bool on)
    {
        m_on = on;
        setAccessibleDescription(shownWord(on));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        const QColor pale = m_theme(colours::kSurfaceMuted);
        const QColor fill = hovered ? pale : m_on ? m_theme(colours::kSurface) : faded(pale, 0);
        const QColor frame = m_theme(colours::kBorder);
        painter.setPen(QPen(m_frame.follow(m_on ? frame : faded(frame, 0)), 1));
        painter.setBrush(m_fill.follow(fill));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k6, radius::k6);
        // The box: filled and ticked while on, an empty outline while off, cross-fading.
        const QRectF box(9, height() / 2.0 - 6.5, 13, 13);
        const QColor dark = m_theme(0xFF1E293B);
        const QColor markNow = m_mark.follow(m_on ? dark : m_theme(0xFFCBD5E1));
        // The colour goes to the brush while on and to the pen while off, never both. The shape
        // changes at once with m_on; only the colour passes through m_mark.
        painter.setPen(m_on ? Qt::NoPen : QPen(markNow, 1.2));
        painter.setBrush(m_on ? markNow : Qt::NoBrush);
        painter.drawRoundedRect(box.adjusted(0.6, 0.6, -0.6, -0.6), 3, 3);
        if (m_on) {
            // In a chip 24 high the box runs from 9 to 22 across and from 5.5 to 18.5 down, so the
            // tick goes from (12.2, 12) by (14.6, 14.5) to (19, 9.5).
            QPainterPath tick;
            tick.moveTo(box.left() + 3.2, box.center().y());
            tick.lineTo(box.left() + 5.6, box.center().y() + 2.5);
            tick.lineTo(box.right() - 3, box.top() + 4);
            painter.setPen(QPen(m_theme(colours::kSurface), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
        painter.setFont(AppFonts::ui(11.5, m_on ? 500 : 400));
        painter.setPen(m_ink.follow(m_theme(m_on ? 0xFF1E293B : 0xFF94A3B8)));
        painter.drawText(QRectF(28, 0, width() - 28, height()), Qt::AlignVCenter | Qt::AlignLeft, chipLabel(status));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onTap)
            onTap(status);
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_fill, m_frame, m_mark, m_ink;
    bool m_on = true;
};

// One group's band: its stages' chips in the group's order and "Done".
class BoardFilterBar::DetailDrawer final : public QWidget
{
public:
    DetailDrawer(int group, const ScreenTheme &theme)
        : m_group(group), m_theme(theme), m_done(new RoleButton(QStringLiteral("boardDrawerDone"), QStringLiteral("Done"), ButtonRole::outlined, theme))
    {
        setObjectName(QStringLiteral("boardDetailDrawer_%1").arg(group));
        m_done->setButtonSize(ButtonSize::small);
        auto *chips = new QWidget;
        auto *chipRow = new QHBoxLayout(chips);
        chipRow->setContentsMargins(14, 8, 14, 8);
        chipRow->setSpacing(4);
        for (TaskStatus status : stageGroups()[std::size_t(group)].statuses) {
            auto *chip = new StageChip(status, theme);
            chipRow->addWidget(chip);
            m_chips.push_back(chip);
        }
        chipRow->addStretch(1);
        auto *row = new QHBoxLayout(this);
        // 3 on the left and 1 on top stay free for the group's strip and the line that paintEvent
        // draws there; children would lie over them.
        row->setContentsMargins(3, 1, 14, 0);
        row->setSpacing(0);
        row->addWidget(sidewaysRow(chips), 1);
        row->addWidget(m_done);
        // The chips' 24 with 8 above and below, and the line's 1, make 41. It has to be fixed
        // here, since AnimatedDrawer takes this widget's actual height, not a size hint, as the
        // one to open to.
        setFixedHeight(8 + 24 + 8 + 1);
    }

    void render(const BoardStageChoice &choice, const BoardStageActions &actions, std::function<void()> onDone)
    {
        for (StageChip *chip : m_chips) {
            chip->setOn(!choice.isHidden(chip->status));
            chip->onTap = actions.toggleStage;
        }
        m_onDone = std::move(onDone);
        // Connected once, with the callback looked up at the click: connecting on each render
        // would call it once per render, and an even number of toggles would leave the drawer as
        // it was.
        if (!m_connected) {
            m_connected = true;
            connect(m_done, &QAbstractButton::clicked, this, [this] {
                if (m_onDone)
                    m_onDone();
            });
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_theme(0xFFFAFBFC));
        painter.fillRect(QRectF(0, 0, width(), 1), m_theme(0xFFF1F5F9));
        painter.fillRect(QRectF(0, 0, 3, height()), QColor::fromRgba(stageGroups()[std::size_t(m_group)].color)); // untoned
    }

private:
    int m_group;
    ScreenTheme m_theme;
    RoleButton *m_done;
    std::vector<StageChip *> m_chips;
    std::function<void()> m_onDone;
    bool m_connected = false;
};

// Opens growing while it fades in (200 ms); closes fading out (130 ms), then collapses (200 ms),
// anchored at the top.
class BoardFilterBar::AnimatedDrawer final : public QWidget
{
public:
    // m_ctrl runs evenly from 0 to 1 and sets the opacity, while m_height moves the fixed height;
    // closing chains them, as the end of the fade starts the collapse.
    explicit AnimatedDrawer(QWidget *content)
        : m_content(content), m_fade(new QGraphicsOpacityEffect(this)), m_ctrl(new QVariantAnimation(this)), m_height(new QVariantAnimation(this))
    {
        content->setParent(this);
        content->setGraphicsEffect(m_fade);
        m_fade->setOpacity(0);
        m_ctrl->setStartValue(0.0);
        m_ctrl->setEndValue(1.0);
        m_ctrl->setDuration(kOpenMs);
        connect(m_ctrl, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            m_fade->setOpacity(QEasingCurve(QEasingCurve::OutQuad).valueForProgress(value.toReal()));
        });
        // An opening fade ends here too, and the check keeps it from collapsing the drawer.
        connect(m_ctrl, &QVariantAnimation::finished, this, [this] {
            if (!m_open)
                growTo(0);
        });
        m_height->setDuration(kOpenMs);
        m_height->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_height, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { setFixedHeight(value.toInt()); });
        setFixedHeight(0);
    }

    void setOpen(bool open, bool animate)
    {
        // Renders often repeat the same state, and a repeat must not restart a running animation.
        // The one repeat let through is a first call without animation, which sets opacity and
        // height outright.
        if (open == m_open && (animate || m_settled))
            return;
        m_open = open;
        m_settled = true;
        if (!animate) {
            // Both are stopped first, or a running one would overwrite the values set here at its
            // next step.
            m_ctrl->stop();
            m_height->stop();
            m_fade->setOpacity(open ? 1 : 0);
            setFixedHeight(open ? m_content->height() : 0);
            return;
        }
        m_ctrl->stop();
        m_ctrl->setDirection(open ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
        m_ctrl->setDuration(open ? kOpenMs : kCloseFadeMs);
        m_ctrl->setCurrentTime(open ? int(m_fade->opacity() * kOpenMs) : int(m_fade->opacity() * kCloseFadeMs));
        m_ctrl->start();
        if (open)
            growTo(m_content->height());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        // The content is in no layout, so its width is set by hand. It keeps its full height at
        // the top, so a drawer 20 high shows the upper 20 of its 41.
        m_content->setGeometry(0, 0, width(), m_content->height());
    }

private:
    void growTo(int height)
    {
        m_height->stop();
        // Starts from the present height, so a drawer reopened at 18 on its way down grows from 18
        // to 41.
        m_height->setStartValue(this->height());
        m_height->setEndValue(height);
        m_height->start();
    }

    QWidget *m_content;
    QGraphicsOpacityEffect *m_fade;
    QVariantAnimation *m_ctrl;
    QVariantAnimation *m_height;
    bool m_open = false;
    bool m_settled = false;
};

BoardFilterBar::BoardFilterBar(ScreenTheme theme, QWidget *parent) : QWidget(parent), m_theme(std::move(theme)), m_toggle(new HideEmptyToggle(m_theme))
{
    setObjectName(QStringLiteral("boardFilterBar"));
    auto *tabs = new QWidget;
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(0, 0, 0, 0);
    tabRow->setSpacing(2);
    for (int group = 0; group < 5; ++group) {
        m_tabs[std::size_t(group)] = new GroupTab(group, m_theme);
        tabRow->addWidget(m_tabs[std::size_t(group)]);
    }
    tabRow->addStretch(1);
    auto *bar = new QWidget;
    bar->setFixedHeight(kBarHeight);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(16, 0, 16, 0);
    barRow->setSpacing(0);
    barRow->addWidget(sidewaysRow(tabs), 1);
    barRow->addSpacing(10);
    auto *divider = new QWidget;
    divider->setObjectName(QStringLiteral("boardFilterDivider"));
    divider->setFixedSize(1, 20);
    barRow->addWidget(divider);
    barRow->addSpacing(10);
    barRow->addWidget(m_toggle);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    // A closed drawer is 0 high and the column has no spacing, so it takes no room under the bar.
    for (int group = 0; group < 5; ++group) {
        m_details[std::size_t(group)] = new DetailDrawer(group, m_theme);
        m_drawers[std::size_t(group)] = new AnimatedDrawer(m_details[std::size_t(group)]);
        m_drawers[std::size_t(group)]->setObjectName(QStringLiteral("boardDrawer_%1").arg(group));
        column->addWidget(m_drawers[std::size_t(group)]);
    }
}

BoardFilterBar::~BoardFilterBar() = default;

void BoardFilterBar::render(const BoardStageChoice &choice, const BoardStageActions &actions, bool settled)
{
    m_actions = actions;
    // Read before it is updated: the render that first reports settled still sets the drawers
    // without movement, and the ones after it animate. Once true it stays true, whatever later
    // calls pass.
    const bool animate = m_settled;
    m_settled = m_settled || settled;
    for (int group = 0; group < 5; ++group) {
        GroupTab *tab = m_tabs[std::size_t(group)];
        tab->onToggle = actions.toggleGroup;
        tab->onExpand = actions.toggleExpand;
        tab->setLook(choice.groupFullyOn(group) || choice.groupPartial(group), choice.isExpanded(group));
        // Done calls the same action as the arrow, so it closes the drawer only because that is
        // open. The action is copied, as the lambda outlives this call.
        m_details[std::size_t(group)]->render(choice, actions, [toggle = actions.toggleExpand, group] {
            if (toggle)
                toggle(group);
        });
        m_drawers[std::size_t(group)]->setOpen(choice.isExpanded(group), animate);
    }
    m_toggle->on = choice.hideEmpty;
    m_toggle->onToggle = actions.toggleHideEmpty;
    m_toggle->update();
}

} // namespace oz
