#pragma once
// Blends a change of a widget's whole look (the theme) over kDuration instead of letting it
// jump: start() lays a picture of the widget as it looks now over it and fades the picture out.
// The picture takes no mouse input and goes when the fade ends; a start during a fade pictures
// what is on screen at that moment and fades from there, so at most one picture ever lies over
// the widget. Owned by the widget it fades (its QObject parent).
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>

class QVariantAnimation;
class QWidget;

namespace oz {

class ThemeCrossFade final : public QObject
{
public:
    static constexpr std::chrono::milliseconds kDuration{200};
    // The object name of the picture while it lies over the widget.
    static inline const QString kPictureName = QStringLiteral("ThemeCrossFade");

    explicit ThemeCrossFade(QWidget *target);
    ~ThemeCrossFade() override;

    // Call just before the look changes. Does nothing while the widget is hidden.
    void start();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Picture;

    void finish();

    QWidget *m_target;
    QVariantAnimation *m_fade;
    QPointer<Picture> m_picture;
};

} // namespace oz
