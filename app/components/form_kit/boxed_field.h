#pragma once
// The labelled, boxed text input of the materials panels, shared by NumField and OzmiField: a
// FieldLabel (required mark or "Optional" chip), the box with a leading icon, the input and an
// optional suffix, and the caller's error line under it. The box is red with an error (even
// while focused), blue while focused, grey otherwise. Colours are fixed: they do not follow
// dark mode. The caller's text lives in input(); the field reports nothing of its own.
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/form_icon.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;

namespace oz {

struct BoxedFieldParams {
    QString label;
    QString hint;
    bool required = false;
    std::optional<QString> error;
};

class BoxedField : public QWidget
{
    Q_OBJECT
public:
    [[nodiscard]] QLineEdit *input() const { return m_input; }
    [[nodiscard]] QString text() const;
    void setText(const QString &text);
    // The unit after the input; none when empty.
    void setSuffix(const QString &suffix);
    // The caller's message after validating, or none.
    void setError(std::optional<QString> error);
    [[nodiscard]] std::optional<QString> error() const { return m_error; }
    // The box's border as it settles for the present state.
    [[nodiscard]] QColor borderColour() const;
    [[nodiscard]] qreal borderWidth() const;

protected:
    BoxedField(const BoxedFieldParams &params, KitIcon icon, const QString &suffix, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Box;

    QLineEdit *m_input;
    Box *m_box;
    QLabel *m_suffix;
    QWidget *m_errorRow;
    QLabel *m_errorText;
    std::optional<QString> m_error;
};

} // namespace oz
