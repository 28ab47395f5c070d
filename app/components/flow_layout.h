#pragma once
// A layout that flows its widgets left to right and onto further lines, each at its size hint,
// so its height follows its width (as flowPlacement places them).
#include <QLayout>

#include <vector>

namespace oz {

class FlowLayout final : public QLayout
{
    Q_OBJECT
public:
    FlowLayout(int across, int down, QWidget *parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem *item) override;
    [[nodiscard]] int count() const override { return int(m_items.size()); }
    [[nodiscard]] QLayoutItem *itemAt(int index) const override;
    [[nodiscard]] QLayoutItem *takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    // Places the items in `rect` when `place` is set; returns the height they take.
    int layOut(const QRect &rect, bool place) const;

    std::vector<QLayoutItem *> m_items;
    int m_across;
    int m_down;
};

} // namespace oz
