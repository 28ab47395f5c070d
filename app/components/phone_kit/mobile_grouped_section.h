#pragma once
// The frame of one group of phone rows, in the look it was built in. Apple: an inset white card
// with rounded corners holding the rows, the caption in capitals in slate above it and the
// footer in slate below. Material: the rows across the full width under the caption in the
// accent, the footer under them. List sections and info sections both stand in one.
#include "components/phone_kit/phone_look.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>
#include <vector>

namespace oz {

class MobileGroupedSection final : public QWidget
{
    Q_OBJECT
public:
    MobileGroupedSection(const std::optional<QString> &title, const std::optional<QString> &footer, const std::vector<QWidget *> &rows,
                         ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] PhoneLook look() const { return m_look; }
    // The Apple card the rows sit on, nullptr in the Material look.
    [[nodiscard]] QWidget *card() const { return m_card; }

private:
    ScreenTheme m_theme;
    PhoneLook m_look;
    QWidget *m_card = nullptr;
};

} // namespace oz
