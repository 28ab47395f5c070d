#pragma once
// One stage in the phone board's strip: a rounded pill with the stage's dot, its label and its
// count ("–" while the counts load), tinted in the stage's colour while its page is shown; the
// colours ease over a moment when that changes. For assistive technology it is a button that
// is checked while selected, named like "Printing, 3 tasks" or "Printing, loading tasks".
#include "components/screen_theme.h"
#include "components/stage_table.h"

#include <QAbstractButton>

#include <optional>

namespace oz {

class ColourTransition;

class BoardStagePill final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kHeight = 32;
    static constexpr int kChangeMs = 180;

    BoardStagePill(ScreenTheme theme, QWidget *parent = nullptr);

    // `count` is none while the counts load.
    void render(const DesignStageInfo &stage, std::optional<int> count, bool selected);
    [[nodiscard]] TaskStatus status() const { return m_stage.status; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] QString countText() const;
    // "Printing, 3 tasks".
    [[nodiscard]] static QString accessibleText(const QString &label, std::optional<int> count);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    // A tap reports the pill; it does not unselect it.
    void nextCheckState() override {}

private:
    ScreenTheme m_theme;
    DesignStageInfo m_stage;
    std::optional<int> m_count;
    bool m_selected = false;
    ColourTransition *m_fill;
    ColourTransition *m_border;
    ColourTransition *m_label;
    ColourTransition *m_countInk;
};

} // namespace oz
