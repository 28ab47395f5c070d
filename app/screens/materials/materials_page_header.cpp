/*
 * Lays out the title row once and leaves what changes afterwards, the count, the margins and the
 * form of the buttons, to render(). The buttons' tooltips keep their labels, so render() can blank
 * the visible text and bring it back from there. The constructor ends by calling render() itself,
 * so the row is complete before its owner first reports a total.
 */
#include "screens/materials/materials_page_header.h"

#include "components/plain_label.h"
#include "components/role_button.h"
#include "components/tinted_tile.h"
#include "core/theme/theme_tokens.h"
#include "screens/materials/count_pill.h"
#include "screens/materials/material_icons.h"

#include <QHBoxLayout>
#include <QLabel>

namespace oz {

MaterialsPageHeader::MaterialsPageHeader(Actions actions, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_count(oz::countPill(QStringLiteral("countPill"), theme))
    , m_reports(new RoleButton(QStringLiteral("reportsButton"), QStringLiteral("Reports"), ButtonRole::outlined, theme))
    , m_import(new RoleButton(QStringLiteral("importButton"), QStringLiteral("Import CSV"), ButtonRole::outlined, theme))
    , m_add(new RoleButton(QStringLiteral("addButton"), QStringLiteral("Add material"), ButtonRole::primary, theme))
{
    setObjectName(QStringLiteral("materialsHeader"));
    auto *cube = new TintedTile({.fill = colours::kPrimarySoft, .radius = radius::k8, .icon = materialIcons::kCube, .iconColour = colours::kPrimary, .iconSide = 18},
                                theme);
    cube->setFixedSize(32, 32);
    QLabel *title = plainLabel(QStringLiteral("title"), QStringLiteral("Materials"), AppFonts::ui(18, 700), theme, colours::kInk);
    const struct {
        RoleButton *button;
        KitIcon icon;
        std::function<void()> action;
    } buttons[] = {{m_reports, AppIcon::BarChart, actions.reports}, {m_import, AppIcon::Description, actions.importCsv}, {m_add, FormIcon::Plus, actions.add}};
    for (const auto &[button, icon, action] : buttons) {
        button->setButtonSize(ButtonSize::small);
        button->setKitIcon(icon);
        // Copied before render() can blank the label: from here on the tooltip is the text that
        // render() restores.
        button->setToolTip(button->text());
        // An empty std::function throws when called, so a button whose action was not given does
        // nothing.
        connect(button, &QAbstractButton::clicked, this, [action] {
            if (action)
                action();
        });
    }
    auto *row = new QHBoxLayout(this);
    row->setSpacing(space::k8);
    row->addWidget(cube);
    row->addSpacing(space::k2);
    row->addWidget(title);
    row->addWidget(m_count, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(m_reports);
    row->addWidget(m_import);
    row->addWidget(m_add);
    // Has to follow the layout's creation, because render() sets the margins through layout(),
    // which is null until then.
    render(0, false);
}

void MaterialsPageHeader::render(int total, bool compact)
{
    m_count->setText(QString::number(total));
    m_count->setVisible(total >= 1);
    const int side = compact ? space::k16 : space::k24;
    layout()->setContentsMargins(side, space::k16, side, space::k12);
    // Compact, the label moves into the tooltip and the button becomes a square.
    for (RoleButton *button : {m_reports, m_import, m_add}) {
        button->setLabel(compact ? QString() : button->toolTip());
        button->setAccessibleName(button->toolTip());
        if (compact)
            button->setFixedSize(32, 32);
        else {
            // setFixedSize() pinned both the minimum and the maximum to 32, so both are reopened
            // here; otherwise a button would stay square after the header leaves the compact form.
            button->setMinimumSize(0, 0);
            button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }
}

} // namespace oz
