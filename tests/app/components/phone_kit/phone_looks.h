#pragma once
// The four ways a phone view can look: each of the kit's two looks in the light and the dark
// theme. forEachPhoneLook runs a test body under each, naming it for traces and pictures.
#include "components/phone_kit/phone_look.h"
#include "tests/app/core/testing/platform_look_scope.h"

#include <QString>

#include <gtest/gtest.h>

namespace oz::test {

[[nodiscard]] inline QString phoneLookName(PhoneLook look)
{
    return look == PhoneLook::apple ? QStringLiteral("apple") : QStringLiteral("material");
}

// `body(look, name)`, with the look pinned; `name` reads "apple_light", "material_dark" ...
template<typename Body>
void forEachPhoneLook(Body body, bool withDark = true)
{
    for (PhoneLook look : {PhoneLook::apple, PhoneLook::material})
        for (bool dark : {false, true}) {
            if (dark && !withDark)
                continue;
            const QString name = phoneLookName(look) + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
            SCOPED_TRACE(name.toStdString());
            const PhoneLookOverride pinned(look);
            const PlatformLookScope theme(dark);
            body(look, name);
        }
}

} // namespace oz::test
