#pragma once
// A row of the reports hub: an icon, a title over a subtitle and a chevron, a rule below. The
// row tints and its title and chevron turn blue while the pointer is over it; a click (or
// Enter or Space with the focus on it) runs its action.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QWidget>

#include <functional>

namespace oz::accounting {

struct ReportLinkParts {
    AcIcon icon;
    QString title;
    QString subtitle;
    std::function<void()> onPressed;
};

class ReportLink final : public QWidget
{
    Q_OBJECT
public:
    explicit ReportLink(ReportLinkParts parts, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_parts.title; }
    [[nodiscard]] const QString &subtitle() const { return m_parts.subtitle; }
    [[nodiscard]] bool hovered() const { return m_hovered; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setHovered(bool hovered);

    ReportLinkParts m_parts;
    bool m_hovered = false;
};

} // namespace oz::accounting
