#pragma once
// The toolbar's priority filter: a drop-down that reads the choice ("Any priority", "High",
// "Normal", "Low") and opens the list of them under itself. Tinted blue while a priority is
// chosen. It shows what the caller passes with setChoice() and reports picks.
#include "screens/projects/painted_button.h"
#include "screens/projects/project_list_rules.h"

#include <QPointer>

#include <functional>

namespace oz {

class ChoiceMenu;

class PriorityPicker final : public PaintedButton
{
    Q_OBJECT
public:
    PriorityPicker(std::function<void(PriorityChoice)> onPicked, ScreenTheme theme, QWidget *parent = nullptr);

    void setChoice(PriorityChoice choice);
    [[nodiscard]] PriorityChoice choice() const { return m_choice; }
    // Opens the list, as a click does.
    void openList();
    [[nodiscard]] ChoiceMenu *list() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(PriorityChoice)> m_onPicked;
    PriorityChoice m_choice = PriorityChoice::any;
    QPointer<ChoiceMenu> m_list;
};

} // namespace oz
