#pragma once
// The round initials badge of a person: a disc of `color` at 15 % with the text centred in
// `color`, bold, at 0.38 of the diameter. The text is shown exactly as given (an empty text
// leaves the disc empty); the colour is used as it is, in either theme.
#include <QColor>
#include <QWidget>

class QPainter;

namespace oz {

class AvatarWidget final : public QWidget
{
    Q_OBJECT
public:
    AvatarWidget(const QString &text, const QColor &color, int size, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QColor color() const { return m_color; }
    // The initials' size in logical pixels, fractions kept (11.4 at a diameter of 30).
    [[nodiscard]] qreal textPixelSize() const { return 0.38 * m_size; }

    // The badge painted into `disc`, for painted views that show a person among other things.
    static void paint(QPainter &painter, const QRectF &disc, const QString &text, const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    QColor m_color;
    int m_size;
};

} // namespace oz
