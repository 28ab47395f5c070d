/*
 * Builds the column panel from small self-painting widgets and keeps them in step with one set of
 * visible column ids. The constructor lays out the heading, a scrolling body from buildBody() and
 * a footer, then calls setVisibleSet(), which passes the set to the switch rows, the reset link
 * and the count. Taps travel the other way, through the callbacks in Actions. A tap changes
 * nothing on screen by itself: the owner has to answer with setVisibleSet(). The project filter's
 * state is taken once, at construction, and shapes the auto-managed row.
 */
#include "screens/tasks/column_picker_panel.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/form_kit/icon_button.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/task_list_icons.h"
#include "states/task_list_columns.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <chrono>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kRowEase{120};
constexpr int kPanelRadius = radius::k12;
constexpr int kRowHeight = 44;
constexpr int kRowIcon = 16;
constexpr int kSwitchWidth = 36;
constexpr int kSwitchHeight = 22;

// Matches the id as plain text, one icon for each known id. An id that matches none of them falls
// through to the receipt, so a newly added column still draws an icon, though a generic one.
const char *columnIcon(const QString &id)
{
    if (id == QLatin1String("date"))
        return taskListIcons::kCalendar;
    if (id == QLatin1String("project"))
        return taskListIcons::kFolder;
    if (id == QLatin1String("task"))
        return taskListIcons::kRename;
    if (id == QLatin1String("ref"))
        return taskListIcons::kTag;
    if (id == QLatin1String("priority"))
        return taskListIcons::kFlag;
    if (id == QLatin1String("size"))
        return taskListIcons::kRuler;
    if (id == QLatin1String("qty"))
        return taskListIcons::kBoxes;
    return taskListIcons::kReceipt;
}

