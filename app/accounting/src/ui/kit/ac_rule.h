#pragma once
// A one-pixel rule across the width it is given, in the palette's line colour unless told
// another: under dialog headers, above their footers, beside form section titles, under totals.
#include <QColor>
#include <QWidget>

#include <functional>

namespace oz::accounting {

class AcRule final : public QWidget
{
public:
    explicit AcRule(QWidget *parent = nullptr);
    explicit AcRule(std::function<QColor()> color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor()> m_color;
};

} // namespace oz::accounting
