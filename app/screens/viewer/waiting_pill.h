#pragma once
// A small rounded pill of the waiting page: "Pending", "Joined …", "Member", "VIEWER" and the
// steps' "Now" and "Done", in a colour on its tint, with a dot or a check mark before the word
// when asked. A pill that shrinks cuts a text longer than its room with an ellipsis; the others
// keep their whole word.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

namespace oz {

class WaitingPill final : public QWidget
{
    Q_OBJECT
public:
    enum class Mark { none, dot, check };
    struct Look {
        QRgb ink = 0;
        QRgb fill = 0;
        qreal fontSize = 11;
        Mark mark = Mark::none;
        std::optional<qreal> borderOpacity; // of the ink, none for no border
        int height = 22;
        bool shrinks = false; // gives way to its neighbours, cutting its text, instead of them
    };

    WaitingPill(const QString &objectName, const QString &text, Look look, ScreenTheme theme, QWidget *parent = nullptr);

    void setText(const QString &text);
    [[nodiscard]] const QString &text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] QFont font() const;
    [[nodiscard]] int markWidth() const;

    QString m_text;
    Look m_look;
    ScreenTheme m_theme;
};

} // namespace oz