// The icon, the title and a second line (a note or a description) of one column's row.
void paintColumnLines(QPainter &painter, const QRect &box, const TaskColumn &column, const QString &second, const QColor &icon,
                      const QColor &title, const ScreenTheme &theme, int rightRoom)
{
    // QRect::center() works in whole pixels: a box 44 high at top 0 gives 21, so mid is 21.5. The
    // icon and the text block are both placed around this value and stay level with each other.
    const qreal mid = box.center().y() + 0.5;
    paintLineDrawing(painter, columnIcon(column.id), QRectF(box.left() + space::k10, mid - kRowIcon / 2.0, kRowIcon, kRowIcon), icon);
    const int left = box.left() + space::k10 + kRowIcon + space::k10;
    // rightRoom is what the caller reserves for its lock, eye or switch. In a very narrow row the
    // difference could go below zero, so it stops at 0 before it reaches elidedText() and the text
    // rectangles.
    const int width = std::max(0, box.right() - rightRoom - left);
    const QFont titleFont = AppFonts::ui(13, 600);
    const QFont secondFont = AppFonts::ui(11, 400);
    const int titleHeight = QFontMetrics(titleFont).height();
    const int secondHeight = second.isEmpty() ? 0 : QFontMetrics(secondFont).height();
    const int top = int(mid - (titleHeight + secondHeight) / 2.0);
    painter.setFont(titleFont);
    painter.setPen(title);
    painter.drawText(QRect(left, top, width, titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(titleFont).elidedText(column.title, Qt::ElideRight, width));
    if (second.isEmpty())
        return;
    painter.setFont(secondFont);
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRect(left, top + titleHeight, width, secondHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(secondFont).elidedText(second, Qt::ElideRight, width));
}

// A column that cannot be switched: always shown (a lock) or managed by the filter (an eye).
class StaticColumnRow final : public QWidget
{
public:
    // The kind picks the object name, whether the row can be tinted and which mark is drawn at its
    // right end.
    enum class Kind { locked, auto_managed };

    StaticColumnRow(Kind kind, const TaskColumn &column, QString note, bool visible, ScreenTheme theme)
        : m_kind(kind), m_column(column), m_note(std::move(note)), m_visible(visible), m_theme(std::move(theme))
    {
        setObjectName(kind == Kind::locked ? QStringLiteral("lockedColumnRow") : QStringLiteral("autoColumnRow"));
        setProperty("columnId", column.id);
        // Reads m_note, because the note parameter was already moved from in the initialiser list.
        // The note is painted by hand, so adding it to the name is what makes it available to a
        // screen reader.
        setAccessibleName(column.title + (m_note.isEmpty() ? QString() : QStringLiteral(", ") + m_note));
        setFixedHeight(kRowHeight);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The tint belongs to an auto-managed column that is showing now. Locked rows are built
        // with visible set to true as well, so the kind has to be tested too.
        const bool tinted = m_kind == Kind::auto_managed && m_visible;
        if (tinted) {
            painter.setPen(QPen(m_theme(colours::kPrimaryTint), 1));
            painter.setBrush(m_theme(colours::kPrimarySoft));
            // The half-pixel inset puts the middle of the 1-wide pen on pixel centres, which keeps
            // the outline crisp and inside the widget. The other outlined shapes here are inset
            // for the same reason.
            painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
        }
        const QColor icon = m_theme(tinted ? colours::kPrimary : colours::kInkMuted);
        paintColumnLines(painter, rect(), m_column, m_note, icon, m_theme(colours::kInkSoft), m_theme, kRowIcon + space::k12);
        // The lock ignores m_visible; for an auto-managed column the flag decides between the open
        // and the crossed eye.
        const char *mark = m_kind == Kind::locked ? taskListIcons::kLock : m_visible ? taskListIcons::kEye : taskListIcons::kEyeOff;
        paintLineDrawing(painter, mark, QRectF(width() - space::k10 - kRowIcon, height() / 2.0 - kRowIcon / 2.0, kRowIcon, kRowIcon), icon);
    }

private:
    Kind m_kind;
    TaskColumn m_column;
    QString m_note;
    bool m_visible;
    ScreenTheme m_theme;
};

// The small switch at the end of an optional column's row; its tap area is the switch alone.
class MiniSwitch final : public QAbstractButton
{
public:
    // Starts without a parent; ToggleColumnRow adopts it in its constructor body.
    explicit MiniSwitch(ScreenTheme theme) : m_theme(std::move(theme)), m_track(this, kRowEase)
    {
        setObjectName(QStringLiteral("miniSwitch"));
        setCursor(Qt::PointingHandCursor);
        setFixedSize(kSwitchWidth, kSwitchHeight);
    }

    // The button is not checkable, so a click leaves m_on as it was and this setter is the one
    // place that changes it. The repaint it requests is what gives m_track its new target colour.
    void setOn(bool on)
    {
        m_on = on;
        update();
    }
    [[nodiscard]] bool isOn() const { return m_on; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_track.follow(m_theme(m_on ? colours::kPrimary : colours::kBorder)));
        painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
        // The widget is 36 by 22, so the inset track is 35 by 21 and the knob is 17 across. It
        // sits at x = 2.5 when off and at 35.5 - 2 - 17 = 16.5 when on, 2 from the track's edge
        // either way.
        const qreal side = track.height() - 4;
        const qreal x = m_on ? track.right() - 2 - side : track.left() + 2;
        // The knob's colour when on is taken straight from the token and does not go through
        // m_theme, so it is the same in light and dark; the off colour does follow the theme.
        painter.setBrush(m_on ? QColor::fromRgba(colours::kOnPrimary) : m_theme(colours::kSurfaceMuted));
        painter.drawEllipse(QRectF(x, track.top() + 2, side, side));
    }

private:
    ScreenTheme m_theme;
    ColourTransition m_track;
    bool m_on = false;
};

// An optional column: its description under the title and its switch; a tap on the row or the
// switch reports the column.
class ToggleColumnRow final : public QAbstractButton
{
public:
    // The switch is built from m_theme, not from the theme parameter, which has been moved from by
    // then.
    ToggleColumnRow(const TaskColumn &column, std::function<void(const QString &)> onToggle, ScreenTheme theme)
        : m_column(column), m_theme(std::move(theme)), m_switch(new MiniSwitch(m_theme)), m_hover(this), m_fill(this, kRowEase),
          m_border(this, kRowEase), m_title(this, kRowEase)
    {
        setObjectName(QStringLiteral("toggleColumnRow"));
        setProperty("columnId", column.id);
        setAccessibleName(column.title);
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(kRowHeight + space::k4);
        // The switch is in no layout, so this call is what gives it an owner and makes it show,
        // hide and be deleted with the row.
        m_switch->setParent(this);
        // Row and switch report the column; both show what the owner hands back.
        const auto report = [this, onToggle = std::move(onToggle)] {
            // Calling an empty std::function throws, so a row built without a callback has to
            // check first.
            if (onToggle)
                onToggle(m_column.id);
        };
        connect(this, &QAbstractButton::clicked, this, report);
        // The switch accepts the press that lands on it, so the same tap does not also click the
        // row beneath. The column is therefore reported once, wherever the tap falls.
        connect(m_switch, &QAbstractButton::clicked, this, report);
    }

