#pragma once
// The settings page's text field: filled and dense, one line or several; obscured fields are
// always one line with every character drawn as "•". An error turns the frame red and stands
// in red under the field; Enter runs the submit action when one is given.
#include "components/screen_theme.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace oz::settings {

enum class KeyboardKind { text, multiline, phone };

class Field final : public QWidget
{
public:
    struct Params {
        QString objectName;
        QString text;
        QString placeholder;
        int lines = 1;
        bool obscured = false;
        std::optional<KeyboardKind> keyboard;
        std::function<void()> onSubmit;
        // After every edit by the user.
        std::function<void()> onChanged;
    };

    Field(Params params, ScreenTheme theme, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // Replaces the text without counting as the user's edit.
    void setText(const QString &text);
    void setError(const std::optional<QString> &error);
    void setObscured(bool obscured);
    [[nodiscard]] std::optional<QString> error() const { return m_error; }
    [[nodiscard]] int lineCount() const { return m_lines; }
    // The editor: a line edit for one line, a plain text edit for several.
    [[nodiscard]] QLineEdit *lineEdit() const { return m_line; }
    [[nodiscard]] QPlainTextEdit *textEdit() const { return m_multi; }
    [[nodiscard]] KeyboardKind keyboard() const { return m_keyboard; }

private:
    void restyle();

    ScreenTheme m_theme;
    int m_lines;
    KeyboardKind m_keyboard;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_multi = nullptr;
    QLabel *m_errorLabel;
    std::optional<QString> m_error;
    bool m_settingText = false;
};

} // namespace oz::settings
