#pragma once
// The error a task form shows beside one of its inputs, as a user reads it: the message of the
// error line in the nearest field around the input that holds one; empty while that line is
// hidden.
#include "screens/tasks/create_task/prop_cell.h"

#include <QString>
#include <QWidget>

namespace oz::test {

inline QString errorBeside(const QWidget *input)
{
    for (const QWidget *field = input; field; field = field->parentWidget())
        if (const auto *error = field->findChild<ErrorText *>())
            return error->isVisibleTo(field) ? error->message() : QString();
    return {};
}

} // namespace oz::test
