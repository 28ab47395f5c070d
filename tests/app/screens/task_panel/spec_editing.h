#pragma once
// Typing into the borderless fields of the print spec editor and clicking a row's actions, as
// a user would: the field takes the focus, its text is replaced, and Enter commits it.
#include "components/form_kit/ghost_text_field.h"
#include "screens/task_panel/spec_row_actions.h"
#include "screens/task_panel/spec_row_inline.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace oz::test {

inline void typeInto(GhostTextField *field, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(field->editor());
    ASSERT_TRUE(edit);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Backspace);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

inline void clickAction(SpecRowInline *row, SpecRowActions::Action action)
{
    SpecRowActions *actions = row->actions();
    const QRect target = actions->rectOf(action);
    ASSERT_FALSE(target.isEmpty());
    QTest::mouseClick(actions, Qt::LeftButton, {}, target.center());
}

} // namespace oz::test
