#pragma once
// A compact ghost button at the right end of its row, for the rarely used actions that close a
// settings form: 18 below the block before it, and `bottom` above whatever follows. It runs
// its action one at a time; the action marks the button busy while its server work runs
// (setBusy), and a busy button cannot be pressed.
//
//   class EraseBooksLink final : public AcActionLink { ... [this] { return erase(); } ... };
#include "components/role_button.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>

namespace oz::accounting {


class AcActionLink : public QWidget
{
public:
    AcActionLink(const QString &label, std::function<QCoro::Task<>()> action, int bottom = 0, QWidget *parent = nullptr);

    [[nodiscard]] RoleButton *button() const { return m_button; }

protected:
    void setBusy(bool busy);

private:
    QCoro::Task<> run();

    std::function<QCoro::Task<>()> m_action;
    RoleButton *m_button;
    bool m_running = false;
};

} // namespace oz::accounting
