#pragma once
// The caption above a form input: the text, then a red "*" when the input is required or a
// small "Optional" chip when it may stay empty. Sized to its content. Its colours are fixed:
// they do not follow dark mode.
#include <QWidget>

namespace oz {

struct FieldLabelParams {
    QString text;
    bool optional = false;
    bool required = false;
};

class FieldLabel final : public QWidget
{
    Q_OBJECT
public:
    explicit FieldLabel(const FieldLabelParams &params, QWidget *parent = nullptr);
};

} // namespace oz
