/*
 * Pins how the tags kept inside stock notes are read back: as text for a transaction, as a note
 * without its batch tag, and as batch details that feed the rows of a card. The expiry found in a
 * tag goes through expiryStateOf, whose result decides the suffix and colour of the card's expiry
 * row. The functions work on strings and a given time, so the tests need no server or window, and
 * a fixed time keeps their day counts from changing.
 */
#include "screens/materials/batch_meta_card.h"
#include "screens/materials/stock_note_tags.h"

#include "core/theme/theme_tokens.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(FmtTransactionNote, ReadsTheWriteOffAndBatchTagsAtTheStartOnly)
{
    // A known reason becomes a word, an unknown one such as LOST stays as written, and a note with
    // nothing left to show gives nullopt, not an empty string. Line breaks right after the tag are
    // skipped as blanks, but one inside the remaining text keeps the tag from matching, so that
    // note is shown whole.
    const struct {
        const char *note;
        std::optional<QString> shown;
    } rows[] = {
        {"[WRITEOFF:EXPIRED]", QStringLiteral("Expired")},
        {"[WRITEOFF:DAMAGED]   torn edge", QStringLiteral("Damaged · torn edge")},
        {"  [WRITEOFF:WASTAGE]\n off-cuts  ", QStringLiteral("Wastage · off-cuts")},
        {"[WRITEOFF:LOST] gone", QStringLiteral("LOST · gone")},
        {"[writeoff:damaged] x", QStringLiteral("[writeoff:damaged] x")},
        {"[BATCH:po=7] delivered Monday", QStringLiteral("delivered Monday")},
        {"[BATCH:po=7]", std::nullopt},
        {"   \n ", std::nullopt},
        {"", std::nullopt},
        {"  plain words  ", QStringLiteral("plain words")},
        {"[WRITEOFF:DAMAGED] torn\nand wet", QStringLiteral("[WRITEOFF:DAMAGED] torn\nand wet")},
        {"see [WRITEOFF:OTHER]", QStringLiteral("see [WRITEOFF:OTHER]")},
    };
    for (const auto &row : rows) {
        // Names the note in a failure's message, since all rows share one expectation.
        SCOPED_TRACE(row.note);
        EXPECT_EQ(fmtTransactionNote(QString::fromUtf8(row.note)), row.shown);
    }
}

TEST(StripBatchTag, DropsEveryTagWithTheBlanksAfterIt)
{
    EXPECT_EQ(stripBatchTag(QStringLiteral("[BATCH:supplier=Acme,po=PO-7] Rolls from the new supplier")),
              "Rolls from the new supplier");
    // Each tag goes with the line break and blanks after it, leaving "Rolls and more ", whose end
    // is then trimmed.
    EXPECT_EQ(stripBatchTag(QStringLiteral("Rolls [BATCH:po=1]\n  and [BATCH:cost=2] more ")), "Rolls and more");
    EXPECT_EQ(stripBatchTag(QStringLiteral("[BATCH:po=7]")), "");
}

TEST(BatchMeta, ReadsQuotedAndBareValuesOfTheFirstTag)
{
    // The quotes let the supplier hold a comma, which would otherwise end the value. The second
    // tag's po=2 must not replace PO-77.
    const std::optional<BatchMeta> full =
        BatchMeta::fromNote(QStringLiteral(R"(Delivered [BATCH:supplier="Acme, Inc",po=PO-77,cost=12.5,expiry=2025-06-30] [BATCH:po=2])"));
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (BatchMeta{.supplier = QStringLiteral("Acme, Inc"),
                                .po = QStringLiteral("PO-77"),
                                .cost = QStringLiteral("12.5"),
                                .expiry = QStringLiteral("2025-06-30")}));
    EXPECT_EQ(BatchMeta::fromNote(QStringLiteral("[BATCH:cost=4]")), (BatchMeta{.cost = QStringLiteral("4")}));
    EXPECT_EQ(BatchMeta::fromNote(QStringLiteral("[BATCH:supplier= Big Rolls ]"))->supplier, " Big Rolls ") << "blanks belong to a bare value";
    // A tag without a known key still gives a BatchMeta, an empty one, whereas a note without a
    // tag gives nullopt.
    EXPECT_TRUE(BatchMeta::fromNote(QStringLiteral("[BATCH:colour=red]"))->isEmpty());
    EXPECT_FALSE(BatchMeta::fromNote(QStringLiteral("no tag here")));
    EXPECT_FALSE(BatchMeta::fromNote(QStringLiteral("[batch:po=1]"))) << "the tag is case-sensitive";
    EXPECT_EQ(BatchMeta::fromNote(QStringLiteral("[BATCH:ref=xpo=9]"))->po, "9") << "a key is found anywhere in the body";
}

