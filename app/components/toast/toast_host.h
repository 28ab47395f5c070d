#pragma once
// The overlay entry of one toast: shows the current toast's card and, when the toast is
// dismissed, lets the card fade and slide down, then asks the manager to remove the entry
// after 220 ms unless a newer toast has become current meanwhile.
#include <toolkit/async/timer.h>

#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace oz {

class ToastCard;
class ToastManager;

class ToastHost final : public QWidget
{
public:
    explicit ToastHost(ToastManager &manager, QWidget *parent = nullptr);

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] ToastCard *card() const { return m_card; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    void leave();
    void placeCard(qreal leaving);

    ToastManager &m_manager;
    ToastCard *m_card = nullptr;
    QGraphicsOpacityEffect *m_fade = nullptr;
    QVariantAnimation *m_exit = nullptr;
    tk::Timer m_exitWatcher;
};

} // namespace oz
