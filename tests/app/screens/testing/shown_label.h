#pragma once
// What a label of a view says as a reader sees it, found by the label's object name: empty when
// the view has no such label or it is hidden (or none, told apart from an empty text); and
// whether a part of a view, found by its name, is on show.
#include <QLabel>
#include <QString>
#include <QTextDocumentFragment>

#include <optional>

namespace oz::test {

inline QString shownLabel(const QWidget *root, const char *name)
{
    const auto *label = root ? root->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label && label->isVisibleTo(root) ? label->text() : QString();
}

// The same, told apart from an empty text: none while the label is hidden or missing, as a
// field's error line, which shows only while there is an error.
inline std::optional<QString> shownMessage(const QWidget *root, const char *name)
{
    const auto *label = root ? root->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label && label->isVisibleTo(root) ? std::optional(label->text()) : std::nullopt;
}

// A label set in rich text (spaced lines, line breaks) as a reader reads it: its plain text.
inline QString shownPlainText(const QWidget *root, const char *name)
{
    const QString text = shownLabel(root, name);
    const auto *label = root ? root->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label && label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

inline bool isShown(const QWidget *root, const char *name)
{
    const auto *part = root ? root->findChild<QWidget *>(QLatin1String(name)) : nullptr;
    return part && part->isVisibleTo(root);
}

} // namespace oz::test
