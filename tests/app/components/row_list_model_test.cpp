// The shared list model: each change of rows reaches the views as removals, moves, insertions and
// repaints, never as a reset, so a view's selection and current row follow their record; checked
// with Qt's model tester watching every signal.
#include "components/row_list_model.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

namespace oz::test {
namespace {

// Equality takes in the title as well as the id, so two cards can share a key and still count as
// different records.
struct Card {
    QString id;
    QString title;
    friend bool operator==(const Card &, const Card &) = default;
};

using CardModel = RowListModel<Card, QString>;

// Makes one card per letter, with the letter as its key and a title derived from it. A letter
// found in both the before and after strings therefore gives equal cards, and only places,
// arrivals and departures differ.
std::vector<Card> cards(const QString &ids)
{
    std::vector<Card> result;
    for (const QChar id : ids)
        result.push_back({QString(id), QStringLiteral("card ") + id});
    return result;
}

// Reads the rows back into the same one-letter notation, so a single string comparison checks both
// content and order.
QString idsOf(const CardModel &model)
{
    QString result;
    for (const Card &card : model.rows())
        result += card.id;
    return result;
}

struct RowChange {
    const char *name;
    const char *before;
    const char *after;
    int removed; // rows the views were told left
    int inserted;
    bool moved;  // a layout change was told
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// otherwise it would dump the struct's bytes.
void PrintTo(const RowChange &row, std::ostream *out)
{
    *out << row.name;
}

class RowListModelChanges : public testing::TestWithParam<RowChange> {};

TEST_P(RowListModelChanges, TellsTheViewsEachEditAndNeverResets)
{
    const RowChange &change = GetParam();
    CardModel model([](const Card &card) { return card.id; });
    // Attached while the model is still empty, so the first fill is checked too. In Fatal mode the
    // first broken model rule aborts the run.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(cards(QString::fromLatin1(change.before)));

    QItemSelectionModel selection(&model);
    const QString kept = QStringLiteral("c");
    // The "first rows" case starts empty and has no c, so there nothing is selected and the last
    // block is skipped.
    if (const QModelIndex current = model.indexOf(kept); current.isValid())
        selection.setCurrentIndex(current, QItemSelectionModel::SelectCurrent);

    // The spies are made after the first fill, so they count only what the second setRows tells.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy layouts(&model, &QAbstractItemModel::layoutChanged);
    int removed = 0;
    int inserted = 0;
    // Counts rows, not signals, because one signal can carry a run with both ends included. Going
    // from abcdefg to acg drops b alone and d to f, which is 1 + 3 = 4 rows however they are
    // grouped.
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [&](const QModelIndex &, int first, int last) {
        removed += last - first + 1;
    });
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
        inserted += last - first + 1;
    });

    model.setRows(cards(QString::fromLatin1(change.after)));

    EXPECT_EQ(idsOf(model), QString::fromLatin1(change.after));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed, change.removed);
    EXPECT_EQ(inserted, change.inserted);
    // Only whether a layout change was told matters here, not how many.
    EXPECT_EQ(layouts.count() > 0, change.moved);
    if (QString::fromLatin1(change.before).contains(kept) && QString::fromLatin1(change.after).contains(kept)) {
        ASSERT_TRUE(selection.currentIndex().isValid());
        EXPECT_EQ(model.rowAt(selection.currentIndex().row())->id, kept) << "the current row follows its record";
        EXPECT_TRUE(selection.isSelected(model.indexOf(kept)));
    }
}

// In the mixed case abcdef becomes fxcayb: d and e leave, x and y arrive, and the survivors a, b,
// c, f end up as f, c, a, b, so a move is expected too. In "replaced wholly" no key survives, so
// there is nothing to move.
INSTANTIATE_TEST_SUITE_P(
    Edits, RowListModelChanges,
    testing::Values(RowChange{"nothing", "abcde", "abcde", 0, 0, false},
                    RowChange{"first rows", "", "abc", 0, 3, false},
                    RowChange{"all gone", "abc", "", 3, 0, false},
                    RowChange{"appended", "abc", "abcde", 0, 2, false},
                    RowChange{"prepended", "cde", "abcde", 0, 2, false},
                    RowChange{"runs removed", "abcdefg", "acg", 4, 0, false},
                    RowChange{"inserted between", "aceg", "abcdefg", 0, 3, false},
                    RowChange{"reversed", "abcde", "edcba", 0, 0, true},
                    RowChange{"one moved to the top", "abcde", "dabce", 0, 0, true},
                    RowChange{"moved, removed and inserted", "abcdef", "fxcayb", 2, 2, true},
                    RowChange{"replaced wholly", "abc", "xyz", 3, 3, false}),
    [](const testing::TestParamInfo<RowChange> &info) {
        QString name = QString::fromLatin1(info.param.name);
        // GoogleTest accepts only letters, digits and underscores in these names, so "first rows"
        // becomes "firstrows". Names must still differ from each other once stripped.
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z]")), QString());
        return name.toStdString();
    });

TEST(RowListModel, RepaintsOnlyTheRunsWhoseRecordChanged)
{
    CardModel model([](const Card &card) { return card.id; }, [](const Card &card) { return card.title; });
    model.setRows(cards(QStringLiteral("abcdef")));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    // Keys and order stay the same, so the titles of b, c and f are the only difference.
    std::vector<Card> next = cards(QStringLiteral("abcdef"));
    next[1].title = QStringLiteral("renamed b");
    next[2].title = QStringLiteral("renamed c");
    next[5].title = QStringLiteral("renamed f");
    model.setRows(next);

    // Rows 1 and 2 are neighbours and share one signal, whose first two arguments are the top and
    // bottom index; row 5 stands apart and gets its own.
    ASSERT_EQ(changes.count(), 2);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changes[0][1].toModelIndex().row(), 2);
    EXPECT_EQ(changes[1][0].toModelIndex().row(), 5);
    EXPECT_EQ(model.index(2).data().toString(), QStringLiteral("renamed c"));
    EXPECT_EQ(CardModel::rowAt(model.index(5))->title, QStringLiteral("renamed f"));
    EXPECT_EQ(CardModel::rowAt(QModelIndex()), nullptr);
}

} // namespace
} // namespace oz::test
