/*
 * Builds a dialog that shows one employee's record under a row of tabs, and puts it on screen
 * through the navigator. The constructor takes its own copy of the record and builds the header,
 * the tabs, all the pages and the footer at once, so a later switch of tab only changes which page
 * is visible. Small helpers turn labels and values into rows, rows into boxed sections and
 * sections into scrolling pages. Tabs and pages are matched by position alone, so both must be
 * added in the same order. Both closing buttons go through close(), which asks the navigator to
 * remove the dialog.
 */
#include "screens/people/employee_details_modal.h"

#include "components/app_icon.h"
#include "components/coming_soon_veil.h"
#include "components/keep_toned.h"
#include "components/role_button.h"
#include "components/slim_scroll_area.h"
#include "core/theme/app_fonts.h"
#include "screens/people/detail_group.h"
#include "screens/people/detail_lines.h"
#include "screens/people/directory_icons.h"
#include "screens/people/employee_details_rules.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace oz::people {
namespace {

constexpr int kEmployeeDetailsInset = 24;
constexpr int kEmployeeDetailsRadius = 16;
constexpr int kEmployeeAvatarSide = 44;
constexpr QRgb kEmployeeActiveGround = 0xFFF0FDF4;
constexpr const char *kEmployeeInfoGlyph = R"(<path d="M12 21a9 9 0 1 0 0-18a9 9 0 1 0 0 18z"/><path d="M12 11v5"/><path d="M12 8h.01"/>)";
const QString kEmployeeDash = QStringLiteral("\u2013");

// The colour is worked out inside the callable, which holds its own copies of the colour and the
// theme, so it does not depend on the caller's arguments staying alive. The label has no parent
// until the caller adds it to a layout.
QLabel *employeeDetailsText(const QString &text, qreal pixelSize, int weight, QRgb colour, const ScreenTheme &theme, const char *name)
{
    auto *label = new QLabel(text);
    label->setObjectName(QString::fromLatin1(name));
    // Names and ids come from the record, so text such as "<b>" must show as typed and not be read
    // as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::ui(pixelSize, weight));
    keepStyleSheet(label, [colour, theme] { return QStringLiteral("QLabel { color: %1; }").arg(T(theme).toned(colour).name()); });
    return label;
}

// The avatar: the letters in white on a disc of the id's colour, used as it is in both looks.
class EmployeeAvatarDisc final : public QWidget
{
public:
    EmployeeAvatarDisc(QString letters, QRgb colour) : m_letters(std::move(letters)), m_colour(colour)
    {
        setObjectName(QStringLiteral("employeeAvatar"));
        setAccessibleName(m_letters);
        setFixedSize(kEmployeeAvatarSide, kEmployeeAvatarSide);
    }
    [[nodiscard]] QRgb colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(m_colour));
        painter.drawEllipse(QRectF(rect()));
        painter.setPen(Qt::white);
        // One or two letters are drawn at size 16, three or more at 13, so that "ABC" takes less
        // of the 44 wide disc than it would at the larger size.
        painter.setFont(AppFonts::ui(m_letters.size() > 2 ? 13 : 16, 700));
        painter.drawText(rect(), Qt::AlignCenter, m_letters);
    }

private:
    QString m_letters;
    QRgb m_colour;
};

// "Active" in green or "Inactive" in red, after a dot, in a rounded pill.
class EmployeeStatusPill final : public QWidget
{
public:
    EmployeeStatusPill(bool active, ScreenTheme theme) : m_active(active), m_theme(std::move(theme))
    {
        setObjectName(QStringLiteral("employeeStatusBadge"));
        setAccessibleName(word());
        // The size is fixed once. That holds because m_active, and with it the word, is not
        // changed after construction.
        setFixedSize(sizeHint());
    }
    [[nodiscard]] QSize sizeHint() const override
    {
        // Across: 8 of margin, a dot of 6, a gap of 5, the word, then 8 of margin. paintEvent()
        // repeats these numbers (the dot starts at 8, the word at 8 + 6 + 5 = 19), so change both
        // together. Rounding up keeps a fractional text width from cutting the last letter.
        return {int(std::ceil(8 + 6 + 5 + QFontMetricsF(font()).horizontalAdvance(word()) + 8)), 20};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_active ? t.toned(kEmployeeActiveGround) : t.red50());
        // A radius of half the height makes the ends full half circles: 10 for a height of 20.
        painter.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        const QColor ink = m_active ? t.green() : t.red();
        painter.setBrush(ink);
        // The dot is 6 high, so starting 3 above the middle centres it: from 7 to 13 in a height
        // of 20.
        painter.drawEllipse(QRectF(8, height() / 2.0 - 3, 6, 6));
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(QRectF(19, 0, width() - 19, height()), Qt::AlignLeft | Qt::AlignVCenter, word());
    }

