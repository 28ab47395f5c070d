/*
 * Draws a one-line date box with two faces: a display painted by the field itself and a row with a
 * line edit for typing. m_typing picks the face, and refreshParts() brings the child widgets in
 * line with it, with the day and with the calendar. Picks, typed dates and clears go out through
 * the caller's callbacks and leave the stored day alone; a new day shows only once setValue()
 * brings it. Mouse releases on the display and events of the input arrive through eventFilter(),
 * the field's own keys through keyPressEvent().
 */
#include "components/form_kit/date_field.h"

#include "components/form_kit/calendar_dates.h"
#include "components/form_kit/field_divider.h"
#include "components/form_kit/form_icon.h"
#include "components/form_kit/icon_button.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/layout/layout.h>

#include <QEnterEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace oz {
namespace {

const QString kDefaultPlaceholder = QStringLiteral("Tap to pick a date…");
constexpr int kIconSide = 16;
constexpr int kSideMargin = 12;

QString typedTextOf(const std::optional<QDate> &value)
{
    return value ? shortDateText(*value) : QString();
}

// The action's icon and its colour, a token.
void showFieldAction(RoleButton *button, FormIcon icon, QRgb colour)
{
    button->setKitIcon(icon);
    button->setAccent(colour);
}

RoleButton *fieldButton(const QString &name, FormIcon icon, QRgb colour, const ScreenTheme &theme, QWidget *parent)
{
    RoleButton *button = iconSquareButton<IconSquare{.side = 26, .radius = 6, .iconSide = 15, .ink = colours::kInkFaint,
                                                     .litFill = colours::kSurfaceMuted}>(name, icon, theme, parent);
    button->setAccent(colour);
    return button;
}

} // namespace