    void setOn(bool on)
    {
        m_on = on;
        m_switch->setOn(on);
        // The row's type is local to this source file, so the dynamic property lets code elsewhere
        // read the state through a plain QObject.
        setProperty("on", on);
        update();
    }

protected:
    void resizeEvent(QResizeEvent *) override
    {
        // With no layout to place it, the switch must be moved on each resize to stay at the right
        // end and vertically centred.
        m_switch->move(width() - space::k10 - kSwitchWidth, (height() - kSwitchHeight) / 2);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool on = m_on;
        // On wins over hover: a row that is on looks the same with the pointer over it. A row that
        // is off and not hovered takes the surface colour for fill and border alike, so it blends
        // into the card.
        const QColor fill = on ? m_theme(colours::kPrimarySoft) : m_hover.isOn() ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kSurface);
        const QColor border = on ? m_theme(colours::kPrimaryTint) : m_hover.isOn() ? m_theme(colours::kBorder) : m_theme(colours::kSurface);
        painter.setPen(QPen(m_border.follow(border), 1));
        painter.setBrush(m_fill.follow(fill));
        // The rows are stacked with no layout spacing, so the gap between them is made here. The
        // outline leaves 2 clear above and below, which puts 4 between two neighbours while the
        // whole height still takes taps.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5), radius::k8, radius::k8);
        paintColumnLines(painter, rect(), m_column, m_column.description, m_theme(on ? colours::kPrimary : colours::kInkMuted),
                         m_title.follow(m_theme(on ? colours::kInk : colours::kInkSoft)), m_theme, kSwitchWidth + space::k16);
    }

private:
    TaskColumn m_column;
    ScreenTheme m_theme;
    // Must stay declared after m_theme: members are initialised in declaration order, and the
    // constructor passes m_theme to the new switch.
    MiniSwitch *m_switch;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_border;
    ColourTransition m_title;
    bool m_on = false;
};

// "Reset to defaults": underlined with a hand while it can reset, greyed and inert otherwise.
class ResetLink final : public QAbstractButton
{
public:
    explicit ResetLink(ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("resetColumns"));
        setText(QStringLiteral("Reset to defaults"));
        setAccessibleName(text());
        setFixedHeight(kSwitchHeight + space::k4);
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Measures with the underlined font whatever the state, so the link asks for the same
        // width enabled or disabled. The height is the fixed one set in the constructor.
        return {kRowIcon + space::k4 + QFontMetrics(linkFont(true)).horizontalAdvance(text()) + 2, height()};
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange)
            setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QAbstractButton::changeEvent(event);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink = m_theme(isEnabled() ? colours::kPrimary : colours::kInkFaint);
        paintLineDrawing(painter, taskListIcons::kReset, QRectF(0, height() / 2.0 - 7, 14, 14), ink);
        painter.setFont(linkFont(isEnabled()));
        painter.setPen(ink);
        // The text starts at the same offset that sizeHint() counts in front of it; change the two
        // together or the end of the text may be cut off.
        painter.drawText(QRectF(kRowIcon + space::k4, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    }

private:
    [[nodiscard]] static QFont linkFont(bool underlined)
    {
        QFont font = AppFonts::ui(12.5, 600);
        font.setUnderline(underlined);
        return font;
    }

    ScreenTheme m_theme;
};

