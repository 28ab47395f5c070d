/*
 * Keeps a multi-line editor to one logical line that wraps, and sizes it to its text. Each text
 * change first strips line breaks, then counts the wrapped lines and fixes the height; a resize
 * repeats only the second step. The error flag changes the style sheet's colours, and the
 * surrounding field sets that flag together with the message below.
 */
#include "screens/tasks/create_task/name_field.h"

#include "components/form_kit/edit_filters.h"
#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/create_task/prop_cell.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

constexpr int kPaddingV = 9;
constexpr int kPaddingH = 12;

} // namespace

NameInput::NameInput(ScreenTheme theme, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("taskNameInput"));
    setPlaceholderText(QStringLiteral("Task name, e.g. Banner 3×6m – Grand Opening"));
    setFont(AppFonts::ui(15, 600));
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    document()->setDocumentMargin(0);
    applyLook();
    // The order matters: the lines are counted on the cleaned text. As this is connected in the
    // constructor and Qt calls slots in connection order, later listeners find the breaks already
    // gone.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        dropLineBreaks();
        fitLines();
    });
    fitLines();
}

void NameInput::setError(bool error)
{
    // Restyles only when the flag flips, as a new style sheet makes Qt polish the widget again.
    if (std::exchange(m_error, error) != error)
        setStyleSheet(styleSheetNow());
}

void NameInput::applyLook()
{
    keepStyleSheet(this, [this] { return styleSheetNow(); });
    keepToned(this, [this] {
        QPalette hints = palette();
        hints.setColor(QPalette::PlaceholderText, m_theme(colours::kInkFaint));
        setPalette(hints);
    });
}

QString NameInput::styleSheetNow() const
{
    // In error the frame keeps one colour under the pointer and in focus too. The arg calls below
    // must stay in the order of the place marks, since each fills the lowest number left: %6 gets
    // 9, %7 gets 12, %8 the selection colour, %9 gets 8 and %10 gets 11. Frame and padding thus
    // add up to 10 above the text either way, 1 + 9 or 2 + 8.
    const QColor frame = m_error ? faded(m_theme(colours::kDanger), 0.6) : m_theme(colours::kBorder);
    const QColor hover = m_error ? frame : m_theme(colours::kBorderStrong);
    const QColor focus = m_error ? frame : m_theme(colours::kPrimary);
    // The focused frame is a pixel wider; the padding gives it back, so the text stays.
    return QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
                          " padding: %6px %7px; selection-background-color: %8; }"
                          " QPlainTextEdit:hover { border-color: %4; }"
                          " QPlainTextEdit:focus { border: 2px solid %5; padding: %9px %10px; }")
        .arg(cssColour(m_theme(m_error ? colours::kDangerSoft : colours::kSurface)), cssColour(m_theme(colours::kInk)),
             cssColour(frame), cssColour(hover), cssColour(focus))
        .arg(kPaddingV)
        .arg(kPaddingH)
        .arg(cssColour(m_theme(colours::kPrimaryTint)))
        .arg(kPaddingV - 1)
        .arg(kPaddingH - 1);
}

void NameInput::dropLineBreaks()
{
    const QString text = toPlainText();
    const QString kept = withoutLineBreaks(QString(text).replace(QChar::ParagraphSeparator, QString()).replace(QChar::LineSeparator, QString()));
    if (kept == text)
        return;
    QTextCursor cursor = textCursor();
    // Replacing the text sends the caret to the start, so its place is worked out beforehand, less
    // the breaks in front of it: at position 5, the end of "ab\ncd", one break precedes it and it
    // goes to 4.
    const int breaksBefore = int(text.left(cursor.position()).count(QLatin1Char('\n')));
    const int position = cursor.position() - breaksBefore;
    {
        // Blocked so that nobody hears of the new text while the caret is still at the start.
        const QSignalBlocker quiet(this);
        setPlainText(kept);
    }
    cursor = textCursor();
    cursor.setPosition(std::clamp(position, 0, int(kept.size())));
    setTextCursor(cursor);
    // Announces the cleaned text. This runs the constructor's handler once more, which finds no
    // break left and goes straight to the line count.
    emit textChanged();
}

void NameInput::fitLines()
{
    int lines = 0;
    // Counts lines as wrapped, not paragraphs; a block not laid out yet counts as one.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    m_lines = std::clamp(lines, 1, kMaxLines);
    const int lineHeight = QFontMetrics(font()).lineSpacing();
    // With a line spacing of 18, two lines give 36 + 18 + 2 + 4 = 60.
    setFixedHeight(m_lines * lineHeight + 2 * kPaddingV + 2 + 4);
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void NameInput::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    // A new width wraps the text anew. Fixing the height can bring another resize, but height does
    // not affect wrapping, so that pass finds the same height and it ends there.
    fitLines();
}

void NameInput::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) {
            event->ignore(); // the form's shortcut
            return;
        }
        if (m_onDone)
            m_onDone();
        // Return stops here and never reaches the base class, which would insert a break.
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

NameField::NameField(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_input(new NameInput(theme))
    , m_error(new ErrorText(theme))
{
    setObjectName(QStringLiteral("nameField"));
    m_error->hide();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(space::k6);
    column->addWidget(m_input);
    column->addWidget(m_error);
}

void NameField::setError(const std::optional<QString> &error)
{
    // Whether there is an error decides, not its wording: none clears the red frame and hides the
    // message in one go.
    m_input->setError(error.has_value());
    m_error->setMessage(error.value_or(QString()));
    m_error->setVisible(error.has_value());
}

} // namespace oz
