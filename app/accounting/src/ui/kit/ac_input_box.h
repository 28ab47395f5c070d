#pragma once
// The two looks of the accounting text inputs, and the box that gives an editor one of them.
// The outlined look of forms: 11 of room left and right and 9 above and below the text, on the
// surface colour, a rounded outline that turns blue with the focus and red with an error, the
// error in small red text under it. The cell look of table rows and line grids: no outline in
// any state, the row draws the borders. The hint shows while the editor is empty; a prefix
// text stands before the value and a suffix view after it, inside the outline.
//
//   auto *box = new AcInputBox(acInputDecoration(QStringLiteral("0"), {}, unitLabel), new QLineEdit);
//   box->setError(QStringLiteral("Not a number"));
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace oz::accounting {

struct AcInputDecoration {
    QString hint;
    QString prefixText;
    QWidget *suffix = nullptr; // taken over by the box
    bool outlined = true;
    QWidget *leading = nullptr; // an icon before the text (the search inputs); taken over
};

[[nodiscard]] AcInputDecoration acInputDecoration(const QString &hint = {}, const QString &prefixText = {}, QWidget *suffix = nullptr);
[[nodiscard]] AcInputDecoration acCellDecoration(const QString &hint = {});

class AcInputBox final : public QWidget
{
public:
    // `editor` (a QLineEdit or a QPlainTextEdit) is taken over and drawn without a frame of its own.
    AcInputBox(AcInputDecoration decoration, QWidget *editor, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *editor() const { return m_editor; }
    // The outlined area, without the error line under it.
    [[nodiscard]] QWidget *outline() const { return m_outline; }

    void setHint(const QString &hint);
    [[nodiscard]] QString hint() const { return m_hint; }
    void setPrefixText(const QString &prefix);
    // The hint's alignment follows the text's.
    void setTextAlignment(Qt::Alignment alignment);
    // At most `lines` lines of error text; the longer rest is cut.
    void setErrorLines(int lines);

    // Shown under the outline, which turns red; none clears it.
    void setError(const std::optional<QString> &message);
    [[nodiscard]] std::optional<QString> error() const { return m_error; }
    // For a pair of inputs where one is the target of the next choice: set, the outline shows
    // that (blue at 60 %, else the plain line) in place of the focus. An error stays red.
    void setTargeted(std::optional<bool> targeted);
    [[nodiscard]] bool isEditorEmpty() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class AcInputOutline;

    AcInputDecoration m_decoration;
    QWidget *m_editor;
    QWidget *m_outline;
    QLabel *m_prefix;
    QLabel *m_errorLabel;
    QString m_hint;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    std::optional<QString> m_error;
    std::optional<bool> m_targeted;
    int m_errorLines = 3;
};

} // namespace oz::accounting
