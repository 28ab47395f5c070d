/*
 * Wraps a line edit or plain text edit so that the editor itself is transparent and everything
 * around it is painted by an outline widget behind it. The outline holds no state: at each paint
 * it reads the box's error, target, hint and decoration and the editor's focus and text. Whatever
 * changes one of these must therefore call update() on the outline, which the setters, the event
 * filter and the textChanged connections do. The error text is a separate label under the outline,
 * hidden while there is no error.
 */
#include "accounting/src/ui/kit/ac_input_box.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_field.h"
#include "accounting/src/ui/kit/ac_label.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/keep_toned.h"
#include "core/theme/theme_tokens.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

constexpr int kErrorGap = 5;

// An editor of another class reads as empty, so its hint would stay painted whatever it holds.
QString textOf(const QWidget *editor)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(editor))
        return line->text();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(editor))
        return plain->toPlainText();
    return {};
}

// The editor drawn on the box: no frame, no ground of its own, the palette's ink.
void makeFrameless(QWidget *editor)
{
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        line->setFrame(false);
        line->setTextMargins(0, 0, 0, 0);
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor)) {
        plain->setFrameShape(QFrame::NoFrame);
        // A text document has a margin by default; at zero the text starts where the hint is
        // painted, as the hint has no inset for this editor.
        plain->document()->setDocumentMargin(0);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->viewport()->setAutoFillBackground(false);
    }
    keepToned(editor, [editor] {
        QPalette palette = editor->palette();
        palette.setColor(QPalette::Base, Qt::transparent);
        palette.setColor(QPalette::Text, AcColors::ink());
        palette.setColor(QPalette::Disabled, QPalette::Text, AcColors::slate500());
        editor->setPalette(palette);
        editor->setStyleSheet(QStringLiteral("background: transparent; border: none; padding: 0;"));
    });
}

} // namespace

// The outlined area: its ground, its outline in the state of the moment and the hint while the
// editor is empty, all painted behind the editor.
class AcInputOutline final : public QWidget
{
public:
    explicit AcInputOutline(AcInputBox *box) : QWidget(box), m_box(box) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const AcInputDecoration &look = m_box->m_decoration;
        // The cell look skips this whole block, so there an error shows only as the text below.
        if (look.outlined) {
            const bool focused = m_box->m_editor->hasFocus();
            const bool failed = m_box->m_error.has_value();
            const qreal pen = focused ? 1.5 : 1.0;
            // An error wins over all else, then comes the target state, then the focus. The target
            // replaces only the colour: the width was chosen from the focus above and stays 1.5
            // while the editor has it.
            QColor edge = failed ? AcColors::red() : focused && m_box->isEnabled() ? AcColors::blue() : AcColors::line();
            if (!failed && m_box->m_targeted) {
                edge = *m_box->m_targeted ? AcColors::blue() : AcColors::line();
                if (*m_box->m_targeted)
                    edge.setAlphaF(0.6);
            }
            painter.setPen(QPen(edge, pen));
            // An input that cannot be edited now sits on a muted ground.
            painter.setBrush(m_box->m_editor->isEnabled() ? AcColors::surface() : AcColors::slate50());
            // A stroke lies half on each side of its path, so the path moves in by half the pen,
            // 0.75 for a focused one, or the widget's edge would clip it.
            painter.drawRoundedRect(QRectF(rect()).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2), kAcFieldRadius, kAcFieldRadius);
        }
        if (!m_box->m_hint.isEmpty() && m_box->isEditorEmpty()) {
            painter.setFont(acFont(12.5));
            painter.setPen(AcColors::slate400());
            // A line edit keeps two pixels on each side of its text.
            const int inset = qobject_cast<QLineEdit *>(m_box->m_editor) ? 2 : 0;
            // The editor sits in the outline's own layout, so its geometry is already in the
            // coordinates painted here.
            const QRect room = m_box->m_editor->geometry().adjusted(inset, 0, -inset, 0);
            const Qt::Alignment vertical = qobject_cast<QLineEdit *>(m_box->m_editor) ? Qt::AlignVCenter : Qt::AlignTop;
            painter.drawText(room, int(m_box->m_alignment | vertical), acElided(painter.font(), m_box->m_hint, room.width()));
        }
    }

private:
    AcInputBox *m_box;
};

AcInputDecoration acInputDecoration(const QString &hint, const QString &prefixText, QWidget *suffix)
{
    return {.hint = hint, .prefixText = prefixText, .suffix = suffix, .outlined = true};
}

