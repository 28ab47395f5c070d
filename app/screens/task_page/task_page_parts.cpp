/*
 * Builds the small widgets and rows from which the task page is assembled. The painted widgets
 * keep colour tokens and the theme rather than finished colours, and resolve them in paintEvent,
 * so a repaint is enough to pick up a changed theme. Their sizeHint and paintEvent add up the same
 * paddings, icon sizes and fonts and have to be changed together. The free functions return plain
 * widgets or layouts that the caller places, and they reuse the tag and icon button defined here.
 */
#include "screens/task_page/task_page_parts.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/theme_tokens.h"
#include "components/surface_card.h"
#include "screens/task_page/task_page_icons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kTaskPillIcon = 14;
constexpr int kTaskTagIcon = 13;
constexpr int kTaskRowIcon = 16;
constexpr qreal kIconShare = 0.6; // of an icon button's side

// Role and size are ignored, so every button with this style has the same corner radius and no
// padding. The default font is enough because taskPageIconButton gives its button an empty text.
ButtonMetrics taskPageIconMetrics(ButtonRole, ButtonSize)
{
    return {0, radius::k8, 0, 0, 0, QFont()};
}

// The icon in the colour it was given, on a muted square when lit.
ButtonLook taskPageIconLook(ButtonRole, ButtonStyle::State state)
{
    ButtonLook look;
    // Hover, press and keyboard focus share one look; at rest the ground is transparent and only
    // the icon shows.
    look.fill = state.hovered || state.pressed || state.focused ? state.theme(colours::kSurfaceMuted) : QColor(Qt::transparent);
    // The accent is the colour passed to taskPageIconButton; muted ink stands in when a button has
    // none.
    look.ink = state.theme(state.accent.value_or(colours::kInkMuted));
    look.iconInk = look.ink;
    return look;
}

// Buttons are given the address of this style, so it has to outlive them: the static is built on
// first use and then shared by all of them.
const ButtonStyle &taskPageIconStyle()
{
    static const ButtonStyle style = instantIconStyle(&taskPageIconMetrics, &taskPageIconLook);
    return style;
}

} // namespace

