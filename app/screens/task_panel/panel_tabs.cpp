/*
 * Keeps a row of self-painted buttons matched to a list of entries. render() grows or shrinks the
 * row to the number of entries, stores the list and the selection, then hands each button its
 * entry. A click looks up the entry by position in the stored list and passes its tab to the
 * callback. The click does not move the selection itself: that takes another render() call.
 */
#include "screens/task_panel/panel_tabs.h"

#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/count_chip.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>

#include <chrono>
#include <cmath>

namespace oz {
namespace {

constexpr std::chrono::milliseconds kTabEase{150};
constexpr int kTabPadding = space::k12;

QFont tabFont(bool selected)
{
    return AppFonts::ui(13, selected ? 600 : 500);
}

class TabButton final : public QAbstractButton
{
public:
    explicit TabButton(ScreenTheme theme)
        : m_theme(std::move(theme))
        , m_hover(this)
        , m_ink(this, kTabEase)
        , m_rule(this, kTabEase)
    {
        setObjectName(QStringLiteral("tabButton"));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
        setFixedHeight(PanelTabs::kHeight - 2);
    }

    void render(const PanelTabs::Entry &entry, bool selected)
    {
        m_entry = entry;
        m_selected = selected;
        setAccessibleName(entry.label);
        updateGeometry();
        update();
    }

    [[nodiscard]] QSize sizeHint() const override
    {
        // Measured in the selected font whatever the state, so selecting a tab does not change its
        // width and shift its neighbours.
        qreal width = 2 * kTabPadding + QFontMetrics(tabFont(true)).horizontalAdvance(m_entry.label);
        if (m_entry.count && *m_entry.count > 0)
            width += space::k6 + countChipWidth(*m_entry.count);
        return {int(std::ceil(width)), PanelTabs::kHeight - 2};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool hovered = m_hover.isOn();
        const QColor ink = m_ink.follow(m_selected ? m_theme(colours::kInk) : hovered ? m_theme(colours::kInkSoft) : m_theme(colours::kInkMuted));
        const QColor rule = m_rule.follow(m_selected ? m_theme(colours::kPrimary)
                                          : hovered  ? m_theme(colours::kBorder)
                                                     : faded(m_theme(colours::kBorder), 0));
        painter.setFont(tabFont(m_selected));
        painter.setPen(ink);
        // Measured in the font now in use, so the chip follows the drawn label; slack from the
        // heavier measure in sizeHint() falls to the right.
        const int label = painter.fontMetrics().horizontalAdvance(m_entry.label);
        painter.drawText(QRect(kTabPadding, 0, label + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, m_entry.label);
        if (m_entry.count && *m_entry.count > 0)
            paintCountChip(painter, kTabPadding + label + space::k6, height() / 2.0, *m_entry.count, m_selected, m_theme);
        painter.fillRect(QRectF(0, height() - 2, width(), 2), rule);
    }

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    ColourTransition m_ink;
    ColourTransition m_rule;
    PanelTabs::Entry m_entry{PanelTab::overview, {}, {}};
    bool m_selected = false;
};

} // namespace

PanelTabs::PanelTabs(std::function<void(PanelTab)> onSelect, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onSelect(std::move(onSelect))
    , m_theme(std::move(theme))
    , m_row(new QHBoxLayout(this))
{
    setObjectName(QStringLiteral("panelTabs"));
    setFixedHeight(kHeight);
    // The one-unit margins above and below keep the buttons, 38 high in a bar of 40, off the
    // border lines that paintEvent() draws.
    m_row->setContentsMargins(space::k4, 1, space::k4, 1);
    m_row->setSpacing(0);
    // Stays last in the row, because render() inserts each button at its own index, ahead of this
    // stretch.
    m_row->addStretch(1);
}

void PanelTabs::render(const std::vector<Entry> &entries, PanelTab selected)
{
    // A button per entry, kept while the entries keep their number.
    while (m_buttons.size() < entries.size()) {
        auto *button = new TabButton(m_theme);
        // The position is captured and not the entry, so a button reused for a new list reports
        // the tab now at its place.
        const std::size_t index = m_buttons.size();
        connect(button, &QAbstractButton::clicked, this, [this, index] {
            if (index < m_entries.size() && m_onSelect)
                m_onSelect(m_entries[index].tab);
        });
        m_row->insertWidget(int(index), button);
        m_buttons.push_back(button);
    }
    while (m_buttons.size() > entries.size()) {
        // Deleting the button also takes it out of the layout; the vector holds plain pointers, so
        // its slot must go as well.
        delete m_buttons.back();
        m_buttons.pop_back();
    }
    m_entries = entries;
    m_selected = selected;
    // Every entry whose tab equals `selected` is drawn selected, and none is when nothing matches.
    // The cast holds because m_buttons only ever receives TabButton objects.
    for (std::size_t i = 0; i < entries.size(); ++i)
        static_cast<TabButton *>(m_buttons[i])->render(entries[i], entries[i].tab == selected);
}

void PanelTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
    painter.fillRect(QRect(0, height() - 1, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
