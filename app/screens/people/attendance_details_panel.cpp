/*
 * Shows one employee's attendance as a card that is rebuilt whole instead of updated in place.
 * render compares the new record and pending flag with those it holds; on a difference it deletes
 * the card and has buildCard make another. That card stacks the identity with the close button, a
 * scrolling body of sections, and a foot with the check-in or check-out button. Clicks leave
 * through m_actions, and the panel's own state changes only when render is called again. The panel
 * paints the surface, and the card's widgets lie on top of it.
 */
#include "screens/people/attendance_details_panel.h"

#include "components/keep_toned.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "screens/people/attendance_desk_rules.h"
#include "screens/people/attendance_marks.h"
#include "screens/people/check_in_out_button.h"
#include "screens/people/detail_group.h"
#include "screens/people/detail_lines.h"
#include "screens/people/directory_icons.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kAttendanceDetailsInset = 16;

QLabel *attendanceDetailsText(const QString &text, qreal pixelSize, int weight, QRgb colour, const ScreenTheme &theme, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    // Names and alerts are data, so anything in them that looks like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::ui(pixelSize, weight));
    // The lambda holds its own copies of colour and theme, so it does not depend on the caller's
    // reference staying alive.
    keepStyleSheet(label, [colour, theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).toned(colour).name()); });
    return label;
}

// The avatar in the department's colour, the name over the role and department, the status pill.
class AttendanceDetailsIdentity final : public QWidget
{
public:
    AttendanceDetailsIdentity(EmployeeStatusInfo record, ScreenTheme theme) : m_record(std::move(record)), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("attendanceDetailsIdentity"));
        setMinimumHeight(40);
    }
    // Role "Cook" in department "Kitchen" gives "Cook · Kitchen". Without a role only the
    // department is left, and that part is never empty because attendanceDeptName falls back to
    // "Unassigned".
    [[nodiscard]] QString subtitle() const
    {
        QStringList parts;
        if (!m_record.role.isEmpty())
            parts << m_record.role;
        parts << attendanceDeptName(m_record);
        return parts.join(QStringLiteral(" \u00B7 "));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF avatar(0, height() / 2.0 - 18, 36, 36);
        painter.setPen(Qt::NoPen);
        painter.setBrush(attendanceDeptColor(attendanceDeptName(m_record), m_theme));
        painter.drawEllipse(avatar);
        painter.setPen(Qt::white);
        painter.setFont(AppFonts::ui(13, 700));
        painter.drawText(avatar, Qt::AlignCenter, initials(m_record.name));
        // The pill's font is set before its width is asked for, because the measuring function is
        // handed this painter.
        painter.setFont(AppFonts::ui(12, 600));
        const int pillWidth = attendanceStatusPillWidth(painter, m_record.isCheckedIn);
        paintAttendanceStatusPill(painter, width() - pillWidth, height() / 2, m_record.isCheckedIn, m_theme);
        const int textLeft = 48;
        // The text gets what the avatar column and the pill leave over, less a gap of 8: in a
        // widget 378 wide with a pill of 80 that is 242. Longer names and subtitles are cut with
        // an ellipsis.
        const int textWidth = width() - pillWidth - 8 - textLeft;
        const QFont name = AppFonts::ui(14.5, 700);
        painter.setFont(name);
        painter.setPen(t.ink2());
        const QString shownName = m_record.name.isEmpty() ? QStringLiteral("Unnamed") : m_record.name;
        // The name takes heights 2 to 22 and the subtitle 22 to 40, which is why the minimum
        // height is 40.
        painter.drawText(QRect(textLeft, 2, textWidth, 20), Qt::AlignVCenter, QFontMetrics(name).elidedText(shownName, Qt::ElideRight, textWidth));
        const QFont small = AppFonts::ui(12, 500);
        painter.setFont(small);
        painter.setPen(t.slate400());
        painter.drawText(QRect(textLeft, 22, textWidth, 18), Qt::AlignVCenter, QFontMetrics(small).elidedText(subtitle(), Qt::ElideRight, textWidth));
    }

private:
    EmployeeStatusInfo m_record;
    ScreenTheme m_theme;
};

// The red box of the active alerts: the count over the texts.
class AttendanceAlertsBox final : public QWidget
{
public:
    AttendanceAlertsBox(const QStringList &alerts, ScreenTheme theme) : m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("attendanceAlertsBox"));
        auto *column = new QVBoxLayout(this);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(4);
        const qsizetype n = alerts.size();
        // One alert reads "1 active alert", three read "3 active alerts".
        const QString count = QStringLiteral("\u26A0  %1 active alert%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s"));
        column->addWidget(attendanceDetailsText(count, 13, 700, T::kRed, m_theme, "alertsCount"));
        for (const QString &alert : alerts) {
            QLabel *line = attendanceDetailsText(alert, 12.5, 500, T::kInk3, m_theme, "alertText");
            line->setWordWrap(true);
            line->setContentsMargins(20, 0, 0, 0);
            column->addWidget(line);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(faded(t.red(), 0.2), 1));
        painter.setBrush(faded(t.red50(), 0.5));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }

