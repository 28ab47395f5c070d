/*
 * Sets a multi-line field beside a send button and keeps both in step with the text. Typing and
 * setText reach onTextChanged through the field's own signal, which refits the height and updates
 * the button. setSending supplies the other half of the button's state; both halves are kept
 * because either may change alone. A click only calls back: the bar neither clears its text nor
 * marks itself as sending.
 */
#include "screens/task_panel/discussion/compose_bar.h"

#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/task_panel/discussion/send_button.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <cmath>

namespace oz {
namespace {

// Shared by the style sheet and fitField, whose height sum holds only while both use the same
// padding.
constexpr int kComposeFieldPadding = 8;

} // namespace

// The button is built from m_theme, so m_theme has to stay declared before m_send in the class.
ComposeBar::ComposeBar(std::function<void()> send, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_theme(std::move(theme)), m_field(new QPlainTextEdit), m_send(discussionSendButton(m_theme))
{
    setObjectName(QStringLiteral("composeBar"));
    m_field->setObjectName(QStringLiteral("composeField"));
    m_field->setPlaceholderText(kHint);
    m_field->setFont(AppFonts::ui(13, 400));
    m_field->setTabChangesFocus(true);
    m_field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_field->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The document's own margin would take height that fitField does not count.
    m_field->document()->setDocumentMargin(0);
    keepStyleSheet(m_field, [this] {
        return QStringLiteral("QPlainTextEdit#composeField { background: %1; color: %2; border: 1px solid %3; border-radius: 10px;"
                              " padding: %4px 10px; selection-background-color: %5; }"
                              "QPlainTextEdit#composeField:focus { border-color: %6; }")
            .arg(m_theme(colours::kPage).name(), m_theme(colours::kInk).name(), m_theme(colours::kBorder).name())
            .arg(kComposeFieldPadding)
            .arg(m_theme(colours::kPrimaryTint).name(), m_theme(colours::kPrimary).name());
    });
    // The style sheet's colour is for typed text; the hint takes its colour from the palette.
    keepToned(m_field, [this] {
        QPalette palette = m_field->palette();
        palette.setColor(QPalette::PlaceholderText, m_theme(colours::kInkFaint));
        m_field->setPalette(palette);
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(space::k12, space::k12, space::k12, space::k12);
    row->setSpacing(space::k8);
    row->addWidget(m_field, 1, Qt::AlignBottom);
    row->addWidget(m_send, 0, Qt::AlignBottom);
    connect(m_field, &QPlainTextEdit::textChanged, this, &ComposeBar::onTextChanged);
    connect(m_send, &QAbstractButton::clicked, this, [send = std::move(send)] {
        if (send)
            send();
    });
    // Nothing has been typed yet, so no signal has set the first height.
    fitField();
}

QString ComposeBar::text() const
{
    return m_field->toPlainText();
}

void ComposeBar::setText(const QString &text)
{
    // setPlainText resets the cursor and the undo history, so text the field already holds is not
    // set again.
    if (text != m_field->toPlainText())
        m_field->setPlainText(text);
}

void ComposeBar::setSending(bool sending)
{
    m_sending = sending;
    showSendState(m_send, m_hasText, m_sending);
}

void ComposeBar::onTextChanged()
{
    // Comes before the early return below, since the height can change while the button's state
    // does not.
    fitField();
    // Only a change of whether there is something to send redraws the button.
    const bool hasText = !m_field->toPlainText().trimmed().isEmpty();
    if (hasText == m_hasText)
        return;
    m_hasText = hasText;
    showSendState(m_send, m_hasText, m_sending);
}

void ComposeBar::fitField()
{
    // One line to four, by the wrapped lines of the text; beyond that the field scrolls.
    const QFontMetrics metrics(m_field->font());
    int lines = 0;
    // A block not laid out yet reports no lines but still counts as one. Blocks of 1, 3 and 2
    // lines make 6, held to 4 below.
    for (QTextBlock block = m_field->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 1, kMaxLines);
    // With a line spacing of 16, one line gives 16 + 16 + 4 = 36 and four give 84. The field is
    // never lower than the send button.
    const int height = lines * metrics.lineSpacing() + 2 * kComposeFieldPadding + 2 + 2;
    m_field->setFixedHeight(std::max(height, kSendButtonSide));
}

void ComposeBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, 0, width(), 1), m_theme(colours::kBorder));
}

} // namespace oz
