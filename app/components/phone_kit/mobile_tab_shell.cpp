#include "components/phone_kit/mobile_tab_shell.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace oz {

MobileTabShell::MobileTabShell(std::vector<MobileTab> tabs, int index, std::function<void(int)> onSelect, ScreenTheme theme,
                               QWidget *parent)
    : QWidget(parent), m_tabs(std::move(tabs)), m_index(index), m_onSelect(std::move(onSelect)), m_theme(std::move(theme)),
      m_pages(m_tabs.size(), nullptr)
{
    setObjectName(QStringLiteral("mobileTabShell"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *pages = new QWidget;
    m_stack = new QStackedLayout(pages);
    column->addWidget(pages, 1);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("mobileTabBar"));
    bar->setFixedHeight(kBarHeight);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 1, 0, 0);
    row->setSpacing(0);
    column->addWidget(bar);
    for (std::size_t i = 0; i < m_tabs.size(); ++i) {
        // An empty slot until the tab is first shown.
        auto *slot = new QWidget;
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        m_slots.push_back(slot);
        m_stack->addWidget(slot);
        auto *button = new QToolButton;
        button->setObjectName(QStringLiteral("mobileTab"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setIconSize(QSize(26, 26));
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        connect(button, &QToolButton::clicked, this, [this, i] { choose(static_cast<int>(i)); });
        m_buttons.push_back(button);
        row->addWidget(button);
    }
    keepToned(this, [this] { render(); });
}

void MobileTabShell::setIndex(int index)
{
    if (index == m_index)
        return;
    m_index = index;
    render();
}

QWidget *MobileTabShell::page(int index) const
{
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

bool MobileTabShell::requestBack()
{
    if (m_index == 0)
        return true;
    if (m_onSelect)
        m_onSelect(0);
    return false;
}

void MobileTabShell::choose(int index)
{
    if (index == m_index || !m_onSelect)
        return;
    m_onSelect(index);
}

void MobileTabShell::render()
{
    if (m_index < 0 || m_index >= static_cast<int>(m_tabs.size()))
        return;
    const auto selected = static_cast<std::size_t>(m_index);
    m_visited.insert(m_index);
    if (!m_pages[selected] && m_tabs[selected].buildPage) {
        m_pages[selected] = m_tabs[selected].buildPage();
        m_slots[selected]->layout()->addWidget(m_pages[selected]);
    }
    m_stack->setCurrentIndex(m_index);
    const QColor active = m_theme(colours::kPrimary);
    const QColor inactive = m_theme(colours::phone::kSecondaryInk);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool on = i == selected;
        const MobileTab &tab = m_tabs[i];
        m_buttons[i]->setText(tab.label);
        m_buttons[i]->setIcon(appIcon(on ? tab.appleActiveIcon : tab.appleIcon, on ? active : inactive, 26));
        m_buttons[i]->setFont(AppFonts::ui(11, on ? 600 : 500));
        m_buttons[i]->setStyleSheet(QStringLiteral("QToolButton{color:%1;background:transparent;border:none;}")
                                        .arg((on ? active : inactive).name()));
    }
}

void MobileTabShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kPage));
    const QRect bar(0, height() - kBarHeight, width(), kBarHeight);
    painter.fillRect(bar, faded(m_theme(colours::kSurface), 0.94));
    painter.fillRect(QRect(0, bar.top(), width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
