#pragma once
// The fields of a form section in rows: `columns` to a row on a wide form, one below 520 of
// width, each field as wide as (width - (n - 1) * spacing) / n, `spacing` between fields across
// and down. A row is as tall as its tallest field; the fields sit at its top.
#include <QWidget>

#include <vector>

namespace oz::accounting {

// How many fields go in a row of a grid `width` wide.
[[nodiscard]] int acFormGridColumns(int width, int columns);
// How wide each of them is.
[[nodiscard]] int acFormGridFieldWidth(int width, int columns, int spacing);

class AcFormGrid final : public QWidget
{
public:
    // The fields are taken over.
    AcFormGrid(std::vector<QWidget *> children, int columns, int spacing = 14, QWidget *parent = nullptr);

    [[nodiscard]] const std::vector<QWidget *> &fields() const { return m_children; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Places the fields for `width` (only measures when `apply` is false); the height they take.
    int arrange(int width, bool apply) const;

    std::vector<QWidget *> m_children;
    int m_columns;
    int m_spacing;
};

} // namespace oz::accounting
