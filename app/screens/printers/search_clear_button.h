#pragma once
// The "×" at the end of a search field that empties it: the glyph alone, in the field's muted ink,
// with a hand pointer. A labelled button's padding would leave no room for the glyph in so small
// a square, so it paints the glyph itself.
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class SearchClearButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 24;

    explicit SearchClearButton(ScreenTheme theme, QWidget *parent = nullptr);

    // The ink the glyph is painted in, for a test to read.
    [[nodiscard]] QColor inkColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
};

} // namespace oz
