#pragma once
// A field of the task creation form: its caption in small grey type, a red " *" after it when
// the field is required, the field below, and under it the field's error while it has one.
#include "components/screen_theme.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace oz {

class ErrorText;

class PropCell final : public QWidget
{
    Q_OBJECT
public:
    PropCell(const QString &label, bool required, QWidget *field, ScreenTheme theme = ScreenTheme::current(),
             QWidget *parent = nullptr);

    void setError(const std::optional<QString> &error);
    [[nodiscard]] QWidget *field() const { return m_field; }

private:
    QWidget *m_field;
    ErrorText *m_error;
};

// An error icon and the message, both red, 11 points.
class ErrorText final : public QWidget
{
    Q_OBJECT
public:
    explicit ErrorText(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setMessage(const QString &message);
    [[nodiscard]] const QString &message() const { return m_message; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QString m_message;
};

} // namespace oz
