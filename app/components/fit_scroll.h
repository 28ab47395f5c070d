#pragma once
// A borderless scroll area that moves its content up and down and asks for the content's own
// size (Qt's asks for at most a few dozen lines), at the width it is given where the content's
// height follows its width (wrapping text, a form grid that stacks its fields), so a panel or a
// page is as tall as what it holds and scrolls only when it is given less. It follows the content
// when that changes size (a loaded value replacing a spinner). The page behind shows through.
#include <QScrollArea>

namespace oz {

class FitScroll final : public QScrollArea
{
public:
    // Takes ownership of `content`, which keeps at least its own width.
    explicit FitScroll(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace oz
