#pragma once
// The popup menu of the projects workspace: a project's menu (open, pin, copy the id, delete)
// and the priority picker's list. Entries 34 points high, with an icon, a text and an optional
// check; a disabled entry shows at 40 % and cannot be chosen; a danger entry is red. It behaves
// as a desktop menu (arrows, Enter, Escape; a choice or a press outside closes it) and deletes
// itself once closed.
//
//   auto *menu = new ChoiceMenu({{.value = "open", .label = "Open project", .icon = projectIcons::kOpenInNew}}, theme);
//   connect(menu, &ChoiceMenu::chosen, this, [this](const QString &value) { ... });
//   menu->popup(globalTopLeft);
#include "components/menu_panel.h"
#include "components/screen_theme.h"

#include <QString>

#include <functional>
#include <vector>

class QPainter;

namespace oz {

struct ChoiceMenuEntry {
    QString value; // what `chosen` reports; empty for a divider
    QString label;
    // Paints the entry's icon into the box in the colour given; none leaves the room empty.
    std::function<void(QPainter &, const QRectF &, const QColor &)> icon;
    bool enabled = true;
    bool danger = false;
    bool checked = false;

    [[nodiscard]] bool isDivider() const { return value.isEmpty(); }
    // An entry whose icon is one of the line drawings.
    [[nodiscard]] static std::function<void(QPainter &, const QRectF &, const QColor &)> lineIcon(const char *drawing);
};

class ChoiceMenu final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kEntryHeight = 34;
    static constexpr int kWidth = 208;

    ChoiceMenu(std::vector<ChoiceMenuEntry> entries, ScreenTheme theme, QWidget *parent = nullptr);

    // Shows the menu with its top-left corner at `globalTopLeft`, kept on the screen.
    void popup(const QPoint &globalTopLeft);
    [[nodiscard]] const std::vector<ChoiceMenuEntry> &entries() const { return m_entries; }
    // Chooses the entry of that value as a click would; a disabled entry does nothing.
    void choose(const QString &value);

signals:
    // The menu has closed with that choice.
    void chosen(const QString &value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<ChoiceMenuEntry> m_entries;
    ScreenTheme m_theme;
};

} // namespace oz
