/*
 * Shows text that gets a visible frame when hovered or focused, around either a QLineEdit or a
 * QPlainTextEdit, depending on the mode; just one of the two is created. The user's edits pass a
 * filter, a validator for the first and filterPlainEdit() for the second, and then reach
 * onChanged. Ending the edit goes through submit(), which skips a text equal to the last one
 * reported. An event filter on the editor and on the application drives this, and it also reports
 * when the mouse is released elsewhere. Texts set by the caller do not trigger onChanged.
 */
#include "components/form_kit/ghost_text_field.h"

#include "components/form_kit/edit_filters.h"
#include "components/keep_toned.h"
#include "core/theme/app_fonts.h"
#include "core/theme/css_colour.h"
#include "core/theme/theme_tokens.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

namespace oz {
namespace {

constexpr int kLeftPadding = 6;
constexpr int kRightPadding = 5;
constexpr int kCaretRoom = 2;

bool leftWithTheWindow(Qt::FocusReason reason)
{
    // Qt gives the popup reason when a menu, such as the editor's context menu, takes the focus,
    // so opening one does not submit the text.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

bool usesLineEdit(GhostFieldMode mode)
{
    return mode == GhostFieldMode::singleLine || mode == GhostFieldMode::inlineText;
}

QString editorStyle(const char *type, const QColor &ink)
{
    return QStringLiteral("%1 { background: transparent; border: none; padding: 0; margin: 0; color: %2; }")
        .arg(QString::fromLatin1(type), cssColour(ink));
}

} // namespace

GhostTextField::GhostTextField(GhostTextFieldParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_font(m_params.style.value_or(type::body()))
    , m_hover(this)
    , m_fill(this, std::chrono::milliseconds(140), QEasingCurve::OutCubic)
    , m_border(this, std::chrono::milliseconds(140), QEasingCurve::OutCubic)
{
    setObjectName(QStringLiteral("ghostTextField"));
    // Makes Qt repaint the field when the mouse enters or leaves, which paintEvent() needs to show
    // the hover colours.
    setAttribute(Qt::WA_Hover);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kLeftPadding, verticalPadding(), kRightPadding, verticalPadding());
    QWidget *edit = nullptr;
    if (usesLineEdit(m_params.mode)) {
        m_line = new QLineEdit(m_params.initialText, this);
        m_line->setFrame(false);
        m_line->setPlaceholderText(m_params.hint);
        const bool oneLineRules = m_params.mode == GhostFieldMode::inlineText;
        // Both rules can apply at once, and a plain single line needs no validator. The line edit
        // is the validator's parent and deletes it.
        if (m_params.decimal || oneLineRules)
            m_line->setValidator(new EditFilter({.decimalPlaces = m_params.decimal ? std::optional(2) : std::nullopt,
                                                 .noLineBreaks = oneLineRules},
                                                m_line));
        // textEdited, unlike textChanged, is not sent for setText(), so only the user's edits are
        // reported.
        connect(m_line, &QLineEdit::textEdited, this, &GhostTextField::onEdited);
        edit = m_line;
    } else {
        m_plain = new QPlainTextEdit(this);
        m_plain->setPlainText(m_params.initialText);
        m_plain->setPlaceholderText(m_params.hint);
        m_plain->setFrameShape(QFrame::NoFrame);
        m_plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // fitPlainHeight() computes the height from lines alone and has no share for a document
        // margin.
        m_plain->document()->setDocumentMargin(0);
        m_plain->setCursorWidth(2);
        // The initial text goes in before textChanged is connected, so it is not reported; it is
        // noted here as the text to return to if the first edit is refused.
        m_acceptedPlainText = m_params.initialText;
        connect(m_plain, &QPlainTextEdit::textChanged, this, &GhostTextField::filterPlainEdit);
        connect(m_plain->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                &GhostTextField::fitPlainHeight);
        edit = m_plain;
    }
    edit->setObjectName(QStringLiteral("ghostEditor"));
    edit->setFont(m_font);
    edit->setAttribute(Qt::WA_MacShowFocusRect, false);
    edit->installEventFilter(this);
    row->addWidget(edit);
    // The sheet sets only the text colour, so the hint and the selection get theirs through the
    // palette. m_theme is read inside the function, so each run takes its current colours.
    keepToned(this, [this, edit] {
        edit->setStyleSheet(editorStyle(m_line ? "QLineEdit" : "QPlainTextEdit", m_theme(colours::kInk)));
        QPalette colours = edit->palette();
        colours.setColor(QPalette::PlaceholderText, m_theme(colours::kBorderStrong));
        colours.setColor(QPalette::Highlight, m_theme(colours::kPrimarySoft));
        colours.setColor(QPalette::HighlightedText, m_theme(colours::kInk));
        edit->setPalette(colours);
    });
    if (m_params.mode == GhostFieldMode::inlineText) {
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        fitInlineWidth();
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    if (m_plain)
        fitPlainHeight();
    // Needed to see mouse releases outside the field. It also means that the editor's events can
    // pass eventFilter() twice, first from the application and then from the editor itself; the
    // comparison in submit() keeps the second pass from reporting again.
    qApp->installEventFilter(this);
}

GhostTextField::~GhostTextField() = default;

QString GhostTextField::text() const
{
    return m_line ? m_line->text() : m_plain->toPlainText();
}

void GhostTextField::setText(const QString &text)
{
    if (m_line) {
        m_line->setText(text);
        // A long text shown while not being edited reads from its start.
        if (!m_line->hasFocus())
            m_line->home(false);
        if (m_params.mode == GhostFieldMode::inlineText)
            fitInlineWidth();
        return;
    }
    // setPlainText() sends textChanged at once, and the flag makes filterPlainEdit() ignore it.
    // The accepted text is therefore updated by hand; otherwise a later refused edit would bring
    // back an older one.
    m_filtering = true;
    m_plain->setPlainText(text);
    m_acceptedPlainText = text;
    m_filtering = false;
}

// Noting the text as submitted means that leaving the field without a change reports nothing.
// After a plain setText() it would be reported if it differs from the last one.
void GhostTextField::showAsReported(const QString &text)
{
    setText(text);
    m_lastSubmitted = text;
}

QWidget *GhostTextField::editor() const
{
    return m_line ? static_cast<QWidget *>(m_line) : m_plain;
}

int GhostTextField::verticalPadding() const
{
    // pixelSize() is -1 for a font sized in points, so the point size steps in. A size of 20 gives
    // 7; a size of 10 gives 3.5, which is raised to 4.
    const qreal size = m_font.pixelSize() > 0 ? m_font.pixelSize() : m_font.pointSizeF();
    return int(std::clamp(size * 0.35, 4.0, 10.0));
}

// A mouse release over a visible companion does not count as outside in eventFilter(). There is
// room for one: a second call replaces the first.
void GhostTextField::treatAsInside(QWidget *companion)
{
    m_companion = companion;
}

bool GhostTextField::focused() const
{
    return editor()->hasFocus();
}

void GhostTextField::submit(const QString &text)
{
    if (text != m_lastSubmitted) {
        // Noted before the callback and before the focus goes, since clearFocus() sends a FocusOut
        // that enters submit() again; the same text then stops at the comparison.
        m_lastSubmitted = text;
        if (m_params.onSubmit)
            m_params.onSubmit(text);
    }
    if (focused())
        editor()->clearFocus();
}

void GhostTextField::onEdited()
{
    if (m_params.mode == GhostFieldMode::inlineText)
        fitInlineWidth();
    if (m_params.onChanged)
        m_params.onChanged(text());
}

void GhostTextField::filterPlainEdit()
{
    // The corrections below change the text and so send textChanged again; this ends that inner
    // call.
    if (m_filtering)
        return;
    QString current = m_plain->toPlainText();
    const bool refused = m_params.decimal && !isDecimalDraft(current, 2);
    const bool breaksGo = m_params.mode == GhostFieldMode::label && current != withoutLineBreaks(current);
    // The change has already happened when the signal comes, so it is corrected afterwards. A
    // refusal wins over cleaning: at "12.50" a further 5 gives "12.505", and "12.50" is put back.
    if (refused || breaksGo) {
        m_filtering = true;
        if (refused) {
            m_plain->setPlainText(m_acceptedPlainText);
        } else {
            m_plain->setPlainText(withoutLineBreaks(current));
        }
        // setPlainText() leaves the caret at the start, where further typing would go in front of
        // the text.
        m_plain->moveCursor(QTextCursor::End);
        m_filtering = false;
        current = m_plain->toPlainText();
        // After a refusal the text is what it was, so nothing is reported; a cleaned text goes on
        // and is.
        if (refused)
            return;
    }
    m_acceptedPlainText = current;
    if (m_params.onChanged)
        m_params.onChanged(current);
}

void GhostTextField::fitInlineWidth()
{
    const QFontMetrics metrics(m_font);
    const int content = std::max(metrics.horizontalAdvance(m_line->text()), metrics.horizontalAdvance(m_line->placeholderText()));
    // A content 40 wide asks for 40 + 6 + 5 + 2 + 4 = 57. With neither text nor hint the field
    // falls to minWidth, which must not exceed maxWidth for std::clamp.
    const int wanted = content == 0 ? 0 : content + kLeftPadding + kRightPadding + kCaretRoom + 4;
    setFixedWidth(std::clamp(wanted, m_params.minWidth, m_params.maxWidth));
}

void GhostTextField::fitPlainHeight()
{
    const QFontMetrics metrics(m_font);
    int lines = 0;
    // A block is one paragraph and may wrap into several lines. One that has not been laid out yet
    // reports none and counts as one.
    for (QTextBlock block = m_plain->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    const int content = std::max(1, lines) * metrics.lineSpacing() + 2;
    // This resize comes back here through eventFilter(). The width is the same, so the count is
    // too, and setting an equal height ends the round.
    m_plain->setFixedHeight(content);
    setFixedHeight(content + 2 * verticalPadding());
}

void GhostTextField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = m_theme.dark();
    // Half a pixel inwards puts the one-pixel pen on whole pixels and inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = faded(m_theme(colours::kSurface), 0);
    QColor border = dark ? QColor(Qt::transparent) : m_theme(colours::kSurface);
    // Focus is tested before hovering, so a field being edited keeps its look under the mouse.
    if (focused()) {
        border = dark ? QColor::fromRgba(colours::kGhostFocusBorderDark) : QColor::fromRgba(colours::kBorderStrong);
        painter.setPen(Qt::NoPen);
        painter.setBrush(faded(QColor::fromRgba(colours::kShadow), 0.04));
        // The shadow lies one pixel lower and is painted first, so the field covers all but its
        // lower edge.
        painter.drawRoundedRect(frame.translated(0, 1), 6, 6);
    } else if (m_hover.isOn()) {
        fill = dark ? QColor::fromRgba(colours::kGhostHoverFillDark) : QColor::fromRgba(colours::kSurfaceMuted);
        border = dark ? QColor::fromRgba(colours::kGhostHoverBorderDark) : QColor::fromRgba(colours::kBorder);
    }
    if (focused())
        fill = m_theme(colours::kSurface);
    painter.setPen(QPen(m_border.follow(border), 1));
    painter.setBrush(m_fill.follow(fill));
    painter.drawRoundedRect(frame, 6, 6);
}

bool GhostTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == editor()) {
        switch (event->type()) {
        case QEvent::FocusIn:
            // The frame belongs to this widget and not to the editor, so a change of the editor's
            // focus has to ask for its repaint.
            update();
            break;
        case QEvent::FocusOut:
            update();
            // Focus that only leaves with the window (another window active, the window closing)
            // comes back with it: editing has not ended.
            if (!leftWithTheWindow(static_cast<QFocusEvent *>(event)->reason())) {
                submit(text());
                if (m_line)
                    m_line->home(false);
            }
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Enter ends the edit here and goes no further, so a dialog around does not act on it.
            if (enter && m_params.mode != GhostFieldMode::multiline) {
                submit(text());
                return true;
            }
            if (key->key() == Qt::Key_Escape && focused()) {
                // The FocusOut that follows submits the text as it stands: Escape ends the edit
                // and does not bring back the earlier text.
                editor()->clearFocus();
                return true;
            }
            break;
        }
        case QEvent::Resize:
            // A new width wraps the text differently and may change the number of lines.
            if (m_plain)
                fitPlainHeight();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && focused()
               && (watched->isWidgetType() || watched->isWindowType())) {
        // One release reaches the window and then widget after widget up to a parent that takes
        // it, always with the same time stamp: it is reported once.
        const auto *release = static_cast<QMouseEvent *>(event);
        // The watched object can be any widget or window with its own origin, so positions are
        // compared on the screen.
        const QPoint global = release->globalPosition().toPoint();
        const auto over = [&global](const QWidget *widget) {
            return widget && widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
        };
        if (release->timestamp() != m_lastOutsideRelease && !over(this) && !over(m_companion)) {
            m_lastOutsideRelease = release->timestamp();
            // Called directly and not through submit(): the text is reported even when unchanged,
            // and the focus stays. The release itself is only observed and still reaches its
            // target.
            if (m_params.onSubmit)
                m_params.onSubmit(text());
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
