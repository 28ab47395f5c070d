#pragma once
// The tile before the file cards, of their size: a plus, "Add files" and "3MB max". It tints
// blue under the pointer; a click asks for files, unless a pick is already under way.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class AddFilesTile final : public QAbstractButton
{
    Q_OBJECT
public:
    explicit AddFilesTile(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // While busy the tile takes no clicks and shows no action.
    void setBusy(bool busy);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
    bool m_busy = false;
};

} // namespace oz