// The calendar's callback calls refreshParts(), which uses widgets created further down this list,
// so it may run only once they exist. m_theme has to be initialised before m_calendar, the divider
// and the action button, which are built from it.
DateField::DateField(DateFieldParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_hover(this)
    , m_calendar(this, m_theme, [this] { refreshParts(); })
    , m_border(this, std::chrono::milliseconds(150))
    , m_fill(this, std::chrono::milliseconds(150))
    , m_display(new QWidget(this))
    , m_typingRow(new QWidget(this))
    , m_typed(new QLineEdit(m_typingRow))
    , m_actionDivider(fieldDivider(m_theme))
    , m_action(fieldButton(QStringLiteral("fieldAction"), FormIcon::Calendar, colours::kInkFaint, m_theme, this))
{
    setObjectName(QStringLiteral("dateField"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_Hover);
    m_display->setObjectName(QStringLiteral("dateDisplay"));
    m_display->setCursor(Qt::PointingHandCursor);
    m_display->installEventFilter(this);
    m_display->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    // The typed-entry row: its own icon, the input, the format chip and two buttons.
    auto *pen = new QLabel(m_typingRow);
    pen->setObjectName(QStringLiteral("typingIcon"));
    auto *chip = new QLabel(QStringLiteral("Mon DD, YYYY"), m_typingRow);
    chip->setObjectName(QStringLiteral("formatChip"));
    chip->setFont(AppFonts::ui(10, 600));
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *calendarButton = fieldButton(QStringLiteral("typingCalendar"), FormIcon::Calendar, colours::kInkMuted, m_theme, m_typingRow);
    auto *commit = fieldButton(QStringLiteral("commitTyped"), FormIcon::Check, colours::kSuccess, m_theme, m_typingRow);
    m_typed->setObjectName(QStringLiteral("typedDate"));
    m_typed->setPlaceholderText(QStringLiteral("e.g. Jan 15, 2025"));
    m_typed->setFrame(false);
    m_typed->setFont(type::field());
    m_typed->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_typed->installEventFilter(this);
    // A click on the row's buttons keeps the focus in the input instead of handing it to the
    // field, which would end typed entry.
    m_typingRow->setFocusPolicy(Qt::ClickFocus);
    m_typingRow->setFocusProxy(m_typed);
    m_typed->setText(typedTextOf(m_params.value));
    // Colours are looked up inside the callback, not captured, so each run uses what m_theme gives
    // at that moment.
    keepToned(m_typingRow, [this, pen, chip] {
        pen->setPixmap(formIcon(FormIcon::CalendarEdit, m_theme(colours::kPrimary), kIconSide).pixmap(kIconSide));
        chip->setStyleSheet(QStringLiteral("QLabel { color: %1; background: %2; border-radius: 4px; padding: 2px 5px; }")
                                .arg(cssColour(m_theme(colours::kInkMuted)), cssColour(m_theme(colours::kSurfaceMuted))));
        m_typed->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                                   .arg(cssColour(m_theme(colours::kInk))));
        QPalette hints = m_typed->palette();
        hints.setColor(QPalette::PlaceholderText, m_theme(colours::kInkFaint));
        m_typed->setPalette(hints);
    });

    using namespace tk::layout;
    Row{noMargin, Spacing{8}, pen, m_typed, chip, fieldDivider(m_theme), calendarButton, commit}.attachTo(m_typingRow);
    Row{Spacing{6}, m_display, m_typingRow, m_actionDivider, m_action}.attachTo(this);
    // layout() exists only once attachTo() has run. The right margin of 7 equals the space left
    // above and below a 26-pixel button in the 40-pixel field: (40 - 26) / 2.
    layout()->setContentsMargins(kSideMargin, 0, 7, 0);

    connect(commit, &QAbstractButton::clicked, this, &DateField::commitTyped);
    connect(calendarButton, &QAbstractButton::clicked, this, &DateField::toggleCalendar);
    connect(m_action, &QAbstractButton::clicked, this, [this] {
        // A set day makes this a clear button even while the calendar is open, the same precedence
        // refreshParts() uses for the icon. The day stays on show until the caller answers onClear
        // with setValue().
        if (m_params.value) {
            closeCalendar();
            if (m_params.onClear)
                m_params.onClear();
        } else {
            toggleCalendar();
        }
    });
    refreshParts();
}

void DateField::setValue(std::optional<QDate> value)
{
    // An equal value returns early, so a caller that repeats its day after an unrelated change
    // doesn't overwrite a half-typed entry.
    if (value == m_params.value)
        return;
    m_params.value = value;
    m_typed->setText(typedTextOf(value));
    refreshParts();
}

QString DateField::displayText() const
{
    if (m_params.value)
        return shortDateText(*m_params.value);
    return m_params.placeholder.isEmpty() ? kDefaultPlaceholder : m_params.placeholder;
}

void DateField::toggleCalendar()
{
    if (m_calendar.isOpen()) {
        closeCalendar();
        return;
    }
    // Opening the calendar drops a typed entry unreported.
    if (m_typing) {
        m_typed->setText(typedTextOf(m_params.value));
        leaveTypedEntry();
    }
    m_calendar.open(m_params.value, [this](QDate day) {
        if (m_params.onChanged)
            m_params.onChanged(day);
    });
}

void DateField::closeCalendar()
{
    m_calendar.close();
}

void DateField::startTypedEntry()
{
    if (m_typing)
        return;
    closeCalendar();
    // The row must be visible before the input can take the focus, so the flag and refreshParts()
    // come first. Selecting everything lets the first typed character replace the old text.
    m_typing = true;
    refreshParts();
    m_typed->setFocus(Qt::OtherFocusReason);
    m_typed->selectAll();
}

void DateField::onDisplayTapped()
{
    // A press outside the popup has already closed it; either way the tap leaves it open.
    closeCalendar();
    toggleCalendar();
}

void DateField::commitTyped()
{
    if (!m_typing)
        return;
    const QString text = m_typed->text().trimmed();
    // Typed entry ends before a callback runs, so a handler that calls setValue() meets a field
    // already back on its display. The focus-out this can cause finds m_typing false and doesn't
    // commit a second time.
    leaveTypedEntry();
    // Blank input, spaces included, is reported as no day through onChanged, not through onClear.
    if (text.isEmpty()) {
        if (m_params.onChanged)
            m_params.onChanged(std::nullopt);
        return;
    }
    if (const std::optional<QDate> day = parseTypedDate(text)) {
        if (m_params.onChanged)
            m_params.onChanged(*day);
    } else {
        // Text that doesn't parse is dropped without a report, and the input goes back to the
        // caller's day, or to empty when there is none.
        m_typed->setText(typedTextOf(m_params.value));
    }
}

void DateField::leaveTypedEntry()
{
    // Decides who gets the focus. When Enter or Escape ends the entry the input still has it, and
    // the field takes it before refreshParts() hides the row; otherwise Qt would pass it to
    // another widget. When the focus has already gone elsewhere, it is left there.
    const bool hadFocus = m_typed->hasFocus();
    m_typing = false;
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    refreshParts();
}

void DateField::refreshParts()
{
    m_display->setVisible(!m_typing);
    m_typingRow->setVisible(m_typing);
    m_action->setVisible(!m_typing);
    m_actionDivider->setVisible(!m_typing);
    if (m_params.value)
        showFieldAction(m_action, FormIcon::Close, colours::kInkFaint);
    else if (m_calendar.isOpen())
        showFieldAction(m_action, FormIcon::ChevronUp, colours::kPrimary);
    else
        showFieldAction(m_action, FormIcon::Calendar, colours::kInkFaint);
    m_action->setObjectName(m_params.value ? QStringLiteral("clearDate") : QStringLiteral("fieldAction"));
    update();
}

QSize DateField::sizeHint() const
{
    return {240, kHeight};
}

void DateField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool hasDay = m_params.value.has_value();
    // Being active outranks having a day, so a field with a day and its calendar open gets the
    // 0.55 border, not the 0.45 one. The colours ease through follow(), but the width jumps
    // straight between 1 and 1.5.
    const QColor border = active() ? faded(m_theme(colours::kPrimary), 0.55)
                          : hasDay ? faded(m_theme(colours::kPrimary), 0.45)
                                   : m_theme(colours::kBorder);
    const qreal width = hasDay || active() ? 1.5 : 1.0;
    const bool muted = !hasDay && !m_hover.isOn() && !active() && m_params.mutedWhenEmpty;
    const QColor fill = m_theme(muted ? colours::kPage : colours::kSurface);
    painter.setPen(QPen(m_border.follow(border), width));
    painter.setBrush(m_fill.follow(fill));
    // A stroke is centred on its path, so half its width comes off each side to keep it inside the
    // widget: 0.75 for the 1.5 pen. The focus ring does the same with 1.5 for its pen of 3.
    const qreal inset = width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 8, 8);
    if (hasFocus()) {
        painter.setPen(QPen(faded(m_theme(colours::kPrimary), 0.35), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 7, 7);
    }
    if (m_typing)
        return;

    // m_display is an empty child; its geometry marks where the icon and text are painted and
    // which area takes clicks. The text starts 16 + 8 = 24 pixels from its left edge.
    const QRect area = m_display->geometry();
    const QRectF icon(area.left(), area.center().y() - kIconSide / 2.0 + 0.5, kIconSide, kIconSide);
    paintFormIcon(painter, FormIcon::Calendar, icon, m_theme(hasDay ? colours::kPrimary : colours::kInkFaint));
    const QFont font = AppFonts::ui(13, hasDay ? 500 : 400);
    painter.setFont(font);
    painter.setPen(m_theme(hasDay ? colours::kInk : colours::kInkFaint));
    const QRect textArea = area.adjusted(kIconSide + 8, 0, 0, 0);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font).elidedText(displayText(), Qt::ElideRight, textArea.width()));
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    if (m_calendar.handleKey(event->key()))
        return;
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                       || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opens && !m_calendar.isOpen()) {
        toggleCalendar();
        return;
    }
    if (event->key() == Qt::Key_F2) {
        startTypedEntry();
        return;
    }
    // Space is kept out because it is printable and would start an entry when it gets this far,
    // which it can with the calendar open, as the opening branch is then skipped.
    if (!event->text().isEmpty() && event->text().at(0).isPrint() && event->key() != Qt::Key_Space) {
        // The first typed character starts typed entry and replaces the day's text.
        startTypedEntry();
        m_typed->insert(event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

bool DateField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_display && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // The field takes the focus before the calendar opens, since keyPressEvent() is what hands
        // the calendar its keys.
        setFocus(Qt::MouseFocusReason);
        onDisplayTapped();
        return true;
    }
    if (watched == m_typed && event->type() == QEvent::FocusOut && m_typing) {
        // Focus that leaves only with the window comes back with it: typing goes on.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Leaving by Tab or by a click on another control that takes the focus commits just as
        // Enter does. The popup reason covers the input's own context menu. The event isn't
        // consumed, so the line edit still handles its focus loss.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commitTyped();
    }
    if (watched == m_typed && event->type() == QEvent::KeyPress && m_typing) {
        // Enter and Escape end typed entry here, so neither goes on to a dialog around the field.
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            commitTyped();
            return true;
        }
        if (key == Qt::Key_Escape) {
            m_typed->setText(typedTextOf(m_params.value));
            leaveTypedEntry();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
