/// Pictures on the screen: single ones, frames of a sheet, and animated sprites.
#pragma once

#include "engine/display/Shapes.h"

namespace kormela::ui {

/// A rectangle filled with a picture; without a size it takes the picture's natural one.
class Image : public Rect {
public:
    Image(Stage& stage, const Picture& picture, std::optional<QSizeF> size = {});

    /// False when the file is missing or broken.
    bool isLoaded() const { return picture() && picture()->isValid(); }
    /// Resizes, keeping the proportions.
    void fitWidth(double width);
    void fitHeight(double height);
};

/// One resource picture that holds several frames.
class ImageSheet {
public:
    /// The frames are measured on a sheet of `sheetSize`, whatever the pixels of the file.
    ImageSheet(QString resourceName, QSizeF sheetSize, std::vector<QRectF> frames);
    /// Equal frames, row by row.
    ImageSheet(QString resourceName, QSizeF sheetSize, QSizeF frameSize, int frameCount);

    /// Frames count from 1. A frame's natural size is its size on the sheet.
    Picture frame(Stage& stage, int number) const;

private:
    QString resourceName_;
    QSizeF sheetSize_;
    std::vector<QRectF> frames_;
};

class Sprite : public Image {
public:
    /// Loops for ever.
    struct Sequence {
        QString name;
        int start = 1;
        int count = 1;
        /// Of one pass.
        Milliseconds time = 1s;
    };

    /// Shows the first frame of the first sequence.
    Sprite(Stage& stage, ImageSheet sheet, std::vector<Sequence> sequences);

    /// Pauses at the sequence's first frame. An unknown name changes nothing.
    void setSequence(const QString& name);
    const QString& sequence() const { return sequences_[sequence_].name; }
    /// Within the sequence, from 1.
    void setFrame(int frame);
    int frame() const { return frame_; }
    void play();
    void pause() { timer_.cancel(); }
    bool isPlaying() const { return timer_.isActive(); }

private:
    ImageSheet sheet_;
    std::vector<Sequence> sequences_;
    std::size_t sequence_ = 0;
    int frame_ = 1;
    Handle timer_;
};

} // namespace kormela::ui
