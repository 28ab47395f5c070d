#pragma once
// A labelled boxed text input with the caller's icon; it reports nothing: the caller reads
// input() when it needs the text.
#include "components/form_kit/boxed_field.h"

namespace oz {

struct OzmiFieldParams {
    QString label;
    QString hint;
    KitIcon icon = FormIcon::NumberTag;
    bool required = false;
    std::optional<QString> error;
};

class OzmiField final : public BoxedField
{
    Q_OBJECT
public:
    explicit OzmiField(OzmiFieldParams params, QWidget *parent = nullptr);
};

} // namespace oz
