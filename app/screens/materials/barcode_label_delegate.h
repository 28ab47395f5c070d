#pragma once
// Paints one code of the barcode grid: its label on a white card 16 points inside the cell.
// Counts what it paints, so that a test or a figure can tell the view paints only what shows.
#include "components/screen_theme.h"

#include <QFont>
#include <QStyledItemDelegate>

namespace oz {

class BarcodeLabelDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int kLabelInset = 16;

    BarcodeLabelDelegate(ScreenTheme theme, QObject *parent = nullptr);

    void setCellSize(QSize size) { m_cell = size; }
    [[nodiscard]] QSize cellSize() const { return m_cell; }
    [[nodiscard]] const QFont &labelFont() const { return m_font; }
    [[nodiscard]] int paintedLabels() const { return m_painted; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ScreenTheme m_theme;
    QFont m_font;
    QSize m_cell{240, 140};
    mutable int m_painted = 0;
};

} // namespace oz
