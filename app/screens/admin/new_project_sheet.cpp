/*
 * Builds the new-project form and passes its entries to the `onCreate` callback. The text stays in
 * the two input widgets until `create` reads it, while the due day lives in `m_dueDate` and is
 * mirrored on the button by `dueDateText`. The button opens a calendar popup whose callbacks lead
 * back into `setDueDate` and `closeCalendar`. The day passed in as today anchors both the default
 * selection and the allowed range.
 */
#include "screens/admin/new_project_sheet.h"

#include "components/form_kit/calendar_popup.h"
#include "screens/admin/admin_dashboard_parts.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace oz {

namespace {

// The filled field look, with the blue border while it holds the focus.
QString newProjectFieldStyle(const QString &type, const ScreenTheme &theme)
{
    // The widget type fills both selectors, so one template serves the line edit and the text box.
    return QStringLiteral("%1 { background: %2; color: %3; border: 1px solid %4; border-radius: 10px; padding: 8px; }"
                          " %1:focus { border: 2px solid %5; }")
        .arg(type, theme(0xFFF8FAFC).name(), theme(0xFF0F172A).name(), theme(0xFFE2E8F0).name(), theme(0xFF2563EB).name());
}

QLabel *newProjectFieldLabel(const QString &text, bool required, const ScreenTheme &theme)
{
    QLabel *label = adminLabel(text, 13, 600, theme(0xFF0F172A));
    if (required) {
        // The coloured star needs rich text, so the caption is escaped first; otherwise a "<" or
        // "&" in it would be read as markup.
        label->setTextFormat(Qt::RichText);
        label->setText(text.toHtmlEscaped() + QStringLiteral(" <span style=\"color:%1\">*</span>").arg(theme(0xFFEF4444).name()));
    }
    return label;
}

} // namespace

NewProjectSheet::NewProjectSheet(QDate today, std::function<void(const AddProjectArgs &)> onCreate, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_today(today)
    , m_onCreate(std::move(onCreate))
    , m_theme(std::move(theme))
    , m_name(new QLineEdit)
    , m_description(new QPlainTextEdit)
    , m_dueRow(new QPushButton)
{
    setObjectName(QStringLiteral("newProjectSheet"));
    // Without this attribute a QWidget subclass does not paint its style sheet background.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#newProjectSheet { background: %1; border-top-left-radius: 22px; border-top-right-radius: 22px; }")
                      .arg(m_theme(0xFFFFFFFF).name()));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 12, 24, 24);
    column->setSpacing(8);
    auto *handle = new QFrame;
    handle->setFixedSize(40, 4);
    handle->setStyleSheet(QStringLiteral("background: %1; border-radius: 2px;").arg(m_theme(0xFFCBD5E1).name()));
    column->addWidget(handle, 0, Qt::AlignHCenter);
    auto *title = new QHBoxLayout;
    title->addWidget(adminIconTile(AppIcon::FolderOpen, 0xFF2563EB, 0xFFEFF6FF, 18, m_theme));
    title->addWidget(adminLabel(QStringLiteral("New Project"), 18, 700, m_theme(0xFF0F172A)), 1);
    column->addLayout(title);
    column->addSpacing(8);

    column->addWidget(newProjectFieldLabel(QStringLiteral("Project Name"), true, m_theme));
    m_name->setObjectName(QStringLiteral("newProjectName"));
    m_name->setPlaceholderText(QStringLiteral("e.g. Spring Campaign 2026"));
    m_name->setStyleSheet(newProjectFieldStyle(QStringLiteral("QLineEdit"), m_theme));
    column->addWidget(m_name);
    column->addWidget(newProjectFieldLabel(QStringLiteral("Description"), false, m_theme));
    m_description->setObjectName(QStringLiteral("newProjectDescription"));
    m_description->setPlaceholderText(QStringLiteral("Brief overview of the project"));
    // Tab moves on to the due-day button instead of typing a tab character.
    m_description->setTabChangesFocus(true);
    // Room for three text lines plus 24 pixels: a line spacing of 16 gives a height of 72.
    m_description->setFixedHeight(m_description->fontMetrics().lineSpacing() * 3 + 24);
    m_description->setStyleSheet(newProjectFieldStyle(QStringLiteral("QPlainTextEdit"), m_theme));
    column->addWidget(m_description);

    m_dueRow->setObjectName(QStringLiteral("newProjectDueDate"));
    m_dueRow->setCursor(Qt::PointingHandCursor);
    // The text starts in the muted colour of a placeholder. `setDueDate` finds that colour by its
    // name in this string, so both places must use the same value.
    m_dueRow->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 10px; border: 1px solid %1; border-radius: 10px; background: %2; color: %3; }")
                                .arg(m_theme(0xFFE2E8F0).name(), m_theme(0xFFF8FAFC).name(), m_theme(0xFF94A3B8).name()));
    m_dueRow->setIcon(appIcon(AppIcon::Calendar, m_theme(0xFF64748B), 16));
    m_dueRow->setText(dueDateText());
    connect(m_dueRow, &QPushButton::clicked, this, &NewProjectSheet::openCalendar);
    column->addWidget(m_dueRow);
    column->addSpacing(8);

    auto *createButton = new QPushButton(QStringLiteral("Create Project"));
    createButton->setIcon(appIcon(AppIcon::Plus, QColor(Qt::white), 16));
    createButton->setObjectName(QStringLiteral("newProjectCreate"));
    createButton->setCursor(Qt::PointingHandCursor);
    createButton->setStyleSheet(QStringLiteral("QPushButton { color: white; background: %1; border: none; border-radius: 12px; padding: 12px; font-weight: 700; }")
                                    .arg(m_theme(0xFF2563EB).name()));
    connect(createButton, &QPushButton::clicked, this, &NewProjectSheet::create);
    column->addWidget(createButton);
}

