#pragma once
// New record ids in the usual lower-case 8-4-4-4-12 text form: time-based (version 1) where the
// server expects ids to sort by creation, random (version 4) everywhere else. QUuid has no v1.
#include <QtCore/QString>

namespace oz {

class Uuid final
{
public:
    // Timestamp from Clock, clock sequence and a multicast-marked node from RandomSource (no
    // hardware address leaves the machine); strictly increasing within the process.
    [[nodiscard]] static QString v1();
    [[nodiscard]] static QString v4();
};

} // namespace oz
