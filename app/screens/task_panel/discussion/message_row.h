#pragma once
// One message of the discussion list, painted. A row that starts a group shows the author's
// avatar, a header of the author label ("You" for the signed-in user) and the time, then the
// text wrapped over as many lines as it needs; a row that continues the group above shows only
// the text, with its time in the avatar's column while the pointer is over it (fading over
// 100 ms). The newest row keeps 4 points below it. A row that has just arrived is drawn at
// the list's shared arrival step: transparent and 10 % of its height low at 0, in place at 1.
#include "components/screen_theme.h"
#include "core/models/message.h"

#include <QWidget>

class QVariantAnimation;

namespace oz {

class MessageRow final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSideMargin = 16;
    static constexpr int kLeadingWidth = 30;
    static constexpr int kLeadingGap = 10;
    static constexpr int kTimeFadeMs = 100;

    struct Facts {
        Message message;
        QString authorLabel;
        QString time;
        bool grouped = false;
        bool newest = false;
        friend bool operator==(const Facts &, const Facts &) = default;
    };

    explicit MessageRow(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Facts &facts);
    // 1 draws the row plainly; below that it is still arriving.
    void setArrival(qreal step);

    [[nodiscard]] const Facts &facts() const { return m_facts; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    // How much of the grouped row's time shows, 0 to 1.
    [[nodiscard]] qreal timeOpacity() const { return m_timeOpacity; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] int topSpace() const;
    [[nodiscard]] int bodyWidth(int width) const;
    void setHovered(bool hovered);

    ScreenTheme m_theme;
    Facts m_facts;
    qreal m_arrival = 1;
    bool m_hovered = false;
    qreal m_timeOpacity = 0;
    QVariantAnimation *m_timeFade;
};

} // namespace oz