private:
    [[nodiscard]] QString word() const { return m_active ? QStringLiteral("Active") : QStringLiteral("Inactive"); }
    // Hides QWidget::font(), so that sizeHint() measures the word in the same font that
    // paintEvent() draws it in.
    [[nodiscard]] QFont font() const { return AppFonts::ui(11, 700); }

    bool m_active;
    ScreenTheme m_theme;
};

// One tab of the bar: its label, blue and underlined while selected.
class EmployeeDetailsTab final : public QAbstractButton
{
public:
    EmployeeDetailsTab(const QString &label, ScreenTheme theme) : m_theme(std::move(theme))
    {
        // The label becomes part of the object name, as in "tabOverview", so rewording a tab also
        // renames the object.
        setObjectName(QStringLiteral("tab") + label);
        setText(label);
        setCheckable(true);
        // Checking one tab unchecks the others. Qt applies this among buttons with the same
        // parent, so the tabs must stay siblings.
        setAutoExclusive(true);
        setCursor(Qt::PointingHandCursor);
        setFont(AppFonts::ui(13, 600));
    }
    // The 24 leaves about 12 on each side of the label, and the underline drawn in paintEvent()
    // reaches 4 further out than the text at either end.
    [[nodiscard]] QSize sizeHint() const override { return {int(QFontMetricsF(font()).horizontalAdvance(text())) + 24, 42}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const T t(m_theme);
        QPainter painter(this);
        painter.setFont(font());
        // The checked state is tested first, so the selected tab stays blue under the mouse and
        // only the others darken.
        painter.setPen(isChecked() ? t.blue() : (underMouse() ? t.ink3() : t.slate500()));
        painter.drawText(rect(), Qt::AlignCenter, text());
        if (isChecked())
            painter.fillRect(QRect(8, height() - 2, width() - 16, 2), t.blue());
    }

private:
    ScreenTheme m_theme;
};

QWidget *detailRow(const QString &label, const QString &value, const ScreenTheme &theme)
{
    return detailLine(label, value, T::kInk, theme);
}

// The flag only picks the colour: green for a day worked, grey otherwise. The duration is shown as
// given, so the caller passes a dash for a day without a shift.
QWidget *shiftRow(const QString &day, const QString &duration, bool worked, const ScreenTheme &theme)
{
    return detailLine(day, duration, worked ? T::kGreen : T::kSlate400, theme);
}

// A figure the record does not carry yet, under the veil.
QWidget *veiled(QWidget *content, const ScreenTheme &theme)
{
    return new ComingSoonVeil(content, theme);
}

// The rows in a white bordered box, a line between rows.
QWidget *detailBox(std::vector<QWidget *> rows, const ScreenTheme &theme)
{
    auto *group = new DetailGroup(std::move(rows), theme);
    group->setFill(T::kWhite);
    return group;
}

// The box takes its rows by move, and the title stands above the box, outside its border. Content
// that must not have a box of its own around it goes to titledSection() directly, as the recent
// shifts do.
QWidget *detailSection(const QString &title, std::vector<QWidget *> rows, const ScreenTheme &theme)
{
    return titledSection(title, detailBox(std::move(rows), theme), theme);
}

