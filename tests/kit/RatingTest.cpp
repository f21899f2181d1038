/*
 * Checks a row of stars: which picture each star gets for a rating, and which star lies under a
 * finger. addRating() builds the row from a sheet of four frames, and framesOf() turns the row
 * into a string of frame numbers that can be compared with a table.
 */
#include "kit/Rating.h"

#include "fixtures/TestStage.h"

#include <gtest/gtest.h>

namespace kormela {
namespace {

struct RatingTest : testing::Test, TestStage {
    /// Frames 1 to 4 are the quarters of the sheet, from left to right.
    Rating& addRating(int stars, ui::TouchListener onTouch = {})
    {
        const ui::ImageSheet sheet(u"Images/star_mark-default.png"_qs, {4, 1}, QSizeF(1, 1), 4);
        // Frame 1 is an empty star; frames 2, 3 and 4 fill the stars for a low, a middle and a
        // full or nearly full rating.
        return root.add<Rating>(sheet, QPointF(160, 100),
                                Rating::Options{32, 32, stars, 1, 2, 3, 4, std::move(onTouch)});
    }
    static QString framesOf(const Rating& rating)
    {
        QString frames;
        // The right edge of a star's part of the sheet, times 4, is its frame number: frame 3 ends
        // at 0.75, and 0.75 × 4 = 3.
        for (int star = 0; star < rating.numChildren(); ++star)
            frames += QString::number(dynamic_cast<ui::Shape&>(rating.child(star)).picture()->part.right() * 4);
        return frames;
    }
};

TEST_F(RatingTest, FillsStarsWithTheFrameOfTheRating)
{
    // All filled stars share one frame, chosen by the rating's share of the row: 2 of 3 gives
    // "331", 4 of 5 gives "44441". A rating of 9 fills three stars and no more.
    for (const auto& [count, frames] : {std::pair{0, "111"},
                                        {1, "211"},
                                        {2, "331"},
                                        {3, "444"},
                                        {9, "444"},
                                        {1, "21111"},
                                        {3, "33311"},
                                        {4, "44441"}}) {
        Rating& rating = addRating(static_cast<int>(qstrlen(frames)));
        // Fills the row first, so the next call also has to empty stars.
        rating.setRating(5);
        rating.setRating(count);
        EXPECT_EQ(framesOf(rating), QString::fromLatin1(frames));
    }
}

TEST_F(RatingTest, FindsTheStarUnderATouch)
{
    std::vector<int> touched;
    Rating& rating = addRating(3, [&](const ui::TouchEvent& event) {
        const auto* star = dynamic_cast<Rating&>(*event.target).getItem(event.position());
        if (event.isEnded())
            touched.push_back(star ? star->num : 0);
        return true;
    });
    // Three stars of 32 units around 160 reach from 112 to 208. 144 is the border between two
    // stars and belongs to neither, hence the 0; 220 misses the row, so five taps leave four
    // entries.
    for (const double x : {113, 144, 160, 207, 220})
        tap({x, 100});
    EXPECT_EQ(touched, (std::vector{1, 0, 2, 3}));

    rating.removeSelf();
    const ui::ImageSheet sheet(u"Images/Win/radio_buttons_sheet.png"_qs, {56, 28}, QSizeF(28, 28), 2);
    root.add<Rating>(sheet, ScreenGeometry::center, Rating::Options{32, 32, 5, 1, 2, 2, 2}).setRating(3);
    shot(u"rating"_qs);
}

} // namespace
} // namespace kormela
