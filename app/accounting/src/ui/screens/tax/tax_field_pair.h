#pragma once
// Two fields side by side, each half the row less a 14-point gap, tops aligned: the field pairs
// of the tax dialogs, which stay side by side in dialogs 460 wide where a form grid, made for
// pages, would stack them. Takes ownership of both.
class QWidget;

namespace oz::accounting {

[[nodiscard]] QWidget *taxFieldPair(QWidget *first, QWidget *second);

} // namespace oz::accounting
