#pragma once

// Owners for what the C libraries hand out.

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace velquist::desktop {

template <auto release>
struct Releaser {
    void operator()(auto* resource) const { release(resource); }
};

template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// Shuts a library down when its user goes.
template <auto quit>
struct Shutdown {
    Shutdown() = default;
    Shutdown(const Shutdown&) = delete;
    Shutdown& operator=(const Shutdown&) = delete;
    ~Shutdown() { quit(); }
};

/// Something that the game cannot run without, with SDL's reason for refusing it.
struct SdlError : std::runtime_error {
    explicit SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}
};

} // namespace velquist::desktop
