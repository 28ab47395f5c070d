/*
 * Shows a greeting on the overview and a breadcrumb on the other views, followed by the two action
 * buttons and the user's chip. render() sets the texts, decides which side is visible and creates
 * the chip when a user first appears. Whether the date chip fits depends on both the contents and
 * the width, so render() and resizeEvent() each finish with fitGreeting(). The constructor also
 * goes through render(), so a new bar is complete before its owner supplies a user.
 */
#include "screens/shell/admin_top_bar.h"

#include "components/app_icon.h"
#include "components/elided_label.h"
#include "components/greeting_text.h"
#include "components/icon_view.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "extensions/string_extension.h"

#include <toolkit/async/clock.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <array>

namespace oz {
namespace {

RoleButton *actionButton(const QString &objectName, const QString &text, AppIcon icon, ButtonRole role, const ScreenTheme &theme)
{
    auto *button = new RoleButton(objectName, text, role, theme);
    button->setButtonSize(ButtonSize::small);
    // The bar's actions stand a little taller than a form's, the main one in a bolder type.
    button->setFixedHeight(36);
    button->setLabelFont(role == ButtonRole::primary ? AppFonts::ui(13, 700) : AppFonts::ui(12.5, 600));
    button->setKitIcon(icon);
    // The actions keep their whole labels at every width: the greeting gives way first.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

// The user's name, which gives way last: cut at its end only when the date chip is already gone.
QLabel *greetingNameLabel(const ScreenTheme &theme)
{
    auto *label = new ElidedLabel(QString());
    label->setObjectName(QStringLiteral("greetingName"));
    label->setFont(AppFonts::ui(16, 700));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    keepStyleSheet(label, [theme] { return plainTextStyle(theme(colours::kInk)); });
    return label;
}

} // namespace

std::pair<QString, QString> sectionMeta(AdminView view)
{
    switch (view) {
    case AdminView::overview:
        // The overview shows the greeting instead, and render() takes the empty section as the
        // sign to hide that label and the separator.
        return {};
    case AdminView::inbox:
        return {QStringLiteral("Workspace"), QStringLiteral("Inbox")};
    case AdminView::list:
        return {QStringLiteral("Workspace"), QStringLiteral("Tasks")};
    case AdminView::printers:
        return {QStringLiteral("Operations"), QStringLiteral("Printers")};
    case AdminView::inventory:
        return {QStringLiteral("Operations"), QStringLiteral("Materials")};
    case AdminView::reports:
        return {QStringLiteral("Operations"), QStringLiteral("Reports")};
    case AdminView::planning:
        return {QStringLiteral("Workspace"), QStringLiteral("Planning Chart")};
    default:
        // A view without a case of its own is placed under Management, titled with its capitalized
        // name.
        return {QStringLiteral("Management"), capitalize(adminViewName(view))};
    }
}

// The labels are built from m_theme inside the initialiser list. Members are initialised in the
// order the class declares them, so m_theme has to be declared before them whatever the order
// here.
AdminTopBar::AdminTopBar(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_actions(std::move(actions))
    , m_theme(std::move(theme))
    , m_greeting(new QWidget)
    , m_word(plainLabel(QStringLiteral("greetingWord"), QString(), AppFonts::ui(16, 500), m_theme, colours::kInkMuted))
    , m_name(greetingNameLabel(m_theme))
    , m_date(plainLabel(QStringLiteral("dateChip"), QString(), type::label(), m_theme, colours::kInkMuted))
    , m_breadcrumb(new QWidget)
    , m_section(plainLabel(QStringLiteral("breadcrumbSection"), QString(), AppFonts::ui(14, 500), m_theme, colours::kInkMuted))
    , m_separator(plainLabel(QStringLiteral("breadcrumbSeparator"), QStringLiteral("/"), type::body(), m_theme, colours::kInkFaint))
    , m_title(plainLabel(QStringLiteral("breadcrumbTitle"), QString(), AppFonts::ui(14, 700), m_theme, colours::kInk))
{
    setObjectName(QStringLiteral("adminTopBar"));
    setFixedHeight(kHeight);
    // The left padding of 28 makes room for the calendar: it starts at 10 and is 14 wide, which
    // leaves 4 before the date.
    keepStyleSheet(m_date, [theme = m_theme] {
        return QStringLiteral("color: %1; background: %2; border-radius: 8px; padding: 4px 10px 4px 28px;")
                   .arg(cssColour(theme(colours::kInkMuted)), cssColour(theme(colours::kSurfaceMuted)));
    });

    auto *greeting = new QHBoxLayout(m_greeting);
    greeting->setContentsMargins(0, 0, 0, 0);
    greeting->setSpacing(0);
    m_word->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    greeting->addWidget(m_word);
    greeting->addWidget(m_name);
    // fitGreeting() adds this same 12 to the width it needs, so the two numbers must change
    // together.
    greeting->addSpacing(12);
    m_date->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_date->setFixedHeight(26);
    // The calendar sits in the chip's left padding, before the date, centred on its height.
    auto *calendar = new IconView(AppIcon::Calendar, 14, colours::kInkMuted, m_theme, m_date);
    calendar->setObjectName(QStringLiteral("dateChipCalendar"));
    // The chip's height has to be fixed before this line reads it. With a chip of 26 and an icon
    // of 14 the top offset is 6.
    calendar->move(10, (m_date->height() - calendar->height()) / 2);
    greeting->addWidget(m_date, 0, Qt::AlignVCenter);
    greeting->addStretch();
    auto *crumbs = new QHBoxLayout(m_breadcrumb);
    crumbs->setContentsMargins(0, 0, 0, 0);
    crumbs->setSpacing(8);
    crumbs->addWidget(m_section);
    crumbs->addWidget(m_separator);
    crumbs->addWidget(m_title);

    RoleButton *newProject = actionButton(QStringLiteral("newProjectButton"), QStringLiteral("New Project"), AppIcon::FolderOpen,
                                          ButtonRole::outlined, m_theme);
    RoleButton *newTaskButton =
        actionButton(QStringLiteral("newTaskButton"), QStringLiteral("New Task"), AppIcon::Plus, ButtonRole::primary, m_theme);
    connect(newProject, &QAbstractButton::clicked, this, [this] {
        if (m_actions.newProject)
            m_actions.newProject();
    });
    connect(newTaskButton, &QAbstractButton::clicked, this, [this] { m_actions.newTask(); });

    auto *row = new QHBoxLayout(this);
    // The bottom margin of 1 keeps the children off the border line that paintEvent() draws there.
    row->setContentsMargins(24, 0, 24, 1);
    row->setSpacing(10);
    // The left side takes what the actions and the user chip leave, and may have none.
    m_greeting->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(m_greeting, 1);
    row->addWidget(m_breadcrumb);
    row->addStretch();
    row->addWidget(newProject);
    row->addWidget(newTaskButton);
    // Fills the labels for the initial view; with no user yet, no chip is created.
    render(m_view, std::nullopt);
    // The call above is set-up and should not count, so the counter starts again from zero.
    m_renders = 0;
}

void AdminTopBar::render(AdminView currentView, const std::optional<User> &user)
{
    // Counts the first render and then each change of view, not each call. After construction,
    // rendering list, list and overview gives 2.
    if (m_renders == 0 || currentView != m_view)
        ++m_renders;
    m_view = currentView;
    const bool overview = currentView == AdminView::overview;
    m_greeting->setVisible(overview);
    m_breadcrumb->setVisible(!overview);
    // The time is read on each render, so the greeting and the date stay as they are until the
    // next one.
    const QDateTime now = tk::Clock::current().now().toLocalTime();
    m_word->setText(greetingWord(now.time()) + QStringLiteral(", "));
    m_name->setText((user ? user->name : QString()) + QStringLiteral("."));
    m_date->setText(greetingDate(now.date()));
    const auto [section, title] = sectionMeta(currentView);
    m_section->setText(section);
    m_section->setVisible(!section.isEmpty());
    m_separator->setVisible(!section.isEmpty());
    m_title->setText(title);
    // The chip needs a user to be built, so it waits for the first one. It is then kept, updated
    // for later users and hidden while there is none.
    if (user && !m_chip) {
        auto *row = static_cast<QHBoxLayout *>(layout());
        // Added once, together with the chip, and counted as the extra 4 in fitGreeting().
        row->addSpacing(4);
        m_chip = new UserMenuChip(*user, m_actions.signOut, m_theme);
        m_chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        row->addWidget(m_chip);
    } else if (user) {
        m_chip->setUser(*user);
    }
    if (m_chip)
        m_chip->setVisible(user.has_value());
    // Comes last because it measures the texts and visibilities set above.
    fitGreeting();
}

void AdminTopBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitGreeting();
}

// The date chip shows while the greeting and it fit whole beside the actions; below that the
// chip goes, and then the name is cut at its end.
void AdminTopBar::fitGreeting()
{
    const QMargins margins = layout()->contentsMargins();
    // Adds up what the greeting cannot have: the margins, then each visible fixed child with one
    // spacing. Only direct children are looked at, since the labels inside the greeting are not
    // items of this row. isHidden() is used because isVisible() is also false for children of a
    // bar that has not been shown yet.
    int taken = margins.left() + margins.right();
    const int spacing = layout()->spacing();
    for (const QWidget *fixed : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (fixed != m_greeting && fixed != m_breadcrumb && !fixed->isHidden())
            taken += fixed->sizeHint().width() + spacing;
    if (m_chip && !m_chip->isHidden())
        taken += 4; // the gap before the chip
    // The name is measured from its text and font, not from its present width, which may already
    // be cut short. The 12 is the gap before the date chip.
    const int whole = m_word->sizeHint().width() + QFontMetrics(m_name->font()).horizontalAdvance(m_name->text()) + 12
                      + m_date->sizeHint().width();
    // With a width of 1000 and 420 taken, 580 is left: a greeting of 560 keeps the chip and one of
    // 600 hides it. The chip's own visibility does not enter either sum, so hiding it cannot make
    // it come back on the next pass.
    m_date->setVisible(whole <= width() - taken);
}

void AdminTopBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    // Drawn after the background, which covers the whole bar and would otherwise paint over this
    // bottom line.
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
