#pragma once
// What a label of a view says as a reader sees it, found by the label's object name: empty when
// the view has no such label or it is hidden.
#include <QLabel>
#include <QString>

namespace oz::test {

inline QString shownLabel(const QWidget *root, const char *name)
{
    const auto *label = root ? root->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label && label->isVisibleTo(root) ? label->text() : QString();
}

} // namespace oz::test
