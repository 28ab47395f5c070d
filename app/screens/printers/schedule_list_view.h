#pragma once
// A tab of the print scheduler: a list of painted task cards, or, while it has none, its empty
// state (an icon in a grey circle, a title and two centred lines) painted in the same area, so
// a pull to refresh works on both. Rows are taps, never selections.
#include "components/screen_theme.h"

#include <QListView>

namespace oz {

class ScheduleListView final : public QListView
{
    Q_OBJECT
public:
    struct EmptyState {
        const char *icon = nullptr;
        QString title;
        QString lines; // two lines, parted by "\n"
    };

    ScheduleListView(EmptyState empty, ScreenTheme theme, QWidget *parent = nullptr);

    // Whether the empty state shows: the model has no rows.
    [[nodiscard]] bool showsEmptyState() const;
    [[nodiscard]] const EmptyState &emptyState() const { return m_empty; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    EmptyState m_empty;
    ScreenTheme m_theme;
};

} // namespace oz
