#pragma once
// Tells a view when the width of its window may have changed: the window was resized, or the
// view was shown (perhaps in another window). The people tables follow the window's width for
// their action column, and their own width for the rest.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace oz::people {

class WindowWatch final : public QObject
{
    Q_OBJECT
public:
    WindowWatch(QWidget *view, std::function<void()> changed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_view;
    QPointer<QWidget> m_window;
    std::function<void()> m_changed;
};

} // namespace oz::people
