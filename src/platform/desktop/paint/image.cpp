/*
 * Encodes each row of a bitmap as runs, and blends those runs over a row of target pixels. The
 * constructor asks the source for one row after another, and `Row::encode` cuts each into
 * stretches that are flat, opaque or blended. `blend_row` then paints each run by its kind. Runs
 * lie from left to right without overlapping, in coordinates around the image's origin, and index
 * into their own row's `pixels`.
 */
#include "platform/desktop/paint/image.h"

namespace velquist::desktop {
namespace {

/// Fewer equal pixels than this are painted faster along with their neighbours than as a run of their own.
constexpr int shortest_flat_run = 12;

bool is_opaque(Pixel pixel) {
    return alpha_of(pixel) == 0xFF;
}

void blend_flat(Pixel source, std::span<Pixel> target) {
    if (is_opaque(source))
        std::ranges::fill(target, source);
    else
        for (Pixel& pixel : target)
            pixel = over(source, pixel);
}

void blend_varied(const Pixel* source, std::span<Pixel> target, Weight opacity) {
    if (opacity == full_weight)
        for (Pixel& pixel : target)
            pixel = over(*source++, pixel);
    else
        for (Pixel& pixel : target)
            pixel = over(fade(*source++, opacity), pixel);
}

} // namespace

Image::Image(const PixelRect& bounds, const RowSource& source) : bounds_(bounds) {
    std::vector<Pixel> pixels(bounds.width());
    Row draft; // Grows as it likes; the copies that are kept have no room to spare.
    rows_.reserve(bounds.height());
    for (int y = bounds.top; y < bounds.bottom; ++y) {
        source(y, pixels);
        draft.encode(pixels, bounds.left);
        rows_.push_back(draft);
        bytes_ += sizeof(Row) + std::span(draft.runs).size_bytes() + std::span(draft.pixels).size_bytes();
    }
}

void Image::blend_row(int y, int left, std::span<Pixel> target, Weight opacity) const {
    if (y < bounds_.top || y >= bounds_.bottom)
        return;
    const Row& row = rows_[y - bounds_.top];
    for (const Run& run : row.runs) {
        // With `left` at 10, a target of 20 pixels and a run from 5 to 18, `from` is 10 and `to`
        // is 18: target pixels 0 to 7 are covered, and a run that is not flat is read from its
        // index 5 on.
        const int from = std::max(run.left, left);
        const int to = std::min(run.right, left + static_cast<int>(target.size()));
        if (from >= to)
            continue;
        const auto covered = target.subspan(from - left, to - from);
        if (run.kind == Run::Kind::flat)
            blend_flat(fade(row.pixels[run.first], opacity), covered);
        else if (run.kind == Run::Kind::opaque && opacity == full_weight)
            std::copy_n(&row.pixels[run.first + from - run.left], covered.size(), covered.begin());
        else
            blend_varied(&row.pixels[run.first + from - run.left], covered, opacity);
    }
}

void Image::Row::encode(std::span<const Pixel> source, int left) {
    runs.clear();
    pixels.clear();
    // Short stretches pile up after `done` until a long one comes. For 20 mixed pixels, 30 equal
    // ones and 5 mixed, the cuts fall at 20 and 50, each shifted by `left`.
    int done = 0;
    for (int start = 0, end = 0; start < std::ssize(source); start = end) {
        while (end < std::ssize(source) && source[end] == source[start])
            ++end;
        if (end - start >= shortest_flat_run) {
            add_varied(source.subspan(done, start - done), left + done);
            add_flat(source[start], left + start, left + end);
            done = end;
        }
    }
    add_varied(source.subspan(done), left + done);
}

void Image::Row::add_flat(Pixel pixel, int left, int right) {
    // A clear stretch leaves no run, so `blend_row` passes over it and the target keeps its
    // pixels.
    if (alpha_of(pixel) == 0)
        return;
    runs.push_back({left, right, static_cast<int>(pixels.size()), Run::Kind::flat});
    pixels.push_back(pixel);
}

void Image::Row::add_varied(std::span<const Pixel> source, int left) {
    // Nothing is pending when a long stretch starts or ends the row, or when two of them meet.
    if (source.empty())
        return;
    const auto kind = std::ranges::all_of(source, is_opaque) ? Run::Kind::opaque : Run::Kind::blended;
    runs.push_back({left, left + static_cast<int>(source.size()), static_cast<int>(pixels.size()), kind});
    pixels.insert(pixels.end(), source.begin(), source.end());
}

} // namespace velquist::desktop
