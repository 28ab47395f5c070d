#pragma once
// A painted view that reacts like a button without being one: a left click released over it,
// or Space or Enter while it has the focus, calls its tap callback. Tabs, cards and figures
// derive from it and paint themselves; one whose look follows the pointer asks for
// repaintOnHover and reads underMouse() when it paints.
#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcTapTarget : public QWidget
{
public:
    // Without a callback the view is inert: the ordinary cursor, no focus.
    explicit AcTapTarget(std::function<void()> onTap, QWidget *parent = nullptr);

    [[nodiscard]] bool isTappable() const { return static_cast<bool>(m_onTap); }

protected:
    // Repaints as the pointer enters and leaves.
    void repaintOnHover();
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_onTap;
};

} // namespace oz::accounting
