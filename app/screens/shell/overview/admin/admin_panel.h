#pragma once
// The frame of the admin dashboard's six lists: a card whose 44-point header holds an icon
// tile, the title, an optional count pill and an optional trailing text, over rows separated
// by hairlines, or the panel's empty state when there are none. The rows are painted by the
// `Rows` the panel is given, so a long fleet costs no widgets; hovering a row may show its tip.
#include "components/screen_theme.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace oz {

class EmptyState;

class AdminPanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 44;
    static constexpr int kEmptyHeight = 176;
    static constexpr qreal kSide = 16; // the rows' and the header's inner margin

    struct Header {
        QString title;
        const char *icon = nullptr; // a line drawing of dash_icons.h
        std::optional<qint64> count;
        std::optional<QRgb> countColour; // light value; none: the neutral pill
        QString trailing;
    };
    struct Empty {
        QString title;
        QString message;
        const char *icon = nullptr;
    };
    // What the panel lists: how many rows, how high each is at a width, how each paints and
    // what its tip says at a point (in the row's own box).
    class Rows
    {
    public:
        virtual ~Rows() = default;
        [[nodiscard]] virtual int count() const = 0;
        [[nodiscard]] virtual int heightOf(int row, int width) const = 0;
        virtual void paint(QPainter &painter, const QRectF &box, int row, const ScreenTheme &theme) const = 0;
        [[nodiscard]] virtual QString toolTipAt(int /*row*/, const QRectF & /*box*/, const QPointF & /*at*/) const { return {}; }
    };

    AdminPanel(Empty empty, ScreenTheme theme = {}, QWidget *parent = nullptr);
    ~AdminPanel() override;

    // Shows a new header and rows in place.
    void setContent(Header header, std::unique_ptr<Rows> rows);

    [[nodiscard]] const Header &header() const { return m_header; }
    [[nodiscard]] int rowCount() const { return m_rows ? m_rows->count() : 0; }
    [[nodiscard]] bool showsEmptyState() const { return rowCount() == 0; }
    [[nodiscard]] const EmptyState *emptyState() const { return m_empty; }
    // A row's box in the panel at its present width.
    [[nodiscard]] QRectF rowRect(int row) const;
    // The tip of the row under `point`, empty where there is none.
    [[nodiscard]] QString toolTipAt(const QPoint &point) const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override { return {360, heightForWidth(360)}; }
    [[nodiscard]] QSize minimumSizeHint() const override { return {220, kHeaderHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeEmptyState();

    Header m_header;
    std::unique_ptr<Rows> m_rows;
    EmptyState *m_empty;
    ScreenTheme m_theme;
};

} // namespace oz
