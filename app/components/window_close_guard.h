#pragma once
// Asks about unsaved work before the window closes: a close of the window that shows `content`
// waits while the kit asks about each draft in it (tk::mayLeave), and goes on only once every
// one was saved or discarded. Owned by `content`.
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace oz {

class WindowCloseGuard final : public QObject
{
public:
    explicit WindowCloseGuard(QWidget *content);

    // The close asked for and held while the user answers, now let through.
    void closeAfterAsking(QWidget *window);
    void stopAsking() { m_asking = false; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_content;
    bool m_asking = false;
    bool m_letThrough = false;
};

} // namespace oz
