#pragma once
// One group of sections on the phone hub: the group's name as a heading in the accent colour,
// then a row per section with the section's icon in a disc of the group's colour, its label and,
// when the section counts something, a red badge at the trailing edge. A tap gives a selection
// click and opens the section.
#include "accounting/src/providers/ac_section.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace oz::accounting {

// The colour of a group on the hub, by the group's name; a name outside the table is muted slate.
[[nodiscard]] QColor phoneGroupColor(const QString &group);

// The sections of the hub by group: groups in the order of their first section, each group's
// sections in section order.
struct PhoneSectionGroupValue {
    QString name;
    std::vector<AcSection> sections;
};
[[nodiscard]] std::vector<PhoneSectionGroupValue> phoneSectionGroups();

class PhoneSectionRow;

class PhoneSectionGroup final : public QWidget
{
public:
    PhoneSectionGroup(PhoneSectionGroupValue group, std::function<void(AcSection)> onOpen, QWidget *parent = nullptr);

    void setBadges(const std::function<std::optional<QString>(AcSection)> &badgeOf);

private:

    std::vector<PhoneSectionRow *> m_rows;
};

} // namespace oz::accounting
