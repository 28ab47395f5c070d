/*
 * Shows one page at a time above a row of tab buttons, with the selected index owned from outside.
 * A click goes through choose to the select callback, and only setIndex, called in answer, changes
 * the index and runs render. That builds the page if needed, switches the stack and restyles the
 * buttons, while paintEvent draws the bar's ground and the Material pill beneath them.
 */
#include "components/phone_kit/mobile_tab_shell.h"

#include "components/haptics.h"
#include "components/keep_toned.h"
#include "components/phone_kit/mobile_tokens.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kIndicatorWidth = 56;
constexpr int kIndicatorHeight = 28;

} // namespace

MobileTabShell::MobileTabShell(std::vector<MobileTab> tabs, int index, std::function<void(int)> onSelect, ScreenTheme theme,
                               QWidget *parent)
    : QWidget(parent), m_tabs(std::move(tabs)), m_index(index), m_onSelect(std::move(onSelect)), m_theme(std::move(theme)),
      m_look(phoneLook()), m_pages(m_tabs.size(), nullptr)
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
    // The top point stays free of buttons for the hairline that paintEvent draws there in the
    // Apple look.
    row->setContentsMargins(0, 1, 0, 0);
    row->setSpacing(0);
    column->addWidget(bar);
    // Slots, buttons, tabs and pages share one index, so a button's captured i also selects its
    // slot and its page.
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
    // render fills the slots and buttons by index, so it is handed over only once they all exist.
    keepToned(this, [this] { render(); });
}

// Does not call the select callback, so the owner can call it from inside that callback without a
// loop. An index outside the tabs is stored, but render then leaves the page and buttons as they
// were.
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

// With tab 2 shown, this asks the owner for tab 0 and returns false at once; the index itself
// moves only when the owner calls setIndex.
bool MobileTabShell::requestBack()
{
    if (m_index == 0)
        return true;
    if (m_onSelect)
        m_onSelect(0);
    return false;
}

// m_index is left alone here, so the old tab stays shown if the owner does not take up the choice.
// Without a callback there is no click either.
void MobileTabShell::choose(int index)
{
    if (index == m_index || !m_onSelect)
        return;
    Haptics::selectionClick();
    m_onSelect(index);
}

void MobileTabShell::render()
{
    if (m_index < 0 || m_index >= static_cast<int>(m_tabs.size()))
        return;
    const auto selected = static_cast<std::size_t>(m_index);
    m_visited.insert(m_index);
    // A page is built once and then kept in its slot, whose layout makes it a child of the shell.
    // A tab without a builder keeps its empty slot.
    if (!m_pages[selected] && m_tabs[selected].buildPage) {
        m_pages[selected] = m_tabs[selected].buildPage();
        m_slots[selected]->layout()->addWidget(m_pages[selected]);
    }
    m_stack->setCurrentIndex(m_index);
    const bool apple = m_look == PhoneLook::apple;
    const QColor active = m_theme(MobileTokens::accent);
    const QColor inactive = m_theme(apple ? colours::phone::kSecondaryInk : colours::kInkMuted);
    // Every button is set again, since the one just left must lose its active icon, colour and
    // weight.
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const bool on = i == selected;
        const MobileTab &tab = m_tabs[i];
        const AppIcon icon = apple ? (on ? tab.appleActiveIcon : tab.appleIcon) : (on ? tab.materialSelectedIcon : tab.materialIcon);
        m_buttons[i]->setText(tab.label);
        m_buttons[i]->setIcon(appIcon(icon, on ? active : inactive, apple ? 26 : 24));
        m_buttons[i]->setFont(AppFonts::ui(11, on ? 600 : 500));
        m_buttons[i]->setStyleSheet(QStringLiteral("QToolButton{color:%1;background:transparent;border:none;}")
                                        .arg((on ? active : inactive).name()));
    }
    // The pill is painted by the shell, not by a button, so the shell must repaint for it to move.
    update();
}

void MobileTabShell::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(MobileTokens::slate50));
    // Must match the bar widget, which is the last in the column and fixed at kBarHeight.
    const QRect bar(0, height() - kBarHeight, width(), kBarHeight);
    if (m_look == PhoneLook::apple) {
        // The surface is slightly see-through and blends with the page ground filled just before,
        // so the order matters.
        painter.fillRect(bar, faded(m_theme(colours::kSurface), 0.94));
        painter.fillRect(QRect(0, bar.top(), width(), 1), m_theme(MobileTokens::hairline));
        return;
    }
    painter.fillRect(bar, m_theme(colours::kSurface));
    if (m_index < 0 || m_index >= static_cast<int>(m_buttons.size()))
        return;
    // The selection indicator: a pill of the light accent behind the selected icon.
    const QToolButton *button = m_buttons[static_cast<std::size_t>(m_index)];
    // The button sits inside the bar widget, so its position is mapped into the shell's
    // coordinates before painting.
    const QPoint origin = button->mapTo(this, QPoint(0, 0));
    // Centred on the button: one starting at 100 and 100 wide gives 100 + 50 - 28 = 122, so the
    // pill spans 122 to 178.
    const QRectF pill(origin.x() + button->width() / 2.0 - kIndicatorWidth / 2.0, origin.y() + space::k4, kIndicatorWidth, kIndicatorHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(MobileTokens::blue100));
    painter.drawRoundedRect(pill, kIndicatorHeight / 2.0, kIndicatorHeight / 2.0);
}

} // namespace oz
