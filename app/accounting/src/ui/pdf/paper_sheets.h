#pragma once
// The painted sheets of a laid-out document: each page scaled to the widget's width, on the
// page colour with a 1-point border and a soft shadow, 16 apart.
#include "accounting/src/ui/pdf/print_page.h"

#include <QWidget>

namespace oz::accounting {

class PaperSheets final : public QWidget
{
    Q_OBJECT
public:
    explicit PaperSheets(QWidget *parent = nullptr);

    void setDocument(PrintDocument document);
    [[nodiscard]] const PrintDocument &document() const { return m_document; }

    // Where page `index` stands, in the widget's coordinates.
    [[nodiscard]] QRectF sheetRect(int index) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] qreal sheetWidth(int width) const;

    PrintDocument m_document;
};

} // namespace oz::accounting