private:
    ScreenTheme m_theme;
};

// highlighted comes last and defaults to false, so a line that is never marked can leave it out of
// its braces.
struct AttendanceDetailPair {
    QString label;
    QString value;
    bool highlighted = false;
};

// Makes one line per pair, in the given order, with the value in red when the pair is highlighted,
// and hands the lines to a DetailGroup under the title.
QWidget *attendanceDetailGroup(const QString &title, const std::vector<AttendanceDetailPair> &pairs, const ScreenTheme &theme)
{
    std::vector<QWidget *> rows;
    for (const AttendanceDetailPair &pair : pairs)
        rows.push_back(detailLine(pair.label, pair.value, pair.highlighted ? T::kRed : T::kInk3, theme));
    return titledSection(title, new DetailGroup(std::move(rows), theme), theme);
}

// One decimal is kept even for whole numbers: 38 reads "38.0h".
QString attendanceDetailsHours(double hours)
{
    return QStringLiteral("%1h").arg(hours, 0, 'f', 1);
}

QString attendanceDetailsOrDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("\u2013") : text;
}

QWidget *attendanceDetailsRule(const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    // Has the background drawn from the style sheet, which is where the line's colour comes from.
    line->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(line, [theme] { return QStringLiteral("background: %1;").arg(T(theme).slate100().name()); });
    return line;
}

} // namespace

AttendanceDetailsPanel::AttendanceDetailsPanel(QString employeeId, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_employeeId(std::move(employeeId)), m_actions(std::move(actions)), m_theme(std::move(theme)), m_column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("attendanceDetailsPanel"));
    // Leaves the area outside the painted card unfilled, so what lies behind the panel shows
    // around the rounded corners.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedWidth(kWidth);
    setMaximumHeight(kMaxHeight);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
}

void AttendanceDetailsPanel::render(std::optional<EmployeeStatusInfo> record, bool pending)
{
    // A rebuild makes a new scroll area that starts at the top, so an unchanged record must not
    // cause one, or the reader would lose their place. The last test ties the card to the record:
    // there is a card exactly when there is a record.
    if (record == m_record && pending == m_pending && (m_card != nullptr) == record.has_value())
        return;
    m_record = std::move(record);
    m_pending = pending;
    // Deleting the card deletes its child widgets too, the button among them, so both pointers are
    // cleared together. Deleting a null card on the first call does nothing.
    delete m_card;
    m_card = nullptr;
    m_button = nullptr;
    if (m_record) {
        // buildCard reads m_pending for the button, so both members must be set before this call.
        m_card = buildCard(*m_record);
        m_column->addWidget(m_card);
    }
    // The surface is painted by the panel, not by the card, so it needs its own repaint, above all
    // when the card has gone.
    update();
}

