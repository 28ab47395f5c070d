#pragma once
// The body of one panel tab: a vertical scroller over a full-width column of views, with some
// free room under the last one. A kept tab keeps its scroll position while another is shown.
#include "components/screen_theme.h"

#include <QScrollArea>


class QVBoxLayout;

namespace oz {

class TabScroll : public QScrollArea
{
    Q_OBJECT
public:
    explicit TabScroll(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Appends a view to the column, above the free room.
    void add(QWidget *view);
    [[nodiscard]] QWidget *column() const { return widget(); }

private:
    QVBoxLayout *m_column;
};

} // namespace oz
