/*
 * Builds a one-line or a several-line Qt editor with an error label under it, and gives both one
 * interface. The constructor settles the line count and creates exactly one of m_line and m_multi;
 * the other stays null, and the remaining methods branch on that. The user's edits reach onChanged
 * straight from the editor's signals, while setText stays silent. setError stores the error and
 * calls restyle, which rebuilds the style sheet from m_error and the theme.
 */
#include "screens/settings/settings_field.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace oz::settings {
namespace {

constexpr int kFieldPadding = 8;

} // namespace

// The initialisers run in the order the members are declared, and later ones read m_theme and
// m_lines. Obscured wins over lines: 5 lines obscured give 1, and 0 or fewer lines give 1 as well.
Field::Field(Params params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_lines(params.obscured ? 1 : std::max(1, params.lines))
    , m_keyboard(params.keyboard.value_or(m_lines == 1 ? KeyboardKind::text : KeyboardKind::multiline))
    , m_errorLabel(plainParagraph(QStringLiteral("fieldError"), {}, type::caption(), m_theme, colours::kDanger))
{
    setObjectName(params.objectName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k4);
    if (m_lines == 1) {
        m_line = new QLineEdit(params.text);
        m_line->setObjectName(params.objectName + QStringLiteral("Edit"));
        m_line->setPlaceholderText(params.placeholder);
        m_line->setFont(type::field());
        if (params.obscured)
            m_line->setEchoMode(QLineEdit::Password);
        if (m_keyboard == KeyboardKind::phone)
            m_line->setInputMethodHints(Qt::ImhDialableCharactersOnly);
        // textEdited is emitted for typing but not for setText, so the one-line editor needs no
        // guard.
        connect(m_line, &QLineEdit::textEdited, this, [onChanged = params.onChanged] {
            if (onChanged)
                onChanged();
        });
        connect(m_line, &QLineEdit::returnPressed, this, [onSubmit = params.onSubmit] {
            if (onSubmit)
                onSubmit();
        });
        column->addWidget(m_line);
    } else {
        m_multi = new QPlainTextEdit(params.text);
        m_multi->setObjectName(params.objectName + QStringLiteral("Edit"));
        m_multi->setPlaceholderText(params.placeholder);
        m_multi->setFont(type::field());
        m_multi->setTabChangesFocus(true);
        // Room for m_lines rows plus 20 pixels: twice the padding of 8, and 4 more. Three rows at
        // a line spacing of 18 give 54 + 20 = 74.
        m_multi->setFixedHeight(QFontMetrics(type::field()).lineSpacing() * m_lines + 2 * kFieldPadding + 4);
        // textChanged also fires when the program sets the text, so m_settingText filters those
        // changes out.
        connect(m_multi, &QPlainTextEdit::textChanged, this, [this, onChanged = params.onChanged] {
            if (onChanged && !m_settingText)
                onChanged();
        });
        column->addWidget(m_multi);
    }
    m_errorLabel->hide();
    column->addWidget(m_errorLabel);
    // restyle dereferences the editor, so this stands after its creation.
    keepToned(this, [this] { restyle(); });
}

QString Field::text() const
{
    return m_line ? m_line->text() : m_multi->toPlainText();
}

void Field::setText(const QString &text)
{
    m_settingText = true;
    if (m_line)
        m_line->setText(text);
    else
        m_multi->setPlainText(text);
    m_settingText = false;
}

void Field::setError(const std::optional<QString> &error)
{
    // An empty string is still an error, with a red frame and a blank label; only nullopt clears
    // it.
    if (error == m_error)
        return;
    m_error = error;
    m_errorLabel->setText(error.value_or(QString()));
    m_errorLabel->setVisible(error.has_value());
    restyle();
}

void Field::setObscured(bool obscured)
{
    if (m_line)
        m_line->setEchoMode(obscured ? QLineEdit::Password : QLineEdit::Normal);
}

void Field::restyle()
{
    // An error colours the resting and the focused frame alike, so it stays visible while the user
    // types.
    const QString frame = cssColour(m_theme(m_error ? colours::kDanger : colours::kBorder));
    const QString focus = cssColour(m_theme(m_error ? colours::kDanger : colours::kPrimary));
    const QString sheet = QStringLiteral("background: %1; color: %2; border: 1px solid %3; border-radius: %4px; padding: %5px 10px;"
                                         " selection-background-color: %6; lineedit-password-character: 8226;")
                              .arg(cssColour(m_theme(colours::kSurfaceMuted)), cssColour(m_theme(colours::kInk)), frame)
                              .arg(radius::k8)
                              .arg(m_lines == 1 ? 6 : 2)
                              .arg(cssColour(m_theme(colours::kPrimaryTint)));
    const QString type = m_line ? QStringLiteral("QLineEdit") : QStringLiteral("QPlainTextEdit");
    QWidget *editor = m_line ? static_cast<QWidget *>(m_line) : m_multi;
    editor->setStyleSheet(QStringLiteral("%1 { %2 } %1:focus { border-color: %3; }").arg(type, sheet, focus));
}

} // namespace oz::settings
