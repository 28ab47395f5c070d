#pragma once
// The thin bar above the task table on wide windows (40 points, white over a hairline): a note
// while a project filter hides the project column, and at the right the "Columns" picker, or,
// while the host's side panel is open, a chip "Showing core columns" instead. It renders only
// when its inputs change (counted for tests).
#include "components/screen_theme.h"
#include "screens/tasks/column_picker_button.h"

#include <QStringList>
#include <QWidget>

namespace oz {

class ColumnToolbar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    static inline const QString kFilterNote = QStringLiteral("Project column hidden while filtered");
    static inline const QString kCoreColumns = QStringLiteral("Showing core columns");

    struct Inputs {
        QStringList visible;
        bool compact = false;
        bool singleProject = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    ColumnToolbar(ColumnPickerButton::Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    [[nodiscard]] int renders() const { return m_renders; }
    // The picker, nullptr while compact.
    [[nodiscard]] ColumnPickerButton *picker() const { return m_picker; }
    [[nodiscard]] bool showsFilterNote() const { return m_inputs.singleProject; }
    [[nodiscard]] bool showsCoreColumnsChip() const { return m_inputs.compact; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ColumnPickerButton::Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    ColumnPickerButton *m_picker = nullptr;
};

} // namespace oz
