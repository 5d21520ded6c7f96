#pragma once

#include "engine/core/Time.h"
#include "engine/display/Shapes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A named run of frames of an image sheet.
struct SpriteSequence {
    std::string name;
    std::vector<int> frames;          ///< Frame numbers, counted from 1.
    std::optional<Milliseconds> time; ///< For one run. Without it each picture lasts one frame.
    int loopCount = 0;                ///< How often it runs; 0 is forever.
};

/// An image that plays sequences. It starts paused on the first frame of its first sequence, and
/// keeps the last frame of a sequence that has run out.
class Sprite : public Image {
public:
    /// It moves by the frame events of `bus`. A frame shows at its pixel size times `unitsPerPixel`.
    Sprite(EventBus& bus, ImageSheet sheet, std::vector<SpriteSequence> sequences, double unitsPerPixel = 1);

    /// Pauses on the first frame of that sequence. An unknown name is an `Error`.
    void setSequence(std::string_view name);
    /// Goes on from where it paused, or starts over if it had run out.
    void play();
    void pause() { playing_.reset(); }

    [[nodiscard]] const std::string& sequence() const { return sequence_->name; }
    /// The sheet's number of the frame on show.
    [[nodiscard]] int frame() const { return frame_; }
    [[nodiscard]] bool isPlaying() const { return static_cast<bool>(playing_); }

private:
    void rewind();
    void show(int frame);
    void step(Milliseconds elapsed);
    void onRemoved() override { pause(); }

    EventBus& bus_;
    ImageSheet sheet_;
    std::vector<SpriteSequence> sequences_;
    double unitsPerPixel_;
    const SpriteSequence* sequence_ = nullptr;
    int frame_ = 0;
    double framesPlayed_ = 0;
    bool ranOut_ = false;
    Subscription playing_;
};

} // namespace engine