// The header: the columns icon on a light blue tile, the title and the subtitle.
class PanelHeading final : public QWidget
{
public:
    explicit PanelHeading(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedHeight(56); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // In the fixed height of 56 the tile spans 12 to 44. The title's box then runs from 11 to
        // 29 and the subtitle's from 29 to 45, so the two lines meet without overlapping.
        const QRectF tile(0, height() / 2.0 - 16, 32, 32);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(colours::kPrimaryTint));
        painter.drawRoundedRect(tile, radius::k8, radius::k8);
        paintLineDrawing(painter, taskListIcons::kColumns, tile.adjusted(8, 8, -8, -8), m_theme(colours::kPrimary));
        painter.setPen(m_theme(colours::kInk));
        painter.setFont(AppFonts::ui(14, 700));
        painter.drawText(QRectF(tile.right() + space::k10, tile.top() - 1, width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Manage Columns"));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(AppFonts::ui(11.5, 400));
        painter.drawText(QRectF(tile.right() + space::k10, tile.top() + 17, width(), 16), Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("Customise what you see in the list"));
    }

private:
    ScreenTheme m_theme;
};

// Paints a caption, or the hairline between groups.
class PanelText final : public QWidget
{
public:
    // Takes the ink as a colour token and resolves it through the theme at each paint. The
    // alignment matters once the widget is wider than its text, as with the right-aligned count.
    PanelText(QString text, QFont font, QRgb ink, ScreenTheme theme, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
        : m_text(std::move(text)), m_font(std::move(font)), m_ink(ink), m_theme(std::move(theme)), m_alignment(alignment)
    {
        // The height depends on the font alone, so setText() can change the width wanted but not
        // the height.
        setFixedHeight(QFontMetrics(m_font).height() + space::k8);
    }

    void setText(const QString &text)
    {
        m_text = text;
        // sizeHint() is measured from the text, so the layout has to be told to ask again; a
        // repaint alone would draw a longer text in the old width.
        updateGeometry();
        update();
    }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override { return {QFontMetrics(m_font).horizontalAdvance(m_text) + 1, height()}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(m_font);
        painter.setPen(m_theme(m_ink));
        painter.drawText(rect(), int(m_alignment), m_text);
    }

private:
    QString m_text;
    QFont m_font;
    QRgb m_ink;
    ScreenTheme m_theme;
    Qt::Alignment m_alignment;
};

// Serves as both line and spacing: the layouts around it use a spacing of 0, so the height beyond
// the 1-pixel line is the gap between groups.
class Hairline final : public QWidget
{
public:
    explicit Hairline(ScreenTheme theme) : m_theme(std::move(theme)) { setFixedHeight(space::k12 + 1); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(QRect(0, height() / 2, width(), 1), m_theme(colours::kBorder)); }

private:
    ScreenTheme m_theme;
};

// Shows the text in capitals but keeps the original casing as the accessible name. The label has
// no parent until the caller adds it to a layout.
QWidget *caption(const QString &text, const ScreenTheme &theme)
{
    auto *label = new PanelText(text.toUpper(), AppFonts::ui(10.5, 700), colours::kInkFaint, theme);
    label->setObjectName(QStringLiteral("pickerCaption"));
    label->setAccessibleName(text);
    return label;
}

} // namespace

// The child widgets are created without parents and pass to the panel when their layouts join its
// own. Qt deletes them with the panel, so m_reset, m_close, m_count and m_toggles are plain
// pointers that own nothing.
ColumnPickerPanel::ColumnPickerPanel(QStringList visible, bool singleProject, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_visible(std::move(visible)), m_singleProject(singleProject), m_actions(std::move(actions)), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("columnPickerPanel"));
    // The widget is larger than the card it shows: 300 + 2 * 14 = 328 wide and at most 520 + 28 =
    // 548 high. The extra ring is where the shadow is painted, and cardRect() takes it off again.
    setFixedWidth(kWidth + 2 * kShadowMargin);
    setMaximumHeight(kMaxHeight + 2 * kShadowMargin);
    RoleButton *close = iconSquareButton<IconSquare{.side = 26, .radius = 6, .iconSide = 14, .ink = colours::kInkMuted,
                                                    .litFill = colours::kSurfaceMuted}>(QStringLiteral("closeColumnPicker"), FormIcon::Close,
                                                                                       m_theme);
    close->setToolTip(QStringLiteral("Close"));
    m_close = close;
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onClose)
            m_actions.onClose();
    });
    auto *heading = new QHBoxLayout;
    heading->setContentsMargins(space::k16, space::k4, space::k12, 0);
    heading->addWidget(new PanelHeading(m_theme), 1);
    heading->addWidget(close, 0, Qt::AlignTop | Qt::AlignRight);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("columnPickerScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width, so rows stretch and elide their text instead of
    // running past the edge, where no horizontal scroll bar would reach them.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    QWidget *body = buildBody();
    scroll->setWidget(body);
    // Has to come after setWidget(), which turns background filling on for the widget it receives.
    // Left on, the body would cover the card's surface drawn in paintEvent().
    body->setAutoFillBackground(false);

    auto *reset = new ResetLink(m_theme);
    m_reset = reset;
    connect(reset, &QAbstractButton::clicked, this, [this] {
        if (m_actions.onReset)
            m_actions.onReset();
    });
    auto *count = new PanelText(QString(), AppFonts::ui(11.5, 500), colours::kInkMuted, m_theme, Qt::AlignRight | Qt::AlignVCenter);
    count->setObjectName(QStringLiteral("optionalCount"));
    m_count = count;
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(space::k16, space::k8, space::k16, space::k12);
    footer->addWidget(reset);
    footer->addStretch(1);
    footer->addWidget(count);

    auto *column = new QVBoxLayout(this);
    // Starts the content inside the shadow ring, so that it lies on the card.
    column->setContentsMargins(kShadowMargin, kShadowMargin + space::k8, kShadowMargin, kShadowMargin);
    column->setSpacing(0);
    column->addLayout(heading);
    column->addWidget(new Hairline(m_theme));
    // The scroll area has the only stretch in this column. When the rows need more than the
    // maximum height it scrolls, while the heading and footer keep their places.
    column->addWidget(scroll, 1);
    column->addWidget(new Hairline(m_theme));
    column->addLayout(footer);
    // Must run last: it writes through m_toggles, m_reset and m_count, which are filled in above,
    // and gives them their first state.
    setVisibleSet(m_visible);
}

