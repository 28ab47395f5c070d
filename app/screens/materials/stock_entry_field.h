#pragma once
// One labelled part of the stock entry forms: its caption (a red "*" after it when the form
// requires it), what it holds (an input, or the value as text) and the message of a failed
// check under it, hidden while there is none.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class StockEntryField final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString objectName;
        QString caption;
        bool requiredMark = false;
        QWidget *child = nullptr; // taken over
    };

    StockEntryField(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    void setError(std::optional<QString> error);

private:
    QLabel *m_caption;
    QWidget *m_child;
    QLabel *m_error;
};

} // namespace oz
