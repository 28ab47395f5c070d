#pragma once
// The surface that panels and cards stand on: the module's surface colour inside a 1-point
// line, corners of 6.
#include <QWidget>

namespace oz::accounting {

class AcFrame : public QWidget
{
public:
    explicit AcFrame(QWidget *parent = nullptr) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz::accounting
