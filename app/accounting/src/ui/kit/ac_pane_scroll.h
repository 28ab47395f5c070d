#pragma once
// The scrolling column of a pane beside a page's table: as tall as its content where there is
// room, and never taller than the room it is given, so a long column scrolls inside the pane
// rather than stretching the page. The page behind shows through.
#include <QScrollArea>

namespace oz::accounting {

class AcPaneScroll final : public QScrollArea
{
public:
    // Takes ownership of `content`.
    explicit AcPaneScroll(QWidget *content, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
};

} // namespace oz::accounting