// Stacks the sections in the order given and returns the scroll area, not the page inside it. The
// layout becomes the sections' owner through the page, and the scroll area owns the page, so the
// caller has only the returned widget to place.
QWidget *employeeTabPage(std::vector<QWidget *> sections, const ScreenTheme &theme)
{
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(kEmployeeDetailsInset, 18, kEmployeeDetailsInset, 18);
    column->setSpacing(18);
    for (QWidget *section : sections)
        column->addWidget(section);
    // Takes up the spare height, so a short page keeps its sections at the top instead of
    // spreading them out.
    column->addStretch(1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the page follow the width of the view. With the horizontal bar switched off, a page
    // wider than the view could not be scrolled sideways.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Names the area itself and the page, which is the child of the viewport, so that the white
    // frame painted by the dialog shows through behind the sections.
    scroll->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    keepSlimScrollBar(scroll, theme);
    scroll->setWidget(page);
    return scroll;
}

QWidget *employeeDetailsLine(const ScreenTheme &theme)
{
    auto *line = new QWidget;
    line->setFixedHeight(1);
    line->setAttribute(Qt::WA_StyledBackground);
    keepStyleSheet(line, [theme] { return QStringLiteral("background: %1;").arg(T(theme).slate200().name()); });
    return line;
}

} // namespace

