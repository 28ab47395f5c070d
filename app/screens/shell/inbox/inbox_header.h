#pragma once
// The inbox's 60-point title bar: a bell tile, "Inbox", the unseen count in a blue pill when
// there is one, and the "Check for new" button at the right end.
#include <QWidget>

#include <functional>

namespace oz {

class RoleButton;

class InboxHeader final : public QWidget
{
    Q_OBJECT
public:
    explicit InboxHeader(std::function<void()> onRefresh, QWidget *parent = nullptr);

    void setUnseenCount(int count);
    [[nodiscard]] int unseenCount() const { return m_unseen; }
    [[nodiscard]] RoleButton *refreshButton() const { return m_refresh; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    RoleButton *m_refresh;
    int m_unseen = 0;
};

} // namespace oz
