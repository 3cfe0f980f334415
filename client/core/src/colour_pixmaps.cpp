#include "colour_pixmaps.h"

#include <algorithm>

namespace zentcore::detail {

namespace {

bool space(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool digit(unsigned char c) { return c >= '0' && c <= '9'; }

// More than a header of three numbers and the processor's comment line.
constexpr std::size_t kMaxHeaderBytes = 4096;

bool coloured(const unsigned char* p) {
    const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
    return hi - lo > PixmapColourScan::kGreyTolerance;
}

}  // namespace

void PixmapColourScan::headerByte(unsigned char c) {
    if (++headerBytes_ > kMaxHeaderBytes) {
        broken();
        return;
    }
    if (phase_ == Phase::Magic) {
        if (c != (got_ == 0 ? 'P' : '6')) {
            broken();
            return;
        }
        if (++got_ == 2) {
            phase_ = Phase::Number;
            got_ = 0;
            number_ = 0;
            value_ = 0;
        }
        return;
    }
    // Numbers: width, height and the largest sample value, apart by blanks
    // and comments ("# ..." to the end of the line); one blank after the
    // last, then the raster.
    if (inComment_) {
        if (c == '\n' || c == '\r') inComment_ = false;
        return;
    }
    if (digit(c)) {
        value_ = value_ * 10 + (c - '0');
        if (++got_ > 9) broken();
        return;
    }
    if (got_ == 0) {
        if (c == '#') inComment_ = true;
        else if (!space(c)) broken();
        return;
    }
    if (!space(c) && !(c == '#' && number_ < 2)) {
        broken();
        return;
    }
    if (c == '#') inComment_ = true;
    fields_[number_++] = value_;
    got_ = 0;
    value_ = 0;
    if (number_ < 3) return;
    const std::uint64_t width = fields_[0], height = fields_[1];
    // One byte per sample, as the processor writes it.
    if (fields_[2] != 255 || width == 0 || height == 0 || width * height > kMaxPixels) {
        broken();
        return;
    }
    rasterLeft_ = width * height * 3;
    pixelBytes_ = 0;
    phase_ = Phase::Raster;
}

PixmapColourScan::State PixmapColourScan::feed(const unsigned char* data, std::size_t size) {
    std::size_t i = 0;
    while (i < size && state_ == State::Reading) {
        if (phase_ != Phase::Raster) {
            headerByte(data[i++]);
            continue;
        }
        const std::size_t take = std::size_t(std::min<std::uint64_t>(rasterLeft_, size - i));
        const unsigned char* p = data + i;
        const unsigned char* const end = p + take;
        // A pixel cut by the chunk's end is completed from the next one.
        while (pixelBytes_ > 0 && p < end) {
            pixel_[pixelBytes_++] = *p++;
            if (pixelBytes_ == 3) {
                pixelBytes_ = 0;
                if (coloured(pixel_)) return state_ = State::Colour;
            }
        }
        for (; end - p >= 3; p += 3)
            if (coloured(p)) return state_ = State::Colour;
        while (p < end) pixel_[pixelBytes_++] = *p++;
        i += take;
        rasterLeft_ -= take;
        if (rasterLeft_ == 0) {
            ++pages_;
            phase_ = Phase::Magic;
            got_ = 0;
            headerBytes_ = 0;
        }
    }
    return state_;
}

}  // namespace zentcore::detail
