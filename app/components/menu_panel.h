#pragma once
// The panel of a popup menu: Escape closes it and the arrow keys move between its entries, as in
// a desktop menu.
#include <QWidget>

#include <functional>

namespace oz {

class MenuPanel : public QWidget
{
public:
    explicit MenuPanel(std::function<void()> close, QWidget *parent = nullptr);

protected:
    void closeMenu() const { m_close(); }
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::function<void()> m_close;
};

} // namespace oz
