/*
 * Keeps pictures on disk as run-length encoded files and turns them back into surfaces. Storing
 * stamps the source file, squeezes the pixels into runs and writes the header, the path and the
 * runs in that order. Loading works out the same file name from path and size, checks the header
 * against the source as it is now, and only then decodes. The object holds just the directory, so
 * what one run stores the next can load.
 */
#include "platform/render/sdl/RasterCache.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

// Version 1 rasters kept the art's aspect ratio whatever size was asked: never read back.
constexpr char kMagic[8] = {'H', 'R', 'A', 'S', 'T', 'E', 'R', '2'};
constexpr uint32_t kMaxSide = 8192;

// Written and read as raw memory, so field order, widths and the machine's byte order are the file
// format. The fields add up to 48 bytes without padding; a changed layout needs a new magic.
struct Header {
    char magic[8];
    uint32_t keyW, keyH;  // the size asked for
    uint32_t w, h;        // the raster's
    uint64_t sourceBytes;
    int64_t sourceTime;
    uint32_t pathLength;
    uint32_t runs;  // (count, pixel) pairs of 32-bit words follow the path
};

// FNV-1a: a stable name across builds and runs.
uint64_t fnv(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// The time is the file clock's raw tick count, used only to test for equality.
bool sourceStamp(const std::string& file, uint64_t& bytes, int64_t& time) {
    std::error_code ec;
    bytes = fs::file_size(file, ec);
    if (ec) return false;
    const auto t = fs::last_write_time(file, ec);
    if (ec) return false;
    time = int64_t(t.time_since_epoch().count());
    return true;
}

}  // namespace

// Two paths with the same hash share a name; the path kept in the file tells them apart on
// loading.
std::string RasterCache::pathFor(const std::string& file, int w, int h) const {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%dx%d.raster",
                  static_cast<unsigned long long>(fnv(file)), w, h);
    return (fs::path(dir_) / name).string();
}

SDL_Surface* RasterCache::load(const std::string& file, int w, int h) const {
    if (!enabled() || w <= 0 || h <= 0) return nullptr;
    uint64_t bytes = 0;
    int64_t time = 0;
    if (!sourceStamp(file, bytes, time)) return nullptr;
    std::ifstream in(pathFor(file, w, h), std::ios::binary);
    if (!in) return nullptr;
    Header hd{};
    if (!in.read(reinterpret_cast<char*>(&hd), sizeof hd)) return nullptr;
    // The limits on sides and runs are checked before anything is allocated from them. A run
    // covers at least one pixel, so a 4x2 raster can have at most 8 runs.
    if (std::memcmp(hd.magic, kMagic, sizeof kMagic) != 0 || hd.keyW != uint32_t(w) ||
        hd.keyH != uint32_t(h) || hd.w == 0 || hd.h == 0 || hd.w > kMaxSide || hd.h > kMaxSide ||
        hd.sourceBytes != bytes || hd.sourceTime != time || hd.pathLength != file.size() ||
        hd.runs > uint64_t(hd.w) * uint64_t(hd.h))
        return nullptr;
    // From here w and h are the raster's own size, which may differ from the size asked for; the
    // key was compared above.
    w = int(hd.w);
    h = int(hd.h);
    std::string path(hd.pathLength, '\0');
    if (!in.read(path.data(), std::streamsize(path.size())) || path != file) return nullptr;
    std::vector<uint32_t> runs(std::size_t(hd.runs) * 2);
    if (!in.read(reinterpret_cast<char*>(runs.data()), std::streamsize(runs.size() * 4)))
        return nullptr;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    // Rows are written without their padding; a run may cross rows.
    const uint64_t total = uint64_t(w) * uint64_t(h);
    uint64_t at = 0;
    int x = 0, y = 0;
    for (std::size_t i = 0; i < runs.size(); i += 2) {
        uint32_t count = runs[i];
        const uint32_t pixel = runs[i + 1];
        // The sum is 64-bit and cannot wrap, and this bound keeps the fill below inside the
        // surface.
        if (count == 0 || at + count > total) {
            SDL_FreeSurface(s);
            return nullptr;
        }
        at += count;
        // With w = 4, a run of 6 starting at x = 3 fills 1, 4 and 1 pixels and ends at x = 1, two
        // rows down.
        while (count > 0) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<char*>(s->pixels) + y * s->pitch);
            const uint32_t n = std::min<uint32_t>(count, uint32_t(w - x));
            std::fill(row + x, row + x + n, pixel);
            count -= n;
            x += int(n);
            if (x == w) {
                x = 0;
                ++y;
            }
        }
    }
    // Too few pixels would leave part of the surface unfilled, so it is dropped.
    if (at != total) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool RasterCache::store(const std::string& file, int w, int h, SDL_Surface* raster) const {
    if (!enabled() || !raster || raster->w <= 0 || raster->h <= 0 ||
        uint32_t(raster->w) > kMaxSide || uint32_t(raster->h) > kMaxSide)
        return false;
    Header hd{};
    std::memcpy(hd.magic, kMagic, sizeof kMagic);
    hd.keyW = uint32_t(w);
    hd.keyH = uint32_t(h);
    hd.w = uint32_t(raster->w);
    hd.h = uint32_t(raster->h);
    if (!sourceStamp(file, hd.sourceBytes, hd.sourceTime)) return false;
    hd.pathLength = uint32_t(file.size());
    // Either the caller's surface or a converted copy; only the copy is freed below.
    SDL_Surface* s = raster->format->format == SDL_PIXELFORMAT_ARGB8888
                         ? raster
                         : SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!s) return false;
    std::vector<uint32_t> runs;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // The last word is the current pixel and the one before it its count, so A A B becomes
            // 2, A, 1, B.
            if (!runs.empty() && runs[runs.size() - 1] == row[x])
                ++runs[runs.size() - 2];
            else {
                runs.push_back(1);
                runs.push_back(row[x]);
            }
        }
    }
    if (s != raster) SDL_FreeSurface(s);
    hd.runs = uint32_t(runs.size() / 2);
    std::error_code ec;
    // An error here is not checked; a directory that is still absent makes the open below fail.
    fs::create_directories(dir_, ec);
    const std::string path = pathFor(file, w, h);
    // Written beside and renamed: a reader never sees half a file.
    const std::string tmp = path + ".tmp";
    {
        // The block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(&hd), sizeof hd);
        out.write(file.data(), std::streamsize(file.size()));
        out.write(reinterpret_cast<const char*>(runs.data()), std::streamsize(runs.size() * 4));
        if (!out) {
            out.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace platform
