/*
 * Each start method cancels its own handle and registers a new callback under the shared running_
 * lifetime, which stop() renews to end them together. The solving clock writes into the open
 * puzzle, from where the time is later stored; the other two only talk to the view and the
 * feedback.
 */
#include "screens/puzzle/PuzzleTimers.h"

#include "model/catalogue/ScanwordStorage.h"
#include "model/puzzle/JokeGenerator.h"
#include "model/settings/ConfigManager.h"
#include "platform/Clock.h"
#include "screens/puzzle/Feedback.h"
#include "screens/puzzle/OpenPuzzle.h"
#include "services/config/RemoteConfig.h"

namespace kormela::puzzle {
namespace {

constexpr Seconds TICK{1};
constexpr Seconds JOKE_INTERVAL{240};

} // namespace

void PuzzleTimers::startVideoPoll()
{
    videoPoll_.cancel();
    // The interval is read once here, so a changed remote value counts from the next start.
    videoPoll_ = with_.clock.every(running_, TICK,
                                   [this, interval = with_.remoteConfig.getIntervalVideo()] { checkVideo(interval); });
}

void PuzzleTimers::startSolvingClock()
{
    solvingClock_.cancel();
    // Continues from the stored time, so it must be saved before the clock is started again. A
    // completed puzzle gets its time but no ticking.
    puzzle_.solvingTime = with_.storage.getSolvingTime(puzzle_.id);
    if (!puzzle_.isCompleted)
        solvingClock_ = with_.clock.every(running_, TICK, [this] { puzzle_.solvingTime += TICK; });
}

void PuzzleTimers::startJokes()
{
    jokes_.cancel();
    if (with_.config.getJoke())
        jokes_ = with_.clock.every(running_, JOKE_INTERVAL,
                                   [this] { puzzle_.view().showJoke(JokeGenerator(with_.clock).getJoke()); });
}

void PuzzleTimers::checkVideo(Seconds interval)
{
    IView& view = puzzle_.view();
    // With an interval of 300 and a reward at 1000, the video is refused at 1299 and offered at
    // 1300.
    if (Seconds(with_.clock.unixTime() - with_.config.getLastRewardTime()) < interval) {
        view.showVideoNotAvailable();
    } else if (!view.isShowRevardVideoHint()) {
        // Skipped while the hint is already shown, so that the sound does not repeat at every
        // tick.
        view.showVideoAvailable();
        if (!view.isBlinkMenuBar())
            with_.feedback.vibrateAndPlay(Sound::HintIncome);
    }
}

} // namespace kormela::puzzle
