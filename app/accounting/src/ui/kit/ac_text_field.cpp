/*
 * Builds a form input around one of two editors: a QLineEdit for a single line, or a
 * QPlainTextEdit that grows with its text. The text lives in the editor alone, and text(),
 * setText() and validate() reach it there by asking which kind it is. Edits go from the editor's
 * signal to onChanged, while setText() stays silent. For several lines, growToText sets the height
 * after each change.
 */
#include "accounting/src/ui/kit/ac_text_field.h"

#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_input_box.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "core/theme/accounting_tokens.h"

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::accounting {
namespace {

constexpr int kLineHeight = 18;

QWidget *editorFor(const AcTextFieldParams &params)
{
    if (params.maxLines > 1) {
        auto *plain = new QPlainTextEdit;
        plain->setPlainText(params.text);
        // Tab moves on to the next field of the form instead of typing a tab character.
        plain->setTabChangesFocus(true);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        return plain;
    }
    auto *line = new QLineEdit(params.text);
    line->setFixedHeight(kLineHeight);
    if (params.inputFilter)
        line->setValidator(params.inputFilter(line));
    return line;
}

} // namespace

AcTextField::AcTextField(AcTextFieldParams params, QWidget *parent) : AcTextField(std::move(params), nullptr, parent) {}

// The box is built from m_params, not from the parameter, which has been moved from by then. This
// relies on m_params being declared before m_box.
AcTextField::AcTextField(AcTextFieldParams params, QWidget *suffix, QWidget *parent)
    : QWidget(parent), m_params(std::move(params)),
      m_box(new AcInputBox(acInputDecoration(m_params.hint, m_params.prefixText, suffix), editorFor(m_params)))
{
    setObjectName(QStringLiteral("acTextField"));
    QWidget *input = m_box->editor();
    // Set before growToText runs below, which works out the height from this font.
    input->setFont(type::ac::body());
    input->setInputMethodHints(m_params.keyboard);
    input->setEnabled(m_params.enabled);
    m_box->setTextAlignment(m_params.textAlign);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    if (m_params.label.isEmpty()) {
        column->addWidget(m_box);
    } else {
        m_field = new AcField(m_params.label, m_box, m_params.help);
        column->addWidget(m_field);
    }
    setFocusProxy(m_box);
    if (auto *line = qobject_cast<QLineEdit *>(input)) {
        // textEdited fires for the user's edits but not for QLineEdit::setText, so setText() needs
        // no signal blocker on this path.
        connect(line, &QLineEdit::textEdited, this, [this](const QString &text) {
            if (m_params.onChanged)
                m_params.onChanged(text);
        });
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(input)) {
        connect(plain->document(), &QTextDocument::contentsChanged, this, [this] { growToText(); });
        connect(plain, &QPlainTextEdit::textChanged, this, [this, plain] {
            if (m_params.onChanged)
                m_params.onChanged(plain->toPlainText());
        });
        growToText();
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

QWidget *AcTextField::editor() const
{
    return m_box->editor();
}

QString AcTextField::text() const
{
    if (const auto *line = qobject_cast<const QLineEdit *>(editor()))
        return line->text();
    return static_cast<const QPlainTextEdit *>(editor())->toPlainText();
}

void AcTextField::setText(const QString &text)
{
    // Setting the same text again would needlessly move the cursor, so a screen may repeat the
    // call while the user types.
    if (this->text() == text)
        return;
    if (auto *line = qobject_cast<QLineEdit *>(editor())) {
        line->setText(text);
        return;
    }
    auto *plain = static_cast<QPlainTextEdit *>(editor());
    // QPlainTextEdit emits textChanged for text set by code too; blocked here, it does not reach
    // onChanged.
    const QSignalBlocker quiet(plain);
    plain->setPlainText(text);
    growToText();
}

bool AcTextField::validate()
{
    // A field without a validator passes, and its error is cleared.
    const std::optional<QString> message = m_params.validator ? m_params.validator(text()) : std::nullopt;
    m_box->setError(message);
    return !message.has_value();
}

void AcTextField::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus is taken at the first showing only; coming back to the page leaves it where it is.
    if (m_params.autofocus && !m_focused) {
        m_focused = true;
        // Deferred to the event loop, after the showing is done. The editor as context drops the
        // call if it is destroyed first.
        QTimer::singleShot(0, editor(), [input = editor()] { input->setFocus(Qt::OtherFocusReason); });
    }
}

// Counts lines as laid out, so a wrapped paragraph counts once per row and an empty one still
// counts as one. Paragraphs of 2, 1 and 0 rows give 4 lines; with minLines 3, maxLines 6 and a
// line spacing of 18 the height is 4 * 18 + 4 = 76. The inner clamp keeps minLines between 1 and
// maxLines, as std::clamp needs a low bound no higher than the high one.
void AcTextField::growToText()
{
    auto *plain = qobject_cast<QPlainTextEdit *>(editor());
    if (!plain)
        return;
    int lines = 0;
    for (QTextBlock block = plain->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    // The document lays out a line a little taller than the font's spacing: room for it, so
    // no scroll bar shows before the last line allowed.
    plain->setFixedHeight(std::clamp(lines, std::clamp(m_params.minLines, 1, m_params.maxLines), m_params.maxLines) * plain->fontMetrics().lineSpacing() + 4);
    plain->setVerticalScrollBarPolicy(lines > m_params.maxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

} // namespace oz::accounting
