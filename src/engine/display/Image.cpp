/*
 * Shows pictures as the fill of a rectangle. An `ImageSheet` cuts numbered frames out of one
 * picture by setting the part to show, and a `Sprite` maps its current sequence and frame to such
 * a number. Playing is a timer that calls `setFrame` again and again, so each step replaces the
 * fill.
 */
#include "engine/display/Image.h"

#include "engine/Stage.h"
#include "platform/Clock.h"

#include <algorithm>

namespace kormela::ui {

Image::Image(Stage& stage, const Picture& picture, std::optional<QSizeF> size)
    : Rect(stage, size.value_or(picture.naturalSize))
{
    setFillPicture(picture);
}

void Image::fitWidth(double width)
{
    // Without a width there is no ratio to scale by, so the size stays. A 200 by 100 image fitted
    // to 50 becomes 50 by 25.
    if (this->width() > 0)
        setSize(size() * (width / this->width()));
}

void Image::fitHeight(double height)
{
    if (this->height() > 0)
        setSize(size() * (height / this->height()));
}

ImageSheet::ImageSheet(QString resourceName, QSizeF sheetSize, std::vector<QRectF> frames)
    : resourceName_(std::move(resourceName)), sheetSize_(sheetSize), frames_(std::move(frames))
{}

ImageSheet::ImageSheet(QString resourceName, QSizeF sheetSize, QSizeF frameSize, int frameCount)
    : resourceName_(std::move(resourceName)), sheetSize_(sheetSize)
{
    // A partial column does not count, and there is at least one: a sheet 100 wide with frames 30
    // wide has 3, so `i` = 4 lies in row 1, column 1.
    const int columns = std::max(1, qFloor(sheetSize.width() / frameSize.width()));
    for (int i = 0; i < frameCount; ++i) {
        const auto [row, column] = std::div(i, columns);
        frames_.emplace_back(QPointF(column * frameSize.width(), row * frameSize.height()), frameSize);
    }
}

Picture ImageSheet::frame(Stage& stage, int number) const
{
    // Throws `std::out_of_range` for a number outside 1 to the frame count.
    const QRectF& box = frames_.at(number - 1);
    Picture picture = stage.pictures().open(resource(resourceName_));
    // The part is a fraction of the sheet: 64 units from 64 on a sheet 256 wide give 0.25 from
    // 0.25.
    picture.part = QTransform::fromScale(1 / sheetSize_.width(), 1 / sheetSize_.height()).mapRect(box);
    picture.naturalSize = box.size();
    return picture;
}

// The base is built before the members, so both parameters are still whole when the first frame is
// read.
Sprite::Sprite(Stage& stage, ImageSheet sheet, std::vector<Sequence> sequences)
    : Image(stage, sheet.frame(stage, sequences.at(0).start)), sheet_(std::move(sheet)),
      sequences_(std::move(sequences))
{}

void Sprite::setSequence(const QString& name)
{
    const auto found = std::ranges::find(sequences_, name, &Sequence::name);
    if (found == sequences_.end())
        return;
    // The running timer holds the old sequence's `count`, so it must not outlast the change.
    pause();
    sequence_ = found - sequences_.begin();
    setFrame(1);
}

void Sprite::setFrame(int frame)
{
    const Sequence& sequence = sequences_[sequence_];
    frame_ = std::clamp(frame, 1, sequence.count);
    // Both numbers count from 1: frame 3 of a sequence that starts at 5 is sheet frame 7.
    setFillPicture(sheet_.frame(stage(), sequence.start + frame_ - 1));
}

void Sprite::play()
{
    const int count = sequences_[sequence_].count;
    pause();
    // Goes on from the current frame. With 4 frames in 1 s it steps every 250 ms, and 4 % 4 + 1
    // leads back to 1.
    timer_ = stage().clock().every(*this, sequences_[sequence_].time / count,
                                   [this, count] { setFrame(frame_ % count + 1); });
}

} // namespace kormela::ui
