#pragma once
// The phone board's stages button beside its pill strip: a sliders mark, blue with a blue dot
// at its upper right while stages are hidden or only stages with tasks show, grey otherwise; a
// tap opens the board's stage sheet. Assistive technology reads "Stages", or "Stages, some
// hidden" while filters are active.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class StagesButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 52;

    StagesButton(ScreenTheme theme, QWidget *parent = nullptr);

    void setFiltersActive(bool active);
    [[nodiscard]] bool filtersActive() const { return m_active; }

    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    bool m_active = false;
};

} // namespace oz
