#pragma once
// A plain-text label of at most two wrapped lines: a text that needs more shows its second line
// cut with an ellipsis. text() keeps the whole text, and the label's height for a width is
// that of the lines it shows there.
#include <QLabel>

namespace oz {

class TwoLineLabel final : public QLabel
{
public:
    explicit TwoLineLabel(const QString &text, QWidget *parent = nullptr);

    // What the label shows at its present width.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QString shownAt(int width) const;
};

} // namespace oz
