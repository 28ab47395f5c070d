#pragma once
// A white rounded box of label and value pairs, two to a row: the label small and grey, the
// value dark on at most two lines cut with an ellipsis, and a missing value ("–") light grey.
#include "components/screen_theme.h"

#include <QWidget>

#include <utility>
#include <vector>

namespace oz {

class PrinterSpecGrid final : public QWidget
{
    Q_OBJECT
public:
    static inline const QString kMissing = QStringLiteral("–");
    using Pair = std::pair<QString, QString>;

    explicit PrinterSpecGrid(ScreenTheme theme, QWidget *parent = nullptr);

    void setPairs(std::vector<Pair> pairs);
    [[nodiscard]] const std::vector<Pair> &pairs() const { return m_pairs; }
    // The value under `label`, empty when there is no such pair.
    [[nodiscard]] QString valueOf(const QString &label) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] qreal cellWidth(int width) const;
    [[nodiscard]] qreal rowHeight(int row, qreal cell) const;

    ScreenTheme m_theme;
    std::vector<Pair> m_pairs;
};

} // namespace oz
