/// Times the frames of a stage against one full-screen picture, smoothly scaled, which is drawn in turn with them.
#pragma once

#include "bench/Benchmark.h"

#include <QImage>

#include <chrono>
#include <functional>
#include <vector>

namespace kormela::ui {
class Stage;
}

namespace kormela::bench {

inline constexpr QSize BENCH_SCREEN{1080, 1920};
inline constexpr std::chrono::milliseconds FRAME_TIME{16};

/// It counts the processor time of the whole process, which other programs on the machine hardly change.
class FrameTimer {
public:
    /// Paints what is pending, so that it does not count towards the first frame.
    explicit FrameTimer(ui::Stage& stage);

    /// One sample: `advance`, which gives the input and lets the clock run, and the painting of what that changed.
    /// A step that changes nothing on the screen is no frame, and is left out.
    void frame(const std::function<void()>& advance);

    /// The 95th percentiles of the frames and of the picture. Raises `Error` when too few frames were painted.
    Measurement result() const;

private:
    void drawPicture();

    ui::Stage& stage_;
    QImage picture_;
    QImage screen_;
    std::vector<double> frames_;
    std::vector<double> baselines_;
};

} // namespace kormela::bench
