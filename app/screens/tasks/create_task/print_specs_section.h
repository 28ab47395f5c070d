#pragma once
// The print specs of the task creation form: the caption with the number of rows, a line that
// says they are optional, one numbered card per row and the button that adds one ("Add a print
// spec", then "Add another"). A new row takes the focus in its reference after the frame; a
// removed row's card goes a frame later, and the others are numbered again.
#include "components/screen_theme.h"
#include "core/models/task.h"

#include <QWidget>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace oz {

class RoleButton;
class SpecCard;

class PrintSpecsSection final : public QWidget
{
    Q_OBJECT
public:
    explicit PrintSpecsSection(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void addSpec();
    void removeSpec(SpecCard *card);
    [[nodiscard]] const std::vector<SpecCard *> &cards() const { return m_cards; }
    // The rows that give a spec, in order.
    [[nodiscard]] Task::PrintSpecs printSpecs() const;
    [[nodiscard]] RoleButton *addButton() const { return m_add; }

private:
    void refresh();

    ScreenTheme m_theme;
    std::vector<SpecCard *> m_cards;
    QLabel *m_count;
    QVBoxLayout *m_rows;
    RoleButton *m_add;
};

} // namespace oz
