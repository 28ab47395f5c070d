#pragma once
// A one-pixel rule across the width it is given, in the palette's line colour: under dialog
// headers, above their footers, beside form section titles.
#include <QWidget>

namespace oz::accounting {

class AcRule final : public QWidget
{
public:
    explicit AcRule(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz::accounting
