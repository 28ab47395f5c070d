#pragma once
// A text edited in place that reads as plain text until the pointer is over it: the task name
// in a header, the cells of a print spec row. It reports the text when editing ends:
// Enter (except in multiline mode) or the loss of focus report it when it differs from the text
// reported last (which starts empty, so the first blur reports an unchanged text once), and a
// pointer released outside the focused field reports it at once, without that comparison.
// There is no revert: Escape only leaves the field. The caller changes the text from outside
// with setText().
//
//   auto *name = new GhostTextField({.initialText = task.name, .style = type::heading(),
//                                    .onSubmit = [this](const QString &text) { rename(text); }});
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/screen_theme.h"

#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QPlainTextEdit;

namespace oz {

enum class GhostFieldMode {
    singleLine, // one line, Enter submits
    multiline,  // grows with its lines, Enter breaks the line
    label,      // wraps, Enter submits, line breaks are removed
    inlineText, // one line as wide as its text, between minWidth and maxWidth
};

struct GhostTextFieldParams {
    QString initialText;
    std::optional<QFont> style; // 14 pixels in the default face when not given
    QString hint;
    GhostFieldMode mode = GhostFieldMode::singleLine;
    std::function<void(const QString &)> onChanged;
    std::function<void(const QString &)> onSubmit;
    bool decimal = false; // digits with at most one point and two decimals
    int minWidth = 20;
    int maxWidth = 80;
};

class GhostTextField final : public QWidget
{
    Q_OBJECT
public:
    explicit GhostTextField(GhostTextFieldParams params, ScreenTheme theme = ScreenTheme::current(),
                            QWidget *parent = nullptr);
    ~GhostTextField() override;

    [[nodiscard]] QString text() const;
    // Replaces the text without reporting it.
    void setText(const QString &text);
    // Replaces the text and takes it for the one reported last: an edit back to it reports
    // nothing, any other (emptying the field included) reports. For a field that shows a value
    // kept outside it, which it must hear about whenever the shown text departs from it.
    void showAsReported(const QString &text);
    // A release over `companion` (a list the field floats, say) counts as one inside the field:
    // it reports nothing, so a click there acts on its own.
    void treatAsInside(QWidget *companion);
    [[nodiscard]] GhostFieldMode mode() const { return m_params.mode; }
    // The editing widget: a QLineEdit in single-line and inline modes, else a QPlainTextEdit.
    [[nodiscard]] QWidget *editor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void submit(const QString &text);
    void onEdited();
    void filterPlainEdit();
    void fitInlineWidth();
    void fitPlainHeight();
    [[nodiscard]] bool focused() const;
    [[nodiscard]] int verticalPadding() const;

    GhostTextFieldParams m_params;
    ScreenTheme m_theme;
    QFont m_font;
    QLineEdit *m_line = nullptr;
    QPlainTextEdit *m_plain = nullptr;
    QString m_lastSubmitted;
    QString m_acceptedPlainText;
    quint64 m_lastOutsideRelease = 0;
    QPointer<QWidget> m_companion;
    bool m_filtering = false;
    HoverFlag m_hover;
    ColourTransition m_fill;
    ColourTransition m_border;
};

} // namespace oz
