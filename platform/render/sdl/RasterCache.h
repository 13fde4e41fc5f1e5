#pragma once
// Rasters of vector sprites kept on disk between runs: rasterising a full-screen SVG costs tens
// of milliseconds, reading its raster back well under one, so a start draws its first frame
// sooner. A raster is stored under a name made from the source path and size; its header keeps
// the source's path, size in bytes and modification time, and a raster that no longer matches
// its source, or is damaged in any way, is ignored (and rewritten by the next store).
#include <string>

struct SDL_Surface;

namespace platform {

class RasterCache {
  public:
    // Rasters smaller than this (pixels) are cheaper to rasterise than to keep.
    static constexpr int kMinPixels = 128 * 128;

    explicit RasterCache(std::string dir) : dir_(std::move(dir)) {}
    bool enabled() const { return !dir_.empty(); }
    // The raster of `file` asked for at w x h (ARGB8888, the caller frees it), or nullptr.
    SDL_Surface* load(const std::string& file, int w, int h) const;
    // Keeps `raster` (any format) as the raster of `file` asked for at w x h; false when it
    // could not.
    bool store(const std::string& file, int w, int h, SDL_Surface* raster) const;
    std::string pathFor(const std::string& file, int w, int h) const;

  private:
    std::string dir_;
};

}  // namespace platform