// Returns the card without a parent, and render adds it to the column. It also sets m_button, so
// its result must become the current card.
QWidget *AttendanceDetailsPanel::buildCard(const EmployeeStatusInfo &r)
{
    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("attendanceDetailsCard"));
    auto *column = new QVBoxLayout(card);
    // One point is left free on each side so that the children do not cover the border drawn in
    // paintEvent.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    auto *head = new QHBoxLayout;
    head->setContentsMargins(kAttendanceDetailsInset, 14, 12, 14);
    head->setSpacing(8);
    // The stretch gives the identity all spare width and so pushes the close button to the right
    // edge.
    head->addWidget(new AttendanceDetailsIdentity(r, m_theme), 1);
    auto *close = iconBtn(QStringLiteral("attendanceDetailsClose"), directoryIcons::kClose, QStringLiteral("Close"),
                          [this] {
                              // Calling an empty std::function throws, so an action that was not
                              // supplied is skipped.
                              if (m_actions.close)
                                  m_actions.close();
                          },
                          m_theme);
    close->setFixedSize(24, 24);
    head->addWidget(close);
    column->addLayout(head);
    column->addWidget(attendanceDetailsRule(m_theme));

    auto *body = new QWidget;
    auto *sections = new QVBoxLayout(body);
    sections->setContentsMargins(kAttendanceDetailsInset, kAttendanceDetailsInset, kAttendanceDetailsInset, kAttendanceDetailsInset);
    sections->setSpacing(16);
    if (!r.alerts.isEmpty())
        sections->addWidget(new AttendanceAlertsBox(r.alerts, m_theme));
    // The fourth value of a pair turns it red, here for a break violation. With no break taken or
    // required this line reads "0 / 0m", unlike attendanceBreakText, which gives a dash.
    sections->addWidget(attendanceDetailGroup(
        QStringLiteral("Today"),
        {{QStringLiteral("Checked in"), attendanceTime(r.lastCheckInTime)},
         {QStringLiteral("Checked out"), attendanceTime(r.lastCheckOutTime)},
         {QStringLiteral("Worked"), attendanceDuration(r.totalWorkedToday)},
         {QStringLiteral("Break"), QStringLiteral("%1 / %2m").arg(r.breakMinutesTaken).arg(r.breakMinutesRequired), r.breakViolation},
         {QStringLiteral("Check-ins"), QString::number(r.shiftCount)}},
        m_theme));
    // Only the weekends line can turn red here, and it does so exactly when it says "Yes".
    sections->addWidget(attendanceDetailGroup(
        QStringLiteral("This week"),
        {{QStringLiteral("Hours"), attendanceDetailsHours(r.weeklyHoursWorked)},
         {QStringLiteral("Overtime"), attendanceDetailsHours(r.weeklyOvertimeHours)},
         {QStringLiteral("Weekend days"), QString::number(r.weekendDaysWorked)},
         {QStringLiteral("Holidays worked"), QString::number(r.holidaysWorked)},
         {QStringLiteral("Consecutive weekends"), r.isConsecutiveWeekends ? QStringLiteral("Yes") : QStringLiteral("No"), r.isConsecutiveWeekends}},
        m_theme));
    sections->addWidget(attendanceDetailGroup(QStringLiteral("Contact"),
                                              {{QStringLiteral("Email"), attendanceDetailsOrDash(r.email)},
                                               {QStringLiteral("Phone"), attendanceDetailsOrDash(r.phone)},
                                               {QStringLiteral("Employee ID"), r.id}},
                                              m_theme));
    // Takes up the height left over when the sections are shorter than the viewport, so they stay
    // at the top and are not spread out.
    sections->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area and its contents must be transparent, or they would cover the surface the
    // panel paints beneath them.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    keepSlimScrollBar(scroll, m_theme);
    scroll->setWidget(body);
    // Only the body stretches, so it alone gives way when the panel is short, while head and foot
    // stay in view.
    column->addWidget(scroll, 1);

    column->addWidget(attendanceDetailsRule(m_theme));
    auto *foot = new QHBoxLayout;
    foot->setContentsMargins(kAttendanceDetailsInset, 12, kAttendanceDetailsInset, 12);
    // Needs both the checked-in state and a known duration: 65 minutes give "On shift for 1h 05m".
    // Otherwise the label is empty but still stretches, which keeps the button at the right.
    const QString onShift = r.isCheckedIn && r.currentDuration ? QStringLiteral("On shift for ") + attendanceDuration(*r.currentDuration) : QString();
    foot->addWidget(attendanceDetailsText(onShift, 12.5, 500, T::kSlate400, m_theme, "onShift"), 1);
    m_button = new CheckInOutButton(m_theme);
    m_button->render(r.isCheckedIn, m_pending);
    // Reads the members at the click instead of capturing r, a reference that must not be kept
    // beyond this call. A click while a change is pending is ignored.
    connect(m_button, &QAbstractButton::clicked, this, [this] {
        if (m_record && !m_pending && m_actions.checkInOut)
            m_actions.checkInOut(*m_record);
    });
    foot->addWidget(m_button);
    column->addLayout(foot);
    return card;
}

QSize AttendanceDetailsPanel::sizeHint() const
{
    // Leaves 48 points of the parent's height free: a parent 600 high gives 552, one 900 high
    // gives the full 640. Without a parent the maximum is used.
    const int over = parentWidget() ? parentWidget()->height() - 48 : kMaxHeight;
    return {kWidth, std::min(kMaxHeight, over)};
}

void AttendanceDetailsPanel::paintEvent(QPaintEvent *)
{
    // Without a card nothing is painted, so the panel leaves no empty frame behind.
    if (!m_card)
        return;
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Follows the card's geometry, so the surface fits the card even where the layout makes it
    // smaller than the panel. The half point keeps the border's stroke inside.
    const QRectF card = QRectF(m_card->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 10));
    // The faint shadow, one point lower, has to come before the card, whose white fill then covers
    // all but its edge.
    painter.drawRoundedRect(card.translated(0, 1), 12, 12);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.white());
    painter.drawRoundedRect(card, 12, 12);
}

} // namespace oz::people
