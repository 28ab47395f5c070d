/*
 * Checks two helpers for lists of options: one derives a unique code from a typed text, the other
 * works out the default markers after one is pressed.
 */
#include "accounting/src/domain/option_codes.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

TEST(OptionCodesTest, ACodeIsTheTextAsAKeyNeverOneAlreadyTaken)
{
    struct Case {
        QString text;
        QStringList taken;
        QString code;
    };
    // Other characters, including the "Ü", become single underscores between words and vanish at
    // the ends. Text with nothing usable falls back to "option". A taken code gets a number from 2
    // upwards until one is free: with option_3 and option_3_2 taken, the result is option_3_3.
    for (const Case &each : {Case{"option 3", {"option_1", "option_2"}, "option_3"},
                             Case{"option 3", {"option_1", "option_3"}, "option_3_2"},
                             Case{"option 3", {"option_3", "option_3_2"}, "option_3_3"},
                             Case{"option 1", {}, "option_1"},
                             Case{"Gloss Finish!", {}, "gloss_finish"},
                             Case{"  Über--Matt 2 ", {}, "ber_matt_2"},
                             Case{"!!!", {}, "option"},
                             Case{"", {"option"}, "option_2"}}) {
        SCOPED_TRACE(each.text.toStdString());
        EXPECT_EQ(codeFor(each.text, each.taken), each.code);
    }
}

// The second argument is the index of the pressed marker. Pressing one that is set clears the
// whole list, including a second default.
TEST(OptionCodesTest, PressingAMarkerLeavesAtMostOneDefault)
{
    EXPECT_EQ(defaultsAfterPress({true, false, false}, 0), (std::vector<bool>{false, false, false})) << "the default itself: none";
    EXPECT_EQ(defaultsAfterPress({true, false, false}, 2), (std::vector<bool>{false, false, true})) << "another: it moves";
    EXPECT_EQ(defaultsAfterPress({false, false}, 1), (std::vector<bool>{false, true}));
    EXPECT_EQ(defaultsAfterPress({true, true}, 1), (std::vector<bool>{false, false})) << "two defaults as loaded";
}

} // namespace
} // namespace oz::accounting
