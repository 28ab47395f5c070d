/*
 * Builds widget layouts from nested Column, Row, Form and Grid values and checks the Qt layouts
 * that attachTo() installs on a page. Items may be widgets, plain text, nested layouts or markers,
 * and the tests read the result back through Qt's own layout classes. Attaching makes the page the
 * parent of the widgets, so those made with new here are deleted along with the page on the stack.
 */
#include "toolkit/layout/layout.h"

#include "tests/support/snapshot.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tk::layout {
namespace {

// Gives an empty string for a missing item, an item that holds no widget, or a widget that is not
// a label, so a wrong layout fails the comparison instead of crashing.
QString labelText(QLayoutItem *item)
{
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

TEST(Layout, ColumnAndRowStackTheirItemsWithMarkers)
{
    QWidget page;
    auto *search = new QLineEdit;
    auto *refresh = new QPushButton("Refresh");
    auto *table = new QLabel("table");
    Column{noMargin, Spacing{6}, Row{search, stretch, Space{12}, refresh}, table}.attachTo(&page);

    auto *column = qobject_cast<QBoxLayout *>(page.layout());
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->direction(), QBoxLayout::TopToBottom);
    EXPECT_EQ(column->contentsMargins(), QMargins());
    EXPECT_EQ(column->spacing(), 6);
    // noMargin and Spacing are settings of the column and take up no place in it, so only the row
    // and the table are counted.
    ASSERT_EQ(column->count(), 2);
    EXPECT_EQ(column->itemAt(1)->widget(), table);

    auto *row = qobject_cast<QBoxLayout *>(column->itemAt(0)->layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
    // Inside the row, stretch and Space are real items, so they count and shift the positions:
    // search 0, stretch 1, space 2, refresh 3.
    ASSERT_EQ(row->count(), 4);
    EXPECT_EQ(row->itemAt(0)->widget(), search);
    EXPECT_EQ(row->stretch(1), 1);
    EXPECT_EQ(row->itemAt(2)->spacerItem()->sizeHint().width(), 12);
    EXPECT_EQ(row->itemAt(3)->widget(), refresh);

    // Every widget of the tree now belongs to the page.
    for (QWidget *widget : {static_cast<QWidget *>(search), static_cast<QWidget *>(refresh), static_cast<QWidget *>(table)})
        EXPECT_EQ(widget->parentWidget(), &page);
}

TEST(Layout, FormPairsLabelsWithFieldsAndSpansLoneItems)
{
    QWidget page;
    auto *name = new QLineEdit;
    auto *email = new QLineEdit;
    auto *note = new QLabel("All fields are required");
    auto *nameLabel = new QLabel("Full name");
    // br ends a form row. Two items before it become label and field, and an item alone in its row
    // spans both columns. Plain text such as "Email" turns into a label.
    Form{nameLabel, name, br, "Email", email, br, note}.attachTo(&page);

    auto *form = qobject_cast<QFormLayout *>(page.layout());
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->rowCount(), 3);
    EXPECT_EQ(form->itemAt(0, QFormLayout::LabelRole)->widget(), nameLabel);
    EXPECT_EQ(form->itemAt(0, QFormLayout::FieldRole)->widget(), name);
    EXPECT_EQ(labelText(form->itemAt(1, QFormLayout::LabelRole)), "Email");
    EXPECT_EQ(form->itemAt(1, QFormLayout::FieldRole)->widget(), email);
    EXPECT_EQ(form->itemAt(2, QFormLayout::SpanningRole)->widget(), note);
    // The label made from the text must belong to the page like the widgets passed in, or nothing
    // would delete it with the page.
    EXPECT_EQ(form->itemAt(1, QFormLayout::LabelRole)->widget()->parentWidget(), &page);
}

TEST(Layout, GridFillsCellsRowByRow)
{
    QWidget page;
    auto *a = new QLabel("a");
    auto *b = new QLabel("b");
    auto *c = new QLabel("c");
    // Each item takes the next column and br starts the next row, so c lands in row 1, column 0.
    // The nested row fills a single cell as a layout, not as a widget.
    Grid{a, b, br, c, Row{"nested"}}.attachTo(&page);

    auto *grid = qobject_cast<QGridLayout *>(page.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 0)->widget(), a);
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), b);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), c);
    ASSERT_NE(grid->itemAtPosition(1, 1)->layout(), nullptr);
    EXPECT_EQ(labelText(grid->itemAtPosition(1, 1)->layout()->itemAt(0)), "nested");
}

TEST(Layout, AttachingAgainReplacesTheLayoutAndKeepsTheWidgets)
{
    QWidget page;
    auto *field = new QLineEdit;
    Column{field}.attachTo(&page);
    // Qt does not install a second layout on a widget that already has one, so the column has to
    // go first. Its field must survive that, since the new row uses the same widget.
    Row{field, stretch}.attachTo(&page);
    auto *row = qobject_cast<QBoxLayout *>(page.layout());
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->direction(), QBoxLayout::LeftToRight);
    EXPECT_EQ(row->itemAt(0)->widget(), field);
}

TEST(Layout, BuiltPageLooksLaidOut)
{
    QWidget page;
    Column{Form{"Customer", new QLineEdit("Acme Print"), br, "Quantity", new QLineEdit("250")},
           Row{stretch, new QPushButton("Cancel"), new QPushButton("Save")}}
        .attachTo(&page);
    // Saved as a picture for a look at the whole page. The test itself asks only that the snapshot
    // is not empty.
    EXPECT_FALSE(oz::test::snapshot(&page, QStringLiteral("toolkit/layout_form")).isEmpty());
}

} // namespace
} // namespace tk::layout
