#pragma once
// The workspace's side panel: it holds one content at a time, known by its key (its object
// name), and cross-fades over 160 ms to a content of another key, so that another printer or
// mode gets a fresh panel. Wide, it is 440 wide with a border line and a large shadow on its
// left; compact, the page lays it over the whole content area.
#include "components/screen_theme.h"

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace oz {

class PrinterSidePanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 440;
    static constexpr int kFadeMs = 160;
    // Wide, the panel's widget reaches this far left of the panel for its shadow over the board.
    static constexpr int kShadowRoom = 16;

    explicit PrinterSidePanel(ScreenTheme theme, QWidget *parent = nullptr);

    // The key of the content shown, empty when none.
    [[nodiscard]] QString key() const;
    [[nodiscard]] QWidget *content() const { return m_current; }
    // Takes `content` and fades to it; none fades the panel's content out.
    void showContent(QWidget *content);
    void setCompact(bool compact);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place(qreal progress);

    ScreenTheme m_theme;
    bool m_compact = false;
    QPointer<QWidget> m_current;
    QPointer<QWidget> m_leaving;
    QVariantAnimation *m_fade;
};

} // namespace oz
