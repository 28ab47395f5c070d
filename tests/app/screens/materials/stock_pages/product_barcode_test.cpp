// The barcode label as a scanner meets it: rendered to an image, it reads back as its own
// text, whatever the code's length and letters; one Code 128 cannot carry shows the text alone.
#include "barcode_reading.h"
#include "components/product_barcode.h"
#include "screens/materials/export_barcode_to_jpg.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(ProductBarcode, ALabelReadsBackAsItsOwnText)
{
    const QString fortyCharacters = QStringLiteral("BATCH-2025-03-000123-ROLL-A-1.37M-GLOSSY");
    ASSERT_EQ(fortyCharacters.size(), 40);
    for (const QString &code : {QStringLiteral("B-000123"), QStringLiteral("abc"), QStringLiteral("0042"), fortyCharacters}) {
        SCOPED_TRACE(code.toStdString());
        ProductBarcode label(code);
        label.resize(420, label.sizeHint().height());
        EXPECT_EQ(readCode128(barcodeImageOnWhite(label)), code);
    }
}

TEST(ProductBarcode, BarsAreEightyPointsHighWithTheTextFivePointsUnder)
{
    ProductBarcode label(QStringLiteral("B-000123"));
    label.resize(300, label.sizeHint().height());
    const QImage image = barcodeImageOnWhite(label);
    // The first dark column's run from the top: the bars, at three pixels a point.
    int barColumn = -1;
    for (int x = 0; x < image.width() && barColumn < 0; ++x)
        if (qGray(image.pixel(x, 3)) < 128)
            barColumn = x;
    ASSERT_GE(barColumn, 0);
    int barBottom = 0;
    while (barBottom < image.height() && qGray(image.pixel(barColumn, barBottom)) < 128)
        ++barBottom;
    EXPECT_NEAR(barBottom, 80 * kBarcodeImageScale, 2);
    EXPECT_EQ(label.sizeHint().height(), int(std::ceil(barcodeLabelHeight(label.font()))));
    EXPECT_GT(barcodeLabelHeight(label.font()), kBarcodeBarHeight + kBarcodeTextGap);
}

TEST(ProductBarcode, TextsCode128CannotCarryHaveNoBars)
{
    EXPECT_FALSE(code128Modules(QStringLiteral("B-1")).empty());
    EXPECT_TRUE(code128Modules(QString()).empty());
    EXPECT_TRUE(code128Modules(QStringLiteral("ŝ☃")).empty());
    ProductBarcode label(QStringLiteral("☃"));
    label.resize(300, label.sizeHint().height());
    EXPECT_TRUE(readCode128(barcodeImageOnWhite(label)).isEmpty());
}

} // namespace
} // namespace oz::test
