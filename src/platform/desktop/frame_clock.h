#pragma once

#include <algorithm>
#include <chrono>

namespace velquist::desktop {

/// Says when frames are due. Late ones are caught up, but only a few: after a long stall the game just goes on.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    Time next_frame() const { return next_frame_; }
    /// Forgives all lateness.
    void restart(Time now) { next_frame_ = now; }

    /// Whether a frame is due, which is then counted as run.
    bool take_frame(Time now, int frames_per_second) {
        if (now < next_frame_)
            return false;
        const Time::duration period = Time::duration(std::chrono::seconds(1)) / frames_per_second;
        next_frame_ = std::max(next_frame_, now - most_frames_behind * period) + period;
        return true;
    }

private:
    static constexpr int most_frames_behind = 4;

    Time next_frame_;
};

} // namespace velquist::desktop
