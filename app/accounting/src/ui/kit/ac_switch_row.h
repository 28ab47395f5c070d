#pragma once
// A setting that is on or off: its title (and a description under it) on the left, a switch on
// the right. Flipping the switch, by a click on it, Space or Enter, reports the new state; the
// screen keeps the state and sets it again.
#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcSwitch;

class AcSwitchRow final : public QWidget
{
public:
    AcSwitchRow(const QString &title, const QString &description, bool value, std::function<void(bool)> onChanged,
                QWidget *parent = nullptr);

    void setValue(bool value);

private:
    AcSwitch *m_switch;
};

} // namespace oz::accounting
