#pragma once
// The frame every organization onboarding screen shares: a pale page with a centred white card
// whose outer margin and inner padding follow the window's width (width / 14.2909), its
// content scrolling when the window is short. The screen fills column() from top to bottom;
// a screen pushed over another asks for the back arrow, which pops it.
#include "components/screen_theme.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace oz {

class RoleButton;

class OnboardingPage : public QWidget
{
    Q_OBJECT
public:
    // The share of the window's width taken by the card's margin and by its padding.
    static constexpr qreal kInsetDivisor = 14.2909;
    // Wider cards only stretch the buttons: the card stops growing here.
    static constexpr int kMaxCardWidth = 640;

    enum class Back { none, arrow };

    explicit OnboardingPage(ScreenTheme theme, Back back = Back::none, QWidget *parent = nullptr);

    [[nodiscard]] QVBoxLayout *column() const { return m_column; }
    [[nodiscard]] QWidget *card() const { return m_card; }
    [[nodiscard]] const ScreenTheme &theme() const { return m_theme; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ScreenTheme m_theme;
    QScrollArea *m_scroll;
    QWidget *m_card;
    QVBoxLayout *m_column;
    RoleButton *m_back = nullptr;
};

// The logo mark beside the brand word, centred: the header of every onboarding card.
[[nodiscard]] QWidget *brandHeader(const ScreenTheme &theme, int logoSide = 34);

} // namespace oz
