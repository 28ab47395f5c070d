#include "go_menu_bar.h"

#include "components/keep_toned.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QKeySequence>
#include <QMenu>

namespace oz {

GoMenuBar::GoMenuBar(Actions actions, QWidget *parent)
    : QMenuBar(parent), m_actions(std::move(actions)), m_go(addMenu(QStringLiteral("Go")))
{
    setObjectName(QStringLiteral("goMenuBar"));
    m_go->setObjectName(QStringLiteral("goMenu"));
    // The root look paints every group alike; a greyed entry must read as one, in either look,
    // and without the etched edge of the light one.
    keepToned(m_go, [menu = m_go] {
        QPalette palette;
        const QColor faint = ScreenTheme::current()(colours::kInkFaint);
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            palette.setColor(QPalette::Disabled, role, faint);
        palette.setColor(QPalette::Disabled, QPalette::Light, Qt::transparent);
        menu->setPalette(palette);
    });
    // Open, the menu greys what needs a project while none is selected; closed, every key
    // reaches its entry, which checks the selection itself.
    connect(m_go, &QMenu::aboutToShow, this, [this] { enableProjectEntries(selectedProject().has_value()); });
    connect(m_go, &QMenu::aboutToHide, this, [this] { enableProjectEntries(true); });
    rebuild();
}

GoMenuBar::~GoMenuBar()
{
    // A menu still open when the window goes closes as its child goes, after this bar's
    // members: it must not reach them.
    QObject::disconnect(m_go, nullptr, this, nullptr);
}

void GoMenuBar::setRole(std::optional<QString> role)
{
    if (role == m_role)
        return;
    m_role = std::move(role);
    rebuild();
}

void GoMenuBar::setNarrow(bool narrow)
{
    if (narrow == m_narrow)
        return;
    m_narrow = narrow;
    rebuild();
}

void GoMenuBar::rebuild()
{
    m_go->clear();
    m_projectEntries.clear();
    const std::vector<routes::GoEntry> entries = m_role ? routes::goEntries(*m_role, m_narrow) : std::vector<routes::GoEntry>{};
    // A bar with nothing to offer takes no room.
    setVisible(!entries.empty());
    for (const routes::GoEntry &entry : entries) {
        const routes::Reach *row = entry.row;
        QAction *action = m_go->addAction(entry.label, this, [this, row] { choose(*row); });
        action->setObjectName(QStringLiteral("go:") + (row->view.isEmpty() ? row->route : row->view));
        action->setShortcut(QKeySequence(entry.shortcut));
        // The keys work wherever the focus is in the window, menu closed.
        action->setShortcutContext(Qt::WindowShortcut);
        if (row->projectArgument)
            m_projectEntries.append(action);
    }
}

void GoMenuBar::enableProjectEntries(bool enabled)
{
    for (QAction *action : std::as_const(m_projectEntries))
        action->setEnabled(enabled);
}

std::optional<QString> GoMenuBar::selectedProject() const
{
    return m_actions.selectedProject ? m_actions.selectedProject() : std::nullopt;
}

void GoMenuBar::choose(const routes::Reach &row)
{
    if (!row.view.isEmpty()) {
        m_actions.showView(row);
        return;
    }
    if (!row.projectArgument) {
        m_actions.push(row, {});
        return;
    }
    // A key pressed with no project selected opens nothing, as the greyed entry does.
    if (const std::optional<QString> project = selectedProject())
        m_actions.push(row, row.projectArgument(*project));
}

} // namespace oz
