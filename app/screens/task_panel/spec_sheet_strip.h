#pragma once
// The top of the print spec editor: the caption "SPEC SHEETS" with its "BETA" pill, the hint,
// one thumb per spec sheet of the task (numbered and coloured by its place) and the tile that
// adds more, then a divider. It shows the sheets it is given and reports clicks.
#include "components/screen_theme.h"
#include "core/models/task_attachment.h"
#include "screens/task_panel/spec_sheet_thumb.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace oz {

class AddSpecSheetTile;
class FlowLayout;

class SpecSheetStrip final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> pick;
        std::function<void(const TaskAttachment &)> remove;
        std::function<void(const TaskAttachment &)> open;
        std::function<QCoro::Task<QByteArray>(QString url)> loadImage;
    };

    explicit SpecSheetStrip(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const std::vector<TaskAttachment> &sheets, bool picking);

    [[nodiscard]] AddSpecSheetTile *addTile() const { return m_addTile; }
    [[nodiscard]] const std::vector<SpecSheetThumb *> &thumbs() const { return m_thumbs; }

private:
    Actions m_actions;
    ScreenTheme m_theme;
    FlowLayout *m_flow;
    AddSpecSheetTile *m_addTile;
    std::vector<TaskAttachment> m_shown;
    std::vector<SpecSheetThumb *> m_thumbs;
};

} // namespace oz