// The record is moved into m_employee before the body runs, so everything below must read
// m_employee and not the emptied parameter.
EmployeeDetailsModal::EmployeeDetailsModal(EmployeeWithAttendance employee, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_employee(std::move(employee)), m_theme(std::move(theme)), m_pages(new QStackedWidget)
{
    setObjectName(QStringLiteral("employeeDetailsModal"));
    // The dialog paints its own rounded frame, and this leaves the corners outside that frame
    // see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumSize(kMaxWidth, kMaxHeight);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(kEmployeeDetailsInset, 20, kEmployeeDetailsInset - 6, 14);
    header->setSpacing(14);
    header->addWidget(new EmployeeAvatarDisc(employeeLetters(m_employee.name), employeeAvatarColour(m_employee.id)));
    auto *who = new QVBoxLayout;
    who->setSpacing(4);
    who->addWidget(employeeDetailsText(m_employee.name, 17, 800, T::kInk, m_theme, "employeeName"));
    auto *badges = new QHBoxLayout;
    badges->setSpacing(10);
    badges->addWidget(new EmployeeStatusPill(m_employee.isActive, m_theme));
    badges->addWidget(employeeDetailsText(QStringLiteral("ID: ") + m_employee.id, 12, 500, T::kSlate400, m_theme, "employeeId"));
    badges->addStretch(1);
    who->addLayout(badges);
    // The stretch gives the name column all the spare width, which pushes the close button to the
    // right edge.
    header->addLayout(who, 1);
    header->addWidget(iconBtn(QStringLiteral("detailsClose"), directoryIcons::kClose, QStringLiteral("Close"), [this] { close(); },
                              m_theme),
                      0, Qt::AlignTop);
    column->addLayout(header);

    auto *bar = new QHBoxLayout;
    // The bar starts 8 short of the inset because a tab draws its underline 8 in from its own
    // edge: 16 + 8 = 24, in line with the sections below.
    bar->setContentsMargins(kEmployeeDetailsInset - 8, 0, kEmployeeDetailsInset, 0);
    bar->setSpacing(4);
    const QStringList labels{QStringLiteral("Overview"), QStringLiteral("Attendance"), QStringLiteral("Compensation")};
    for (int i = 0; i < labels.size(); ++i) {
        auto *tab = new EmployeeDetailsTab(labels[i], m_theme);
        // The index is captured by value, so each tab keeps its own page number after the loop has
        // moved on.
        connect(tab, &QAbstractButton::clicked, this, [this, i] { showTab(i); });
        // Kept only for showTab() to look up by index. The widget tree owns the tabs, not this
        // vector.
        m_tabs.push_back(tab);
        bar->addWidget(tab);
    }
    bar->addStretch(1);
    column->addLayout(bar);
    column->addWidget(employeeDetailsLine(m_theme));

    // The page order must follow the labels above: Overview is 0, Attendance 1 and Compensation 2.
    // A new tab needs its label and its page at the same position.
    m_pages->addWidget(buildOverviewTab());
    m_pages->addWidget(buildAttendanceTab());
    m_pages->addWidget(buildCompensationTab());
    column->addWidget(m_pages, 1);

    column->addWidget(employeeDetailsLine(m_theme));
    auto *footer = new QHBoxLayout;
    footer->setContentsMargins(kEmployeeDetailsInset, 12, kEmployeeDetailsInset, 16);
    footer->addStretch(1);
    auto *done = new RoleButton(QStringLiteral("detailsDone"), QStringLiteral("Close"), ButtonRole::outlined, m_theme);
    done->setButtonSize(ButtonSize::medium);
    connect(done, &QAbstractButton::clicked, this, [this] { close(); });
    footer->addWidget(done);
    column->addLayout(footer);
    // Must come after the tabs and pages exist, since showTab() indexes into both. It also marks
    // the first tab as checked, which adding the pages does not do.
    showTab(0);
}

// The values are turned into text here, once, while the dialog is being built. A change to the
// record afterwards would not reach these rows.
QWidget *EmployeeDetailsModal::buildOverviewTab()
{
    const EmployeeWithAttendance &e = m_employee;
    return employeeTabPage({detailSection(QStringLiteral("Personal Information"),
                                          {detailRow(QStringLiteral("Email"), e.email, m_theme),
                                           detailRow(QStringLiteral("Department"), e.department, m_theme),
                                           detailRow(QStringLiteral("Role"), e.role, m_theme)},
                                          m_theme),
                            detailSection(QStringLiteral("Employment Terms"),
                                          {detailRow(QStringLiteral("Salary Type"), e.salaryType.toUpper(), m_theme),
                                           detailRow(QStringLiteral("Hourly Rate"), hourlyRateText(e.hourlyRate), m_theme),
                                           detailRow(QStringLiteral("Weekly Threshold"), weeklyThresholdText(e.weeklyHoursThreshold), m_theme),
                                           detailRow(QStringLiteral("Hire Date"), fmtDate(e.createdAt), m_theme)},
                                          m_theme)},
                           m_theme);
}

// Nothing on this page is read from m_employee: the shift rows and the overtime are fixed sample
// text. Any such made-up value has to be wrapped in veiled(), while a plain dash claims nothing
// and may stand bare.
QWidget *EmployeeDetailsModal::buildAttendanceTab()
{
    // The record carries no shift status, overtime or shifts yet: those stand veiled.
    QWidget *recentShifts = detailBox({shiftRow(QStringLiteral("Monday"), QStringLiteral("8h 45m"), true, m_theme),
                                       shiftRow(QStringLiteral("Tuesday"), QStringLiteral("9h 15m"), true, m_theme),
                                       shiftRow(QStringLiteral("Wednesday"), QStringLiteral("8h 30m"), true, m_theme),
                                       shiftRow(QStringLiteral("Thursday"), kEmployeeDash, false, m_theme),
                                       shiftRow(QStringLiteral("Friday"), QStringLiteral("8h 00m"), true, m_theme)},
                                      m_theme);
    // The status and overtime are veiled row by row, so the bare rows beside them stay readable.
    // The recent shifts are veiled as one box, which is why they skip detailSection() and its
    // second box.
    return employeeTabPage(
        {detailSection(QStringLiteral("Current Shift Status"),
                       {veiled(detailRow(QStringLiteral("Status"), QStringLiteral("Checked Out"), m_theme), m_theme)}, m_theme),
         detailSection(QStringLiteral("This Week Performance"),
                       {detailRow(QStringLiteral("Consecutive Days"), kEmployeeDash, m_theme),
                        veiled(detailRow(QStringLiteral("Overtime Hours"), QStringLiteral("+0 hrs"), m_theme), m_theme),
                        detailRow(QStringLiteral("Weekend Days"), kEmployeeDash, m_theme)},
                       m_theme),
         titledSection(QStringLiteral("Recent Shifts"), veiled(recentShifts, m_theme), m_theme)},
        m_theme);
}

// Puts the veiled pay figures above an information note. The amount due is multiplied by 0, so an
// hourly rate of 45 gives "$0.00".
QWidget *EmployeeDetailsModal::buildCompensationTab()
{
    auto *note = new QWidget;
    note->setObjectName(QStringLiteral("compensationNote"));
    note->setAttribute(Qt::WA_StyledBackground);
    // The selector carries the object name, so the border and background apply to the note alone
    // and not to the icon and text labels inside it.
    keepStyleSheet(note, [theme = m_theme] {
        const T t(theme);
        return QStringLiteral("QWidget#compensationNote { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(t.blue50().name(), t.blue100().name());
    });
    auto *noteRow = new QHBoxLayout(note);
    noteRow->setContentsMargins(14, 12, 14, 12);
    noteRow->setSpacing(10);
    auto *icon = new QLabel;
    icon->setPixmap(lineDrawingIcon(kEmployeeInfoGlyph, T(m_theme).blue(), 18).pixmap(18, 18));
    noteRow->addWidget(icon, 0, Qt::AlignTop);
    QLabel *text = employeeDetailsText(QStringLiteral("Compensation calculations are estimates based on standard rate multipliers. "
                                                      "Final approval is required prior to payroll entry."),
                                       12.5, 500, T::kBlue, m_theme, "compensationNoteText");
    // The sentence is longer than a row, so it wraps to the width left beside the icon and the
    // note grows in height.
    text->setWordWrap(true);
    noteRow->addWidget(text, 1);
    // Overtime is not measured yet, so the amount due is nothing of this employee's.
    const QString due = QStringLiteral("$") + QString::number(m_employee.hourlyRate * 0 * 1.5, 'f', 2);
    return employeeTabPage({detailSection(QStringLiteral("Pending Compensation"),
                                          {veiled(detailRow(QStringLiteral("Overtime Hours"), QStringLiteral("+0 hrs"), m_theme), m_theme),
                                           detailRow(QStringLiteral("Weekend Days"), kEmployeeDash, m_theme),
                                           veiled(detailRow(QStringLiteral("Total Estimated Due"), due, m_theme), m_theme)},
                                          m_theme),
                            note},
                           m_theme);
}

// The view passed in must sit inside a navigator, otherwise this throws std::logic_error. The test
// comes before the dialog is created, so a failed call leaves no widget behind.
tk::Future<std::any> EmployeeDetailsModal::open(QWidget *context, EmployeeWithAttendance employee, ScreenTheme theme)
{
    tk::Navigator *navigator = tk::Navigator::of(context);
    if (!navigator)
        throw std::logic_error("the employee details need a view shown in a navigator");
    // Created without a parent and handed straight to the navigator.
    auto *modal = new EmployeeDetailsModal(std::move(employee), std::move(theme));
    return navigator->showDialog(modal, {.name = QStringLiteral("employeeDetailsModal")});
}

// The index must be 0, 1 or 2, because the tab lookup is not range checked. Checking the tab here
// keeps the bar in step when the call comes from code; after a click the tab is checked already.
void EmployeeDetailsModal::showTab(int index)
{
    m_pages->setCurrentIndex(index);
    m_tabs[std::size_t(index)]->setChecked(true);
}

QSize EmployeeDetailsModal::sizeHint() const
{
    // Leaves 48 of the parent's height free: a parent 600 high gives 552, while one 900 high gives
    // 852, which is then cut to 620. Without a parent the full 620 is asked for.
    const int over = parentWidget() ? parentWidget()->height() - 48 : kMaxHeight;
    return {kMaxWidth, std::min(kMaxHeight, over)};
}

// Hides QWidget::close(), which is not virtual, so a call through a QWidget pointer would run Qt's
// version instead. Outside a navigator this does nothing.
void EmployeeDetailsModal::close()
{
    if (tk::Navigator *navigator = tk::Navigator::of(this))
        navigator->popIfTop(this);
}

void EmployeeDetailsModal::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(t.slate200(), 1));
    painter.setBrush(t.white());
    // Moving the edges in by half a pixel centres the 1 wide pen on whole pixels, so the border
    // stays sharp and is not cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kEmployeeDetailsRadius, kEmployeeDetailsRadius);
}

} // namespace oz::people
