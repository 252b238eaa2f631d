/*
 * Loads a drawing's source once, checks that it has an end, and rasterises it afresh for each
 * request. to_image goes through to_surface and multiplies the colours by their alpha, as Pixel
 * requires.
 */
#include "platform/desktop/paint/svg.h"

#include "platform/services/data_file.h"

#include <SDL_image.h>

namespace velquist::desktop {
namespace {

/// The loader would draw as much of a broken file as it finds, without a word.
std::string whole_svg(std::string source) {
    // Without an opening tag the inner search gives npos, and the outer one, starting there, finds
    // nothing either.
    if (source.find("</svg>", source.find("<svg")) == source.npos)
        throw DataError("is not a whole SVG drawing");
    return source;
}

} // namespace

Svg::Svg(std::filesystem::path file) : file_(std::move(file)), source_(load_data_file(file_, whole_svg)) {}

Surface Svg::to_surface(int width) const {
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(source_.data(), static_cast<int>(source_.size())));
    Surface surface(IMG_LoadSizedSVG_RW(stream.get(), width, 0));
    // to_image reads the bytes as red, green, blue, alpha, so no other format will do.
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        throw DataError(file_, "cannot be drawn");
    return surface;
}

Image Svg::to_image(int width) const {
    const Surface surface = to_surface(width);
    return {PixelRect::of({surface->w, surface->h}), [&](int y, std::span<Pixel> row) {
                const auto* rgba = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
                for (Pixel& pixel : row) {
                    pixel = translucent({rgba[0], rgba[1], rgba[2]}, rgba[3]);
                    rgba += 4;
                }
            }};
}

} // namespace velquist::desktop
