#pragma once
// A row of tabs along the bottom with one page per tab. The owner keeps the selected index:
// the shell reports a choice through its select operation and shows another tab only when the
// owner sets it. A tab's page is built the first time its tab is shown and then kept (with its
// scroll position and data) while other tabs are shown. The bar is drawn in the look the shell
// was built in: an Apple tab bar, or a Material navigation bar marking the selected tab with a
// pill of the light accent. Choosing another tab gives a selection click.
#include "components/phone_kit/mobile_page_parts.h"
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <set>
#include <vector>

class QStackedLayout;
class QToolButton;

namespace oz {

class MobileTabShell final : public QWidget
{
public:
    static constexpr int kBarHeight = 56;

    MobileTabShell(std::vector<MobileTab> tabs, int index, std::function<void(int)> onSelect,
                   ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setIndex(int index);
    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] const std::vector<MobileTab> &tabs() const { return m_tabs; }
    // The page of `index`, or nullptr while its tab has never been shown.
    [[nodiscard]] QWidget *page(int index) const;
    // A back request: true when the shell may be left (first tab); otherwise shows the first
    // tab through the select operation and stays.
    bool requestBack();
    // What a tap on the bar does: a different tab is reported, the shown one is ignored.
    void choose(int index);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void render();

    std::vector<MobileTab> m_tabs;
    int m_index;
    std::function<void(int)> m_onSelect;
    ScreenTheme m_theme;
    PhoneLook m_look;
    std::set<int> m_visited;
    std::vector<QWidget *> m_slots;
    std::vector<QWidget *> m_pages;
    std::vector<QToolButton *> m_buttons;
    QStackedLayout *m_stack;
};

} // namespace oz
