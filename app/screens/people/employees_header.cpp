/*
 * Builds the bar above the employees list: icon, title and count on the left, the export and add
 * buttons on the right. The count and the narrow form are settled in the constructor, which hands
 * each action callback to its own button. The background is painted by hand under these child
 * widgets.
 */
#include "screens/people/employees_header.h"

#include "components/app_icon.h"
#include "components/role_button.h"
#include "core/theme/app_fonts.h"
#include "screens/people/directory_chip.h"
#include "screens/people/people_tokens.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace oz::people {
namespace {

// With iconOnly the button shows no text, so the label lives on as its tooltip and accessible
// name; without them a narrow header would have unnamed buttons. The button arrives without a
// parent and is owned once the layout takes it.
RoleButton *employeesHeaderButton(const QString &name, const QString &label, AppIcon icon, bool primary, bool iconOnly,
                                  std::function<void()> onTap, const ScreenTheme &theme)
{
    auto *button = new RoleButton(name, iconOnly ? QString() : label, primary ? ButtonRole::primary : ButtonRole::outlined, theme);
    button->setButtonSize(ButtonSize::small);
    button->setKitIcon(icon);
    button->setToolTip(label);
    button->setAccessibleName(label);
    // The button is also the connection's context, so the callback goes away with it. An unset
    // callback makes the click do nothing.
    QObject::connect(button, &QAbstractButton::clicked, button, [onTap = std::move(onTap)] {
        if (onTap)
            onTap();
    });
    return button;
}

} // namespace

EmployeesHeader::EmployeesHeader(Params params, Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_params(params), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("employeesHeader"));
    setFixedHeight(kHeight);
    const T t(m_theme);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(10);
    auto *icon = new QLabel;
    icon->setPixmap(appIcon(AppIcon::People, t.blue(), 20).pixmap(20, 20));
    row->addWidget(icon);
    auto *title = new QLabel(QStringLiteral("Employees"));
    title->setObjectName(QStringLiteral("employeesTitle"));
    title->setFont(AppFonts::ui(16, 700));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, t.ink());
    title->setPalette(palette);
    row->addWidget(title);
    // A total of 0 shows no pill, only the title.
    if (params.total > 0)
        row->addWidget(new CountPill(params.total, m_theme));
    row->addStretch(1);
    // The kit has no download glyph; the tray stands in for it.
    row->addWidget(employeesHeaderButton(QStringLiteral("exportEmployees"), QStringLiteral("Export"), AppIcon::Inventory, false,
                                         params.narrow, std::move(actions.exportList), m_theme));
    row->addWidget(employeesHeaderButton(QStringLiteral("addEmployee"), QStringLiteral("Add employee"), AppIcon::Plus, true,
                                         params.narrow, std::move(actions.add), m_theme));
}

// The bottom line sits on the last pixel row, height() - 1, and is drawn after the white fill that
// would otherwise cover it.
void EmployeesHeader::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, height() - 1, width(), 1), t.slate200());
}

} // namespace oz::people
