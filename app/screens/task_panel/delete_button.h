#pragma once
// The bin at the right end of the task panel's toolbar: grey, red on a pale red ground under the
// pointer. It only reports the click; the panel asks whether to delete the task.
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QAbstractButton>

namespace oz {

class DeleteButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kSide = 28;

    explicit DeleteButton(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isHovered() const { return m_hover.isOn(); }
    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    HoverFlag m_hover;
};

} // namespace oz
