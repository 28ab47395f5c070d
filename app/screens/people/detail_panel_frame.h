#pragma once
// The frame of a detail panel beside a people list (a member, a client), 320 wide on white with
// a line at its left: a head 56 high with a line below and a close button at its right, whose
// rest the panel paints; a scrolling body 16 in on every side; and a foot holding the panel's
// main button under a line. The panel hands in its body again with each record it shows.
#include "components/role_button.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace oz::people {

class DetailPanelFrame : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    static constexpr int kInset = 16;
    static constexpr int kHeadHeight = 56;

    struct Parts {
        QString objectName;
        // Paints the head's content into the room left of the close button.
        std::function<void(QPainter &, const QRect &room)> paintHead;
        std::function<void()> close;
        RoleButton *footButton = nullptr;
        QRgb footLine = 0;
    };

    DetailPanelFrame(Parts parts, ScreenTheme theme, QWidget *parent = nullptr);

protected:
    // Shows `body` in place of the one before, which is deleted.
    void setBody(QWidget *body);
    void repaintHead();
    void paintEvent(QPaintEvent *event) override;

    ScreenTheme m_theme;

private:
    class Head;

    QRgb m_footLine;
    Head *m_head;
    QWidget *m_body = nullptr;
    QVBoxLayout *m_bodyColumn;
    QWidget *m_foot;
};

} // namespace oz::people
