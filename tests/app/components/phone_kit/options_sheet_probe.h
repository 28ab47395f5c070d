#pragma once
// Reads and works the phone kit's choice sheet as a user would: its options are the painted
// rows of one list view, chosen by a click on the row.
#include <toolkit/navigation/navigator.h>

#include <QAbstractButton>
#include <QListView>
#include <QStringList>
#include <QTest>

namespace oz::test {

[[nodiscard]] inline QListView *optionsList(const QWidget &root)
{
    return root.findChild<QListView *>(QStringLiteral("optionsList"));
}

// The labels of the open sheet's options, in order; empty while none is open.
[[nodiscard]] inline QStringList optionLabels(const QWidget &root)
{
    QStringList labels;
    if (const QListView *list = optionsList(root))
        for (int row = 0; row < list->model()->rowCount(); ++row)
            labels << list->model()->index(row, 0).data().toString();
    return labels;
}

// Clicks the option with this label, scrolled into view first; false when there is none.
inline bool chooseOption(const QWidget &root, const QString &label)
{
    QListView *list = optionsList(root);
    const int row = optionLabels(root).indexOf(label);
    if (!list || row < 0)
        return false;
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    return true;
}

// Whether the option with this label is the current choice; unchecked when there is none.
[[nodiscard]] inline Qt::CheckState optionCheck(const QWidget &root, const QString &label)
{
    const QListView *list = optionsList(root);
    const int row = optionLabels(root).indexOf(label);
    if (!list || row < 0)
        return Qt::Unchecked;
    return list->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>();
}

inline void cancelOptions(const QWidget &root)
{
    if (auto *cancel = root.findChild<QAbstractButton *>(QStringLiteral("optionsCancel")))
        cancel->click();
}

} // namespace oz::test