AcInputDecoration acCellDecoration(const QString &hint)
{
    return {.hint = hint, .outlined = false};
}

// Adding the editor, prefix, leading and suffix to the outline's layout makes them children of the
// outline, which then owns them. The outline gets the box's pointer before the box is fully built;
// that works because it is only stored there and first read at a paint.
AcInputBox::AcInputBox(AcInputDecoration decoration, QWidget *editor, QWidget *parent)
    : QWidget(parent), m_decoration(decoration), m_editor(editor), m_outline(new AcInputOutline(this)),
      m_prefix(acLabel(QStringLiteral("acInputPrefix"), decoration.prefixText, [] { return AcTextStyle{acFont(12.5), AcColors::slate500()}; })),
      m_errorLabel(acParagraph(QStringLiteral("acInputError"), {}, [] { return AcTextStyle{acFont(11), AcColors::red700()}; })),
      m_hint(decoration.hint)
{
    setObjectName(QStringLiteral("acInputBox"));
    m_outline->setObjectName(QStringLiteral("acInputOutline"));
    makeFrameless(editor);
    // The outline paints the focus of another widget, so it has to be told when that focus
    // changes.
    editor->installEventFilter(this);
    auto *row = new QHBoxLayout(m_outline);
    const int side = decoration.outlined ? 11 : 8;
    row->setContentsMargins(side, 9, side, 9);
    row->setSpacing(0);
    if (decoration.leading) {
        row->addWidget(decoration.leading);
        row->addSpacing(space::k8);
    }
    row->addWidget(m_prefix);
    m_prefix->setVisible(!decoration.prefixText.isEmpty());
    row->addWidget(editor, 1);
    if (decoration.suffix) {
        // The gap is the suffix's own, so a hidden suffix leaves none.
        decoration.suffix->setContentsMargins(6, 0, 0, 0);
        row->addWidget(decoration.suffix);
    }
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kErrorGap);
    column->addWidget(m_outline);
    column->addWidget(m_errorLabel);
    m_errorLabel->hide();
    // Focus given to the box goes on to the editor.
    setFocusProxy(editor);
    // The hint comes and goes with the text, and the editor's own repaint does not redraw the
    // outline around it.
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        connect(line, &QLineEdit::textChanged, m_outline, qOverload<>(&QWidget::update));
    if (auto *plain = qobject_cast<QPlainTextEdit *>(editor))
        connect(plain, &QPlainTextEdit::textChanged, m_outline, qOverload<>(&QWidget::update));
}

void AcInputBox::setHint(const QString &hint)
{
    // The decoration keeps the hint it was built with; painting and hint() read this member.
    m_hint = hint;
    m_outline->update();
}

void AcInputBox::setPrefixText(const QString &prefix)
{
    m_prefix->setText(prefix);
    m_prefix->setVisible(!prefix.isEmpty());
}

void AcInputBox::setTextAlignment(Qt::Alignment alignment)
{
    // Only the horizontal part is kept, because the hint's painting adds a vertical flag of its
    // own, centred for a line edit and top for a plain text edit.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    if (auto *line = qobject_cast<QLineEdit *>(m_editor))
        line->setAlignment(m_alignment | Qt::AlignVCenter);
    m_outline->update();
}

void AcInputBox::setErrorLines(int lines)
{
    // Takes effect at the next setError with a different message, so set it before the error.
    m_errorLines = lines;
}

void AcInputBox::setError(const std::optional<QString> &message)
{
    if (message == m_error)
        return;
    m_error = message;
    m_errorLabel->setText(message.value_or(QString()));
    // The limit is whole lines: 3 lines at a spacing of 14 give at most 42.
    m_errorLabel->setMaximumHeight(m_errorLabel->fontMetrics().lineSpacing() * m_errorLines);
    m_errorLabel->setVisible(message.has_value());
    m_outline->update();
}

void AcInputBox::setTargeted(std::optional<bool> targeted)
{
    if (targeted == m_targeted)
        return;
    m_targeted = targeted;
    m_outline->update();
}

bool AcInputBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event is passed on, so the editor still handles its focus as usual.
    if (watched == m_editor && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_outline->update();
    return QWidget::eventFilter(watched, event);
}

bool AcInputBox::isEditorEmpty() const
{
    return textOf(m_editor).isEmpty();
}

} // namespace oz::accounting