// Adds the three groups from top to bottom and records the switch rows in m_toggles. The returned
// widget has no parent; the scroll area takes ownership in setWidget().
QWidget *ColumnPickerPanel::buildBody()
{
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(space::k12, 0, space::k12, space::k4);
    column->setSpacing(0);
    column->addWidget(caption(QStringLiteral("Always visible"), m_theme));
    for (const TaskColumn &mandatory : taskColumns::main())
        if (mandatory.mandatory)
            column->addWidget(new StaticColumnRow(StaticColumnRow::Kind::locked, mandatory, QString(), true, m_theme));
    // The billing column is added by hand after the loop, since it needs its own note and has to
    // come last in the locked group.
    column->addWidget(new StaticColumnRow(StaticColumnRow::Kind::locked, taskColumns::billing(), QStringLiteral("Always last"), true, m_theme));
    column->addWidget(new Hairline(m_theme));
    column->addWidget(caption(QStringLiteral("Auto-managed"), m_theme));
    // The result of find() is dereferenced without a test, so the project id must be known to
    // taskColumns.
    column->addWidget(new StaticColumnRow(StaticColumnRow::Kind::auto_managed, *taskColumns::find(taskColumns::kProject),
                                          m_singleProject ? QStringLiteral("Hidden – project filter active")
                                                          : QStringLiteral("Visible – all projects shown"),
                                          !m_singleProject, m_theme));
    column->addWidget(new Hairline(m_theme));
    column->addWidget(caption(QStringLiteral("Optional columns"), m_theme));
    for (const QString &id : taskColumns::toggleableIds()) {
        // Relies on find() knowing each toggleable id. The callback is looked up in m_actions at
        // the time of the tap, through the panel that owns the row.
        auto *row = new ToggleColumnRow(*taskColumns::find(id), [this](const QString &toggled) {
            if (m_actions.onToggle)
                m_actions.onToggle(toggled);
        }, m_theme);
        m_toggles.push_back(row);
        column->addWidget(row);
    }
    // Takes up spare height, so a short list stays at the top instead of spreading its rows apart.
    column->addStretch(1);
    return body;
}

// Replaces the whole set and brings the switches, link and count into line with it. It calls none
// of the actions, so an owner may use it to answer onToggle or onReset without starting a loop.
void ColumnPickerPanel::setVisibleSet(const QStringList &visible)
{
    m_visible = visible;
    // The cast is sound because buildBody() is the one place that fills m_toggles, and it adds
    // ToggleColumnRow objects.
    for (QAbstractButton *row : m_toggles)
        static_cast<ToggleColumnRow *>(row)->setOn(m_visible.contains(row->property("columnId").toString()));
    m_reset->setEnabled(!setsEqual(m_visible, taskColumns::defaultOptionalIds()));
    static_cast<PanelText *>(m_count)->setText(optionalCount());
}

QString ColumnPickerPanel::optionalCount() const
{
    const QStringList &optional = taskColumns::toggleableIds();
    // Walks the toggleable ids and not m_visible, so a foreign or repeated id in the set cannot
    // inflate the count. With toggleable a, b, c, d and visible a, c, c, z the result is "2/4
    // optional".
    const auto on = std::count_if(optional.begin(), optional.end(), [this](const QString &id) { return m_visible.contains(id); });
    return QStringLiteral("%1/%2 optional").arg(on).arg(optional.size());
}

QRect ColumnPickerPanel::cardRect() const
{
    return rect().adjusted(kShadowMargin, kShadowMargin, -kShadowMargin, -kShadowMargin);
}

void ColumnPickerPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(cardRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Painted before the card, whose fill then covers the part of the shadow that lies under it.
    // The dark theme uses a stronger shadow, 0.4 against 0.1.
    paintSoftShadow(painter, card, kPanelRadius, {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.1), QPointF(0, 6), 20, -2});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(card, kPanelRadius, kPanelRadius);
}

} // namespace oz
