/*
 * Measures stage frames in processor time and pairs each with a drawing of a reference picture.
 * The constructor does the first painting of both outside the measurement, `frame` adds one sample
 * to each list, and `result` reduces the lists to percentiles.
 */
#include "bench/FrameTimer.h"

#include "base/Error.h"
#include "engine/Stage.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <ctime>

namespace kormela::bench {
namespace {

/// With fewer, the 95th percentile would be the slowest frame.
constexpr std::size_t FEWEST_FRAMES = 40;

double processorMillisecondsOf(const std::function<void()>& work)
{
    const std::clock_t start = std::clock();
    work();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double percentile95(std::vector<double> samples)
{
    std::ranges::sort(samples);
    // For 40 samples the index is 39 * 95 / 100 = 37, the third slowest. The list must not be
    // empty, which `result` ensures.
    return samples.at((samples.size() - 1) * 95 / 100);
}

} // namespace

// The picture is smaller than the screen so that drawing it has to scale: a frame of 1080 by 1920
// gives 864 by 1536.
FrameTimer::FrameTimer(ui::Stage& stage)
    : stage_(stage), picture_(stage.frameSize() * 0.8, QImage::Format_RGB32),
      screen_(stage.frameSize(), QImage::Format_RGB32)
{
    QLinearGradient colors(0, 0, picture_.width(), picture_.height());
    colors.setStops({{0, Qt::darkBlue}, {1, Qt::yellow}});
    QPainter(&picture_).fillRect(picture_.rect(), colors);
    drawPicture();
    stage_.render();
}

void FrameTimer::frame(const std::function<void()>& advance)
{
    QRect painted;
    const double time = processorMillisecondsOf([&] {
        advance();
        painted = stage_.render();
    });
    if (painted.isEmpty())
        return;
    frames_.push_back(time);
    // Taken right after the frame, so that both lists have the same length and feel the same
    // changes in the machine's speed.
    baselines_.push_back(processorMillisecondsOf([this] { drawPicture(); }));
}

Measurement FrameTimer::result() const
{
    if (frames_.size() < FEWEST_FRAMES)
        throw Error(u"only %1 frames were painted"_qs.arg(frames_.size()));
    return {percentile95(frames_), percentile95(baselines_)};
}

void FrameTimer::drawPicture()
{
    QPainter painter(&screen_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(screen_.rect(), picture_);
}

} // namespace kormela::bench
