#pragma once
// The brand mark "assets/icons/logo.svg". Given a size, it is a square box of that many logical
// pixels with the mark scaled into it; without one it keeps the mark's own size.
#include <QWidget>

#include <optional>

class QSvgRenderer;

namespace oz {

class Logo final : public QWidget
{
    Q_OBJECT
public:
    explicit Logo(std::optional<qreal> size = std::nullopt, QWidget *parent = nullptr);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool isLoaded() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer;
    std::optional<qreal> m_size;
};

} // namespace oz
