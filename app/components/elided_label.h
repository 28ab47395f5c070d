#pragma once
// A one-line plain-text label that, given less room than its text needs, shows the text cut at
// its right end with an ellipsis, as the painted rows cut theirs. text() keeps the whole text;
// the label may shrink to no width at all.
#include <QLabel>

namespace oz {

class ElidedLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(const QString &text, QWidget *parent = nullptr);

    // What the label shows at its present width.
    [[nodiscard]] QString shownText() const;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace oz
