#pragma once
// The floating card of remembered references under the shared reference field: one line per
// suggestion in monospace, cut with an ellipsis. The line under the pointer turns light grey
// and shows a small close mark at its end: pressing the mark forgets the reference, a click
// on the line selects it. It never takes the focus, so the field keeps it while the list shows.
#include "components/screen_theme.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace oz {

class RefSuggestionList final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 200;
    static constexpr int kMaxHeight = 200;
    static constexpr int kLineHeight = 28;
    static constexpr int kPadding = 4;

    RefSuggestionList(std::function<void(const QString &)> select, std::function<void(const QString &)> forget,
                      ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setSuggestions(const QStringList &suggestions);
    [[nodiscard]] const QStringList &suggestions() const { return m_suggestions; }
    // The line of a suggestion and its close mark, in this widget.
    [[nodiscard]] QRect lineRect(int index) const;
    [[nodiscard]] QRect closeRect(int index) const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    [[nodiscard]] int indexAt(const QPoint &point) const;

    std::function<void(const QString &)> m_select;
    std::function<void(const QString &)> m_forget;
    ScreenTheme m_theme;
    QStringList m_suggestions;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_scroll = 0;
};

} // namespace oz
