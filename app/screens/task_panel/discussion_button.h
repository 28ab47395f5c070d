#pragma once
// The toolbar's way into the task's discussion: a chat bubble and the word "Discussion" (the
// word left out in compact mode). With unread messages it turns blue, on a blue-tinted fill and
// border, and a blue pill with their count follows. Its tooltip is "3 unread", or "Open
// discussion" when there are none. A click (or Space) is its clicked().
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class DiscussionButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 28;

    explicit DiscussionButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(int unreadCount, bool compact);
    [[nodiscard]] int unreadCount() const { return m_unread; }
    [[nodiscard]] bool isCompact() const { return m_compact; }
    [[nodiscard]] bool showsWord() const { return !m_compact; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    int m_unread = 0;
    bool m_compact = false;
};

} // namespace oz