TaskStagePill::TaskStagePill(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("statusPill"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TaskStagePill::setStage(TaskStatus status, const QString &name)
{
    m_status = status;
    m_text = name;
    // The width follows the text, so the layout must ask for sizeHint again; update() alone would
    // repaint the new name in the old width.
    updateGeometry();
    update();
}

QColor TaskStagePill::groundColour() const
{
    return m_theme(taskStageLook(m_status).ground);
}

QSize TaskStagePill::sizeHint() const
{
    const QFontMetrics metrics(type::badge());
    // Left padding, icon, gap, text, right padding: the same sequence paintEvent walks through.
    // The text has to be measured in the badge font it is drawn with, or it would be cut off or
    // leave a gap.
    return {space::k12 + kTaskPillIcon + space::k6 + metrics.horizontalAdvance(m_text) + space::k12, 28};
}

void TaskStagePill::paintEvent(QPaintEvent *)
{
    const TaskStageLook look = taskStageLook(m_status);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(look.ground));
    // A corner radius of half the height makes the ends full half circles at whatever height the
    // pill gets.
    painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    // At the hinted height of 28 the 14-point icon starts 7 points down, which centres it.
    const QRectF icon(space::k12, (height() - kTaskPillIcon) / 2.0, kTaskPillIcon, kTaskPillIcon);
    paintTaskPageIcon(painter, look.icon, icon, m_theme(look.tone));
    painter.setFont(type::badge());
    painter.setPen(m_theme(look.tone));
    painter.drawText(QRectF(icon.right() + space::k6, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

RoleButton *taskPageIconButton(const QString &objectName, TaskPageIcon icon, int side, QRgb colour, ScreenTheme theme, QWidget *parent)
{
    auto *button = new RoleButton(objectName, QString(), ButtonRole::ghost, std::move(theme), parent);
    button->setStyle(&taskPageIconStyle());
    // The kit's icon carries only an int id, so the enum value is cast to int here and back inside
    // the callback, which therefore needs to capture nothing.
    button->setKitIcon(ModuleIcon{int(icon), [](QPainter &painter, int id, const QRectF &bounds, const QColor &ink) {
                                      paintTaskPageIcon(painter, TaskPageIcon(id), bounds, ink);
                                  }});
    // The result is rounded to whole points: a side of 34 gives 20.4 and so 20, a side of 26 gives
    // 15.6 and so 16.
    button->setIconSide(qRound(side * kIconShare));
    button->setAccent(colour);
    button->setFixedSize(side, side);
    // Focus comes by the Tab key only. A click would otherwise leave the button focused, and
    // taskPageIconLook would keep its square lit.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

TaskPageTag::TaskPageTag(const QString &objectName, std::optional<TaskPageIcon> icon, const QString &text, QRgb colour,
                         ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_text(text)
    , m_colour(colour)
    , m_theme(std::move(theme))
{
    setObjectName(objectName);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Whether there is an icon picks between chip and badge throughout: the font here, the height in
// sizeHint and the corners in paintEvent. Measuring and painting both ask this method, so they
// can't disagree on the font.
QFont TaskPageTag::tagFont() const
{
    return m_icon ? type::label() : type::badge();
}

QSize TaskPageTag::sizeHint() const
{
    const QFontMetrics metrics(tagFont());
    const int iconWidth = m_icon ? kTaskTagIcon + space::k6 : 0;
    return {space::k8 + iconWidth + metrics.horizontalAdvance(m_text) + space::k8, m_icon ? 26 : 20};
}

void TaskPageTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(m_theme(m_colour), 0.1));
    // A badge at its hinted height of 20 gets a radius of 10 and so round ends; a chip keeps a
    // fixed, flatter corner.
    const qreal corner = m_icon ? radius::k8 : height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), corner, corner);
    qreal left = space::k8;
    if (m_icon) {
        paintTaskPageIcon(painter, *m_icon, QRectF(left, (height() - kTaskTagIcon) / 2.0, kTaskTagIcon, kTaskTagIcon), m_theme(m_colour));
        // The text moves right by exactly the width that sizeHint added for the icon.
        left += kTaskTagIcon + space::k6;
    }
    painter.setFont(tagFont());
    painter.setPen(m_theme(m_colour));
    painter.drawText(QRectF(left, 0, width() - left, height()), Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

// The row is returned without a parent, so the caller must put it into a layout or otherwise own
// it. Its labels, tag and button become children of the row through the row's layout and go with
// it.
QWidget *taskPageDetailRow(const DetailRow &row, ScreenTheme theme)
{
    auto *widget = new QWidget;
    widget->setObjectName(row.objectName);
    auto *line = new QHBoxLayout(widget);
    line->setContentsMargins(space::k16, space::k12, space::k12, space::k12);
    line->setSpacing(space::k8);
    line->addWidget(new TaskPageIconView(row.icon, kTaskRowIcon, colours::kInkFaint, theme), 0, Qt::AlignVCenter);
    line->addWidget(plainLineLabel(QStringLiteral("label"), row.label, type::body(), theme, colours::kInkMuted));
    // The stretch takes up the spare width, pushing whatever is added after it to the right edge.
    line->addStretch(1);
    if (row.badge)
        line->addWidget(new TaskPageTag(QStringLiteral("badge"), std::nullopt, row.badge->text, row.badge->colour, theme));
    QLabel *value = plainLineLabel(QStringLiteral("value"), row.value, type::heading(), theme, row.valueColour.value_or(colours::kInk));
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    line->addWidget(value);
    // An empty std::function tests false, so a row without a copy action gets no button.
    if (row.copy) {
        auto *copy = taskPageIconButton(QStringLiteral("copy"), TaskPageIcon::Copy, 26, colours::kInkMuted, theme);
        copy->setToolTip(QStringLiteral("Copy"));
        // The connection keeps its own copy of the callback, so the DetailRow may be gone by the
        // time of a click. With the row as context, the connection ends when the row is destroyed.
        QObject::connect(copy, &QAbstractButton::clicked, widget, row.copy);
        line->addWidget(copy);
    }
    return widget;
}

QVBoxLayout *addTaskPageSection(QVBoxLayout *column, const QString &objectName, const QString &title, std::optional<int> count,
                                ScreenTheme theme)
{
    // The heading is laid out above the card, not in it, so a caller that clears the returned
    // column leaves title and count in place.
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(space::k4, 0, 0, 0);
    heading->setSpacing(space::k8);
    heading->addWidget(plainLineLabel(objectName + QLatin1String("Title"), title, type::heading(), theme, colours::kInk));
    if (count)
        heading->addWidget(new TaskPageTag(QStringLiteral("count"), std::nullopt, QString::number(*count), colours::kPrimary, theme));
    heading->addStretch(1);
    column->addLayout(heading);
    column->addSpacing(space::k8);
    auto *card = new SurfaceCard(radius::k12, theme);
    card->setObjectName(objectName);
    // A card without rows still shows as a card.
    card->setMinimumHeight(44);
    auto *inside = new QVBoxLayout(card);
    inside->setContentsMargins(0, space::k4, 0, space::k4);
    inside->setSpacing(0);
    column->addWidget(card);
    column->addSpacing(space::k20);
    return inside;
}

TaskPageTab::TaskPageTab(const QString &objectName, const QString &label, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
{
    setObjectName(objectName);
    setText(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

// Selection is kept apart from the button's own checked state, and a click doesn't change it. The
// owner has to call this on each tab, as TaskScreen::selectTab does, to keep just one selected.
void TaskPageTab::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

QSize TaskPageTab::sizeHint() const
{
    return {QFontMetrics(type::button()).horizontalAdvance(text()) + 2 * space::k16, 44};
}

void TaskPageTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Selection wins over hover and focus, so the selected tab stays blue under the pointer.
    const QColor ink = m_theme(m_selected ? colours::kPrimary : underMouse() || hasFocus() ? colours::kInk : colours::kInkMuted);
    painter.setFont(type::button());
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, text());
    if (m_selected)
        painter.fillRect(QRect(0, height() - 2, width(), 2), ink);
}

TaskScheduleCard::TaskScheduleCard(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("scheduleCard"));
    setCursor(Qt::PointingHandCursor);
    // The title is only painted and never set as the button's text, so assistive tools need the
    // name given here.
    setAccessibleName(QStringLiteral("Schedule Print Job"));
}

QSize TaskScheduleCard::sizeHint() const
{
    return {360, 72};
}

void TaskScheduleCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(m_theme(colours::kPrimaryTint), 1));
    painter.setBrush(m_theme(underMouse() ? colours::kPrimaryTint : colours::kPrimarySoft));
    // The half-point inset centres the 1-point border on whole pixels and keeps it inside the
    // widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k12, radius::k12);
    const QRectF tile(space::k16, (height() - 40) / 2.0, 40, 40);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimary));
    painter.drawRoundedRect(tile, radius::k10, radius::k10);
    // Insetting the 40-point tile by 10 on each side leaves a 20-point icon.
    paintTaskPageIcon(painter, TaskPageIcon::Clock, tile.adjusted(10, 10, -10, -10), QColor(Qt::white));
    const qreal left = tile.right() + space::k12;
    // The 48 points kept free on the right hold the arrow and a gap: at a width of 360 the text
    // ends at 312 and the arrow runs from 320 to 340.
    const QRectF text(left, 0, width() - left - 48, height());
    painter.setPen(m_theme(colours::kPrimary));
    painter.setFont(type::heading());
    // Title and caption meet 2 points below the middle. At a height of 72 the title's box ends at
    // 72 - 36 + 2 = 38 and the caption's starts at 36 + 2 = 38.
    painter.drawText(text.adjusted(0, 0, 0, -height() / 2.0 + 2), Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Schedule Print Job"));
    painter.setPen(m_theme(colours::kInkMuted));
    painter.setFont(type::caption());
    painter.drawText(text.adjusted(0, height() / 2.0 + 2, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Assign a printer to activate production"));
    paintTaskPageIcon(painter, TaskPageIcon::ArrowForward, QRectF(width() - 40, (height() - 20) / 2.0, 20, 20), m_theme(colours::kPrimary));
}

} // namespace oz