NewProjectSheet::~NewProjectSheet()
{
    // The popup's callbacks hold a plain `this`, so the calendar is closed before the sheet goes
    // away.
    closeCalendar();
}

QString NewProjectSheet::dueDateText() const
{
    return m_dueDate ? QLocale().toString(*m_dueDate, QStringLiteral("MMM dd, yyyy")) : QStringLiteral("Set due date (optional)");
}

void NewProjectSheet::openCalendar()
{
    // One calendar at a time. The QPointer turns null when the popup is destroyed, so a later
    // click can open a new one.
    if (m_calendar)
        return;
    // Starts on the day already picked, or else a week ahead. With today at 1 March 2026, 8 March
    // is selected and the last day on offer is 29 February 2028, 730 days on.
    m_calendar = showCalendarPopup(m_dueRow,
                                   {.openUpward = true,
                                    .selected = m_dueDate.value_or(m_today.addDays(kDefaultDueInDays)),
                                    .firstDay = m_today,
                                    .lastDay = m_today.addDays(kLatestDueInDays),
                                    .onPicked = [this](QDate day) { setDueDate(day); },
                                    .onClose = [this] { closeCalendar(); }},
                                   m_theme);
}

void NewProjectSheet::create()
{
    // Trimming serves this test only: a name of spaces stops here, but any other name goes on
    // exactly as typed, outer spaces included.
    if (m_name->text().trimmed().isEmpty())
        return;
    // `m_onCreate` must hold a callable, as an empty std::function throws. An unset `m_dueDate`
    // tells it that no day was chosen. The sheet neither clears nor closes itself afterwards.
    m_onCreate({m_name->text(), m_description->toPlainText(), m_dueDate});
}

void NewProjectSheet::setDueDate(QDate day)
{
    m_dueDate = day;
    m_dueRow->setText(dueDateText());
    // Turns the placeholder colour into the normal text colour on the first pick; a later pick
    // finds the muted colour already replaced.
    m_dueRow->setStyleSheet(m_dueRow->styleSheet().replace(m_theme(0xFF94A3B8).name(), m_theme(0xFF0F172A).name()));
    closeCalendar();
}

void NewProjectSheet::closeCalendar()
{
    // Reached from a pick, from the popup's `onClose` and from the destructor, so it has to accept
    // that no calendar is open.
    if (m_calendar)
        closeCalendarPopup(m_calendar);
    m_calendar = nullptr;
}

} // namespace oz
