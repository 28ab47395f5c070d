#pragma once
// A strip under the inbox header while a request runs.
#include <QWidget>

class QVariantAnimation;

namespace oz {

// It reads "Checking for new activity…" or "Loading newer activity…". It comes and goes over
// 220 ms: growing down from its top edge while it fades in on an ease-out curve, and shrinking
// and fading out the same way back.
class InboxBanner final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRevealMs = 220;
    enum class Kind { checking, loadingNewer };
    explicit InboxBanner(Kind kind, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;

    // Starts coming or going; hidden at the end of going.
    void setRevealed(bool revealed);
    [[nodiscard]] bool isRevealed() const { return m_revealed; }
    // How far it has come, 0 to 1, before easing.
    [[nodiscard]] qreal reveal() const { return m_reveal; }
    [[nodiscard]] int fullHeight() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyReveal(qreal reveal);

    Kind m_kind;
    bool m_revealed = false;
    qreal m_reveal = 0;
    QVariantAnimation *m_animation;
};

} // namespace oz
