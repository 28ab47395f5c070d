#pragma once
// The task name input of the creation form: one to three lines high as the name wraps, a hint,
// and never a line break (a typed or pasted one is removed). Its frame shows an error in red
// at 60 %, the focus in blue and the pointer in a darker grey; the error text stands below.
// Return runs its done action; Control+Return and Command+Return go on to the form.
#include "components/screen_theme.h"

#include <QPlainTextEdit>
#include <QWidget>

#include <functional>
#include <optional>

namespace oz {

class ErrorText;

class NameInput final : public QPlainTextEdit
{
    Q_OBJECT
public:
    static constexpr int kMaxLines = 3;

    explicit NameInput(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void setOnDone(std::function<void()> onDone) { m_onDone = std::move(onDone); }
    void setError(bool error);
    [[nodiscard]] bool inError() const { return m_error; }
    [[nodiscard]] int shownLines() const { return m_lines; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void dropLineBreaks();
    void fitLines();
    void applyLook();
    [[nodiscard]] QString styleSheetNow() const;

    ScreenTheme m_theme;
    std::function<void()> m_onDone;
    bool m_error = false;
    int m_lines = 1;
};

class NameField final : public QWidget
{
    Q_OBJECT
public:
    explicit NameField(ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] NameInput *input() const { return m_input; }
    void setError(const std::optional<QString> &error);

private:
    NameInput *m_input;
    ErrorText *m_error;
};

} // namespace oz
