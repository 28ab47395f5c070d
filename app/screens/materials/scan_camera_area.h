#pragma once
// The camera area of the barcode scan page. With no camera here, it takes the picture of a code
// instead: an image file dropped on it, or one chosen with its "Choose Image" button. It shows a
// viewfinder on the dark of a camera view, and once the scanner has stopped says so and takes no
// more pictures.
#include "components/screen_theme.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;

class ScanCameraArea final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onChoose;
        std::function<void(const QString &path)> onFileDropped;
        std::function<void(const QImage &image)> onImageDropped;
    };

    ScanCameraArea(Actions actions, ScreenTheme theme, QWidget *parent = nullptr);

    void setStopped(bool stopped);
    [[nodiscard]] bool stopped() const { return m_stopped; }
    [[nodiscard]] RoleButton *chooseButton() const { return m_choose; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    [[nodiscard]] QRectF viewfinder() const;

    Actions m_actions;
    ScreenTheme m_theme;
    bool m_stopped = false;
    bool m_dragOver = false;
    QLabel *m_hint;
    RoleButton *m_choose;
};

} // namespace oz
