/*
 * Creates one rectangle for each star and changes their pictures whenever the rating changes. One
 * frame, chosen by the rating as a whole, is shared by all the filled stars.
 */
#include "kit/Rating.h"

#include <algorithm>

namespace kormela {

Rating::Rating(ui::Stage& stage, ui::ImageSheet sheet, QPointF position, Options options)
    : Group(stage), sheet_(std::move(sheet)), options_(std::move(options))
{
    setAnchorChildren(true);
    setPosition(position);
    // Stars are numbered from 1 and placed at multiples of the width: 32, 64 and 96 by default.
    for (int num = 1; num <= options_.maxRating; ++num)
        stars_.push_back({addRect({num * options_.width, 0}, {options_.width, options_.height}), num});
    setRating(0);
    if (options_.onTouch)
        addTouchListener(options_.onTouch);
}

const Rating::Star* Rating::getItem(QPointF point) const
{
    const auto found = std::ranges::find_if(stars_, [point](const Star& star) {
        const QRectF box = star.face.contentBounds();
        return box.left() < point.x() && point.x() < box.right() && box.top() < point.y() && point.y() < box.bottom();
    });
    // The pointer leads into `stars_`, which is not changed after the constructor.
    return found == stars_.end() ? nullptr : &*found;
}

void Rating::setRating(int rating)
{
    for (const Star& star : stars_) {
        // With a rating of 2 out of 5, two stars get the middle frame and three get `noneRating`.
        // A missing frame sets an empty picture, which clears what the star showed before.
        const auto frame = star.num <= rating ? filledFrame(rating) : options_.noneRating;
        star.face.setFillPicture(frame ? sheet_.frame(stage(), *frame) : ui::Picture());
    }
}

std::optional<int> Rating::filledFrame(int rating) const
{
    if (rating == 1)
        return options_.lowRating;
    // Integer division rounds the middle down: out of 3, 2 is middle and 3 is high; out of 4, 2 is
    // middle and 3 is already high.
    return rating <= (options_.maxRating + 1) / 2 ? options_.midRating : options_.highRating;
}

} // namespace kormela
