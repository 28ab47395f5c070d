/*
 * Lays out the fixed-width panel as head, scrolling body and foot in one column, and paints the
 * white ground and the lines at the left and over the foot. The constructor moves the paint and
 * close callbacks into the head, places the foot button and leaves the body empty until a subclass
 * calls setBody. When the data that paintHead reads changes, the subclass has to call repaintHead
 * as well, since a new body does not touch the head.
 */
#include "screens/people/detail_panel_frame.h"

#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/people/icon_btn.h"
#include "screens/people/people_tokens.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace oz::people {

class DetailPanelFrame::Head final : public QWidget
{
public:
    Head(const QString &objectName, std::function<void(QPainter &, const QRect &)> paint, std::function<void()> close,
         const ScreenTheme &theme)
        : m_paint(std::move(paint)), m_theme(theme)
    {
        setObjectName(objectName + QStringLiteral("Head"));
        setFixedHeight(kHeadHeight);
        m_close = iconBtn(QStringLiteral("closePanel"), AppIcon::Cross, QStringLiteral("Close panel"), std::move(close), theme, this);
    }

protected:
    // The button's box reaches space::k6 into the right inset. No layout holds it, so it has to be
    // placed again at each resize.
    void resizeEvent(QResizeEvent *) override { m_close->move(width() - kInset + space::k6 - m_close->width(), (height() - m_close->height()) / 2); }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(QRect(0, height() - 1, width(), 1), T(m_theme).slate200());
        // The room is one pixel less high than the head, 55 of 56, which keeps the bottom line out
        // of it. Its width is held at zero or more for a very narrow head. An empty callback
        // leaves just the line and the button.
        if (m_paint)
            m_paint(painter, QRect(kInset, 0, std::max(0, width() - 2 * kInset - kIconBtnSide - space::k8), height() - 1));
    }

private:
    std::function<void(QPainter &, const QRect &)> m_paint;
    ScreenTheme m_theme;
    RoleButton *m_close;
};

// m_theme is set before m_head, which reads it; the theme argument has been moved from by then and
// must not be used.
DetailPanelFrame::DetailPanelFrame(Parts parts, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_footLine(parts.footLine)
    , m_head(new Head(parts.objectName, std::move(parts.paintHead), std::move(parts.close), m_theme))
{
    setObjectName(parts.objectName);
    setFixedWidth(kWidth);

    auto *scroll = new QScrollArea;
    scroll->setObjectName(parts.objectName + QStringLiteral("Body"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    keepSlimScrollBar(scroll, m_theme);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    m_bodyColumn = new QVBoxLayout(content);
    m_bodyColumn->setContentsMargins(kInset, kInset, kInset, kInset);
    m_bodyColumn->setSpacing(0);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);

    m_foot = new QWidget;
    m_foot->setObjectName(parts.objectName + QStringLiteral("Foot"));
    auto *footColumn = new QVBoxLayout(m_foot);
    footColumn->setContentsMargins(kInset, space::k12, kInset, space::k12);
    // Without a button the foot still keeps its padding and its line.
    if (parts.footButton)
        footColumn->addWidget(parts.footButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(1, 0, 0, 0); // the line at the left
    column->setSpacing(0);
    column->addWidget(m_head);
    column->addWidget(scroll, 1);
    column->addWidget(m_foot);
}

// The old body is deleted at once, which also takes it out of the layout, so pointers into it are
// dead after the call and the body already shown must not be passed again. On the first call the
// delete meets null and does nothing.
void DetailPanelFrame::setBody(QWidget *body)
{
    delete m_body;
    m_body = body;
    m_bodyColumn->addWidget(m_body);
}

void DetailPanelFrame::repaintHead()
{
    m_head->update();
}

void DetailPanelFrame::paintEvent(QPaintEvent *)
{
    const T t(m_theme);
    QPainter painter(this);
    painter.fillRect(rect(), t.white());
    painter.fillRect(QRect(0, 0, 1, height()), t.slate200());
    // The foot fills no background of its own, so a line painted here at its top edge shows
    // through it.
    painter.fillRect(QRect(0, m_foot->y(), width(), 1), t.toned(m_footLine));
}

} // namespace oz::people