TEST(ExpiryState, CountsFromTheExpirysLocalMidnight)
{
    const DateTime now = DateTime::local({.year = 2025, .month = 3, .day = 10, .hour = 9});
    // Whole days are counted from 09:00 on 10 March to the expiry's midnight, and up to 90 of them
    // count as soon. The cases at the limit lie 15 hours past a whole day, so a clock change of
    // one hour can't tip them. Text that can't be read as a date counts as fresh.
    const struct {
        const char *expiry;
        ExpiryState state;
    } rows[] = {
        {"2025-03-10", ExpiryState::expired}, // its midnight has passed
        {"2025-03-09", ExpiryState::expired},
        {"2025-04-09", ExpiryState::expiringSoon}, // 30 days on
        {"2025-06-09", ExpiryState::expiringSoon}, // 90 whole days and 15 hours
        {"2025-06-10", ExpiryState::fresh},        // 91 whole days
        {"2025-09-26", ExpiryState::fresh},        // 200 days on
        {"2025-3-12", ExpiryState::expiringSoon},
        {"2024-15-01", ExpiryState::expired}, // month 15 rolls into March 2025
        {"next spring", ExpiryState::fresh},
        {"2025-xx-01", ExpiryState::fresh},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.expiry);
        EXPECT_EQ(expiryStateOf(QString::fromUtf8(row.expiry), now), row.state);
    }
}

TEST(BatchMetaCard, RowsFollowTheTagWithTheExpiryState)
{
    const DateTime now = DateTime::local({.year = 2025, .month = 3, .day = 10, .hour = 9});
    const std::vector<BatchMetaCard::Row> rows =
        BatchMetaCard::rowsOf({.supplier = QStringLiteral("Acme"), .po = QStringLiteral("PO-7"), .cost = QStringLiteral("12.5"),
                               .expiry = QStringLiteral("2025-06-30")},
                              QStringLiteral("m"), now);
    // Stops the test before the rows are indexed if one is missing.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ((std::vector<QString>{rows[0].label, rows[1].label, rows[2].label, rows[3].label}),
              (std::vector<QString>{"Supplier", "PO / Ref", "Cost", "Expiry"}));
    EXPECT_TRUE(rows[1].monospaced);
    EXPECT_EQ(rows[2].value, "12.5 / m");
    EXPECT_EQ(rows[3].value, "30/06/2025");
    EXPECT_EQ(rows[3].colour, colours::kSuccess);

    // With only the expiry set, its row is the sole one, so front() is the expiry row.
    const auto expiryRow = [&now](const char *expiry) { return BatchMetaCard::rowsOf({.expiry = QString::fromUtf8(expiry)}, {}, now).front(); };
    EXPECT_EQ(expiryRow("2025-03-10").suffix, " · Expired");
    EXPECT_EQ(expiryRow("2025-03-10").colour, colours::kDanger);
    EXPECT_EQ(expiryRow("2025-04-09").suffix, " · Expiring soon");
    EXPECT_EQ(expiryRow("2025-04-09").colour, colours::kWarning);
    // From 09:00 on 10 March to 3 June are 84 whole days, within the 90 that count as soon.
    EXPECT_EQ(expiryRow("2025-6-3").value, "2025-6-3") << "judged as 3 June, shown as written";
    EXPECT_EQ(expiryRow("2025-6-3").suffix, " · Expiring soon");
    EXPECT_EQ(expiryRow("next spring").value, "next spring");
    EXPECT_TRUE(expiryRow("next spring").suffix.isEmpty());
    EXPECT_EQ(expiryRow("next spring").colour, colours::kSuccess);
    // Only fields that are set get a row, so an empty BatchMeta gives none.
    EXPECT_EQ(BatchMetaCard::rowsOf({.cost = QStringLiteral("4")}, QStringLiteral("m"), now).size(), 1u);
    EXPECT_TRUE(BatchMetaCard::rowsOf({}, QStringLiteral("m"), now).empty());
}

} // namespace
} // namespace oz::test
