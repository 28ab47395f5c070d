#pragma once
// The label of one code text: its Code 128 bars in black, 80 points high and as wide as the
// room given, over the text 5 points under them, on white in either look, since a label is
// read by a scanner. The bars keep the symbol's quiet zone at each side. A text Code 128
// cannot carry (or an empty one) shows the text alone. The same painting serves the widget, a
// grid's delegate and the printed sheet.
#include <QFont>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

namespace oz {

inline constexpr qreal kBarcodeBarHeight = 80;
inline constexpr qreal kBarcodeTextGap = 5;

// The modules of the symbol with its quiet zones, dark ones true; empty when the text cannot be
// encoded.
[[nodiscard]] std::vector<bool> code128Modules(const QString &code);
// The label's height with the text in `font`.
[[nodiscard]] qreal barcodeLabelHeight(const QFont &font);
// Paints the label in `box`: the bars from its top across its width, the text centred under.
void paintBarcodeLabel(QPainter &painter, const QRectF &box, const QString &code, const QFont &font);

class ProductBarcode final : public QWidget
{
    Q_OBJECT
public:
    explicit ProductBarcode(QString code, QWidget *parent = nullptr);

    [[nodiscard]] const QString &code() const { return m_code; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_code;
};

} // namespace oz
