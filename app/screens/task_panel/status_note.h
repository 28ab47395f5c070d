#pragma once
// A note that stands in the action bar where no button is offered: a 34-point rounded tile in
// its tile colour holding the icon in the accent, then the title over a one-line subtitle cut
// with an ellipsis. It takes the bar's free width.
#include "components/screen_theme.h"
#include "screens/task_panel/action_bar_content.h"

#include <QWidget>

namespace oz {

class StatusNote final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTile = 34;

    explicit StatusNote(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const StatusNoteContent &note);
    [[nodiscard]] const StatusNoteContent &note() const { return m_note; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    StatusNoteContent m_note{};
};

} // namespace oz
