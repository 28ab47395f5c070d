/*
 * Shows a text file's content in a read-only, monospaced view, with a progress ring while it loads
 * and a message if loading fails. Nothing is requested until the widget is first shown; from then
 * on each answer passes through render(), which switches between the three children. The size hint
 * depends on which of them is visible, so the layout is told after every switch.
 */
#include "screens/task_panel/text_preview_body.h"

#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/progress_ring.h"
#include "core/theme/theme_tokens.h"

#include <QFontDatabase>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kTextPreviewPadding = space::k16;

QFont textPreviewFont()
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // Sized in pixels, replacing whatever size the system's fixed font comes with.
    mono.setPixelSize(12);
    return mono;
}

// Every line of the document 1.5 times the font's height apart.
void spaceLines(QTextEdit *edit)
{
    QTextCursor cursor(edit->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat spaced;
    spaced.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    // Merging changes the line height alone and leaves the other block properties as they are.
    cursor.mergeBlockFormat(spaced);
}

} // namespace

TextPreviewBody::TextPreviewBody(QString url, FollowPreview<QString> follow, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_url(std::move(url))
    , m_follow(std::move(follow))
    , m_theme(std::move(theme))
    , m_ring(new ProgressRing(colours::kPrimary, 3, 28, m_theme))
    , m_failure(plainLabel(QStringLiteral("textPreviewFailure"), QStringLiteral("Couldn't load file preview"), AppFonts::ui(13, 500),
                           m_theme, colours::kInkMuted))
    , m_text(new QTextEdit)
{
    setObjectName(QStringLiteral("textPreviewBody"));
    m_text->setObjectName(QStringLiteral("textPreviewText"));
    m_text->setReadOnly(true);
    // Comes after setReadOnly(), which chooses interaction flags of its own and would overwrite
    // these.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setFont(textPreviewFont());
    m_text->document()->setDocumentMargin(kTextPreviewPadding);
    keepStyleSheet(m_text, [theme = m_theme] {
        return QStringLiteral("QTextEdit { background: %1; color: %2; }")
            .arg(theme(colours::kSurfaceMuted).name(), theme(colours::kInkSoft).name());
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_ring, 0, Qt::AlignCenter);
    column->addWidget(m_failure, 0, Qt::AlignCenter);
    column->addWidget(m_text, 1);
    m_failure->hide();
    m_text->hide();
}

QString TextPreviewBody::shownText() const
{
    // isVisible() also requires the parents to be on screen, so a body not yet shown gives an
    // empty text here.
    if (m_failure->isVisible())
        return m_failure->text();
    return m_text->isVisible() ? m_text->toPlainText() : QString();
}

QSize TextPreviewBody::sizeHint() const
{
    return m_text->isVisible() ? QSize(900, 640) : QSize(420, kPlaceholderHeight);
}

void TextPreviewBody::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once any answer has arrived, even a loading one, hiding and showing the widget again does
    // not start another subscription.
    if (!m_answer)
        m_follow(m_url, this, [this](const tk::AsyncValue<QString> &answer) { render(answer); });
}

void TextPreviewBody::render(const tk::AsyncValue<QString> &answer)
{
    m_answer = answer;
    // Loading takes precedence: during a reload the ring alone is visible, even if the answer also
    // carries an earlier error or value.
    const bool failed = !answer.isLoading() && answer.hasError();
    const bool shown = !answer.isLoading() && !failed && answer.hasValue();
    m_ring->setVisible(answer.isLoading());
    m_failure->setVisible(failed);
    if (shown) {
        m_text->setPlainText(*answer.value());
        // Setting the text replaces the document's content, so the spacing has to be applied again
        // each time.
        spaceLines(m_text);
    }
    m_text->setVisible(shown);
    // sizeHint() has changed with the visibility: 900 by 640 for text, a smaller box for ring or
    // message.
    updateGeometry();
}

} // namespace oz
