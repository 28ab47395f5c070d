#pragma once
// What a list or panel shows when it has nothing: an icon in a small square, a title and an
// optional line of explanation, centred.
#include "accounting/src/ui/kit/ac_icon.h"

#include <QString>
#include <QWidget>

namespace oz::accounting {

class AcEmptyState final : public QWidget
{
public:
    AcEmptyState(AcIcon icon, const QString &title, const QString &message = {}, QWidget *parent = nullptr);
};

} // namespace oz::accounting
