#pragma once
// A text field of the add-printer form: its caption in small bold slate, a box with an icon
// and the hint while empty, and the message of a failed check under it. The box follows the
// focus: a thicker blue border on white while focused, else a thin grey border on light grey,
// easing between the two.
#include "components/form_kit/colour_transition.h"
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace oz {

class AddPrinterField final : public QWidget
{
    Q_OBJECT
public:
    struct Params {
        QString objectName;
        QString label;
        QString hint;
        const char *icon;
    };

    AddPrinterField(const Params &params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] QString text() const;
    void setError(const std::optional<QString> &error);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Box;

    ScreenTheme m_theme;
    Box *m_box;
    QLineEdit *m_input;
    QLabel *m_error;
};

} // namespace oz
