/*
 * Plays an image sheet by counting frames in `framesPlayed_`, a fraction that grows with each
 * frame event and selects the picture to show. Holding the subscription `playing_` is what makes
 * it play; pausing drops that but keeps the count, so `play` can resume.
 */
#include "engine/display/Sprite.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <utility>

namespace engine {

Sprite::Sprite(EventBus& bus, ImageSheet sheet, std::vector<SpriteSequence> sequences, double unitsPerPixel)
    : Image{{}, {}},
      bus_{bus},
      sheet_{std::move(sheet)},
      sequences_{std::move(sequences)},
      unitsPerPixel_{unitsPerPixel}
{
    require(!sequences_.empty(), "A sprite needs a sequence");
    setSequence(sequences_.front().name);
}

void Sprite::setSequence(std::string_view name)
{
    const auto sequence = std::ranges::find(sequences_, name, &SpriteSequence::name);
    if (sequence == sequences_.end() || sequence->frames.empty())
        throw Error{"The sprite has no frames for the sequence " + std::string{name}};
    // Points into `sequences_`, which must therefore not change afterwards.
    sequence_ = &*sequence;
    pause();
    rewind();
}

void Sprite::play()
{
    if (isPlaying() || isRemoved())
        return;
    if (ranOut_)
        rewind();
    playing_ = bus_.subscribe<FrameEvent>([this](const FrameEvent& frame) { step(frame.elapsed); });
}

void Sprite::rewind()
{
    framesPlayed_ = 0;
    ranOut_ = false;
    show(sequence_->frames.front());
}

void Sprite::show(int frame)
{
    frame_ = frame;
    setPicture(sheet_.frame(frame));
    setSize(picture().pixels.size() * unitsPerPixel_);
}

void Sprite::step(Milliseconds elapsed)
{
    const auto& [name, frames, time, loopCount] = *sequence_;
    const auto count = static_cast<double>(frames.size());
    // Four frames in 400 ms advance by about 1 for 100 ms. Without a positive time each event
    // counts as one frame.
    framesPlayed_ += time && time->count() > 0 ? (elapsed + kTimeTolerance) / *time * count : 1;
    ranOut_ = loopCount > 0 && framesPlayed_ >= count * loopCount;
    // With 4 frames, a count of 5.3 shows index 1; two loops run out at 8.
    show(ranOut_ ? frames.back() : frames[static_cast<std::size_t>(framesPlayed_) % frames.size()]);
    if (ranOut_)
        pause();
}

} // namespace engine
