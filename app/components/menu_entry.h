#pragma once
// An entry of a popup menu or panel: it repaints as the pointer enters and leaves, and runs its
// action on a left click released over it or on Enter, Return or Space while focused. A busy
// entry shows an arrow and runs nothing. Subclasses paint it.
#include <QWidget>

#include <functional>

namespace oz {

class MenuEntry : public QWidget
{
public:
    MenuEntry(std::function<void()> action, int height, QWidget *parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }

protected:
    // Under the pointer or focused, and not busy.
    [[nodiscard]] bool isLit() const;

    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_action;
    bool m_busy = false;
};

} // namespace oz
