#pragma once
// Parts of a view found as a reader finds them: by the text they show, in the order their
// layout stands them, and in the ink their text is drawn in.
#include <QAbstractItemView>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace oz::test {

// The first part of type T below `root` that shows `text` (a button's or a label's), or none.
template<class T>
T *withText(const QWidget *root, const QString &text)
{
    for (T *part : root->findChildren<T *>())
        if (part->text() == text)
            return part;
    return nullptr;
}

// The part of type T named `name` below `root` while it is on show, else none.
template<class T>
T *shownNamed(const QWidget *root, const char *name)
{
    T *part = root->findChild<T *>(QLatin1String(name));
    return part && part->isVisibleTo(root) ? part : nullptr;
}

// The part named `objectName` below `root` that a screen reader calls `spoken`, or none.
inline QWidget *heardAs(const QWidget *root, const char *objectName, const QString &spoken)
{
    for (QWidget *part : root->findChildren<QWidget *>(QLatin1String(objectName)))
        if (part->accessibleName() == spoken)
            return part;
    return nullptr;
}

// The first of the parts named that is on show below `root`, such as a panel's back arrow on
// a phone and its close button otherwise.
inline QWidget *firstShown(const QWidget *root, std::initializer_list<const char *> names)
{
    for (const char *name : names)
        if (auto *part = root->findChild<QWidget *>(QLatin1String(name)); part && part->isVisibleTo(root))
            return part;
    return nullptr;
}

// The parts of type T that `layout` and the layouts in it stand, in their order, hidden ones left out.
template<class T>
void collectInLayoutOrder(const QLayout *layout, std::vector<T *> &found)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (auto *part = qobject_cast<T *>(item->widget()); part && !part->isHidden())
            found.push_back(part);
        else if (item->layout())
            collectInLayoutOrder(item->layout(), found);
    }
}

// The shown parts of type T in the layout that holds the first of them below `root`, top to bottom.
template<class T>
std::vector<T *> inLayoutOrder(const QWidget *root)
{
    std::vector<T *> found;
    const T *first = root->findChild<T *>();
    if (first && first->parentWidget() && first->parentWidget()->layout())
        collectInLayoutOrder(first->parentWidget()->layout(), found);
    return found;
}

// The texts of a list's rows as its model hands them to the view to show, in order.
inline QStringList rowTexts(const QAbstractItemView *view)
{
    QStringList texts;
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(Qt::DisplayRole).toString();
    return texts;
}

// The colour a label's text is drawn in, as its style sets it.
inline QColor shownInk(const QWidget *root, const char *name)
{
    auto *label = root->findChild<QLabel *>(QLatin1String(name));
    if (!label)
        return {};
    label->ensurePolished();
    return label->palette().color(label->foregroundRole());
}

} // namespace oz::test
