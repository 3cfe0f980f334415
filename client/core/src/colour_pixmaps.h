// Reading the processor's page images as they come: binary PPM ("P6"), one
// page after another, looking for the first pixel in colour. Nothing of a
// page is kept; the output may be as long and as strange as the document
// makes it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zentcore::detail {

class PixmapColourScan {
public:
    enum class State { Reading, Colour, Broken };

    // A pixel whose channels differ by more than this (of 255) is in
    // colour: less is grey as anti-aliasing, JPEG noise and printers see it.
    static constexpr int kGreyTolerance = 16;
    // No page of a low-resolution rendering comes near this; a header that
    // claims more is not the processor's.
    static constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 28;

    // Takes the next bytes; the state after them. Once in colour or broken
    // it stays so and takes nothing more.
    State feed(const unsigned char* data, std::size_t size);
    State state() const { return state_; }
    // Pages read whole, none of them in colour.
    int greyPages() const { return pages_; }
    // Whether the bytes so far end with a whole page (or none at all): the
    // output may end here.
    bool betweenPages() const { return state_ == State::Reading && phase_ == Phase::Magic && got_ == 0; }

private:
    enum class Phase { Magic, Number, Raster };

    void headerByte(unsigned char c);
    bool broken() {
        state_ = State::Broken;
        return false;
    }

    State state_ = State::Reading;
    Phase phase_ = Phase::Magic;
    int got_ = 0;               // magic bytes seen, or digits of the number being read
    int number_ = 0;            // which of width, height, largest value is being read
    bool inComment_ = false;
    std::uint64_t value_ = 0;
    std::uint64_t fields_[3] = {};
    std::size_t headerBytes_ = 0;
    std::uint64_t rasterLeft_ = 0;
    unsigned char pixel_[3] = {};
    int pixelBytes_ = 0;
    int pages_ = 0;
};

}  // namespace zentcore::detail
