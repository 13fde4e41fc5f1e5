// Compares two folders of screenshots picture by picture: for each PNG of the first folder (and
// its subfolders) found in the second, the share of pixels that differ, the largest channel
// difference, and the share that differ by more than a threshold. Exits non-zero when a picture
// is missing, has another size, or differs by more than the limits given.
// usage: screens_compare BEFORE AFTER [--max-changed PERCENT] [--threshold N]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

SDL_Surface* load(const fs::path& p) {
    SDL_Surface* raw = IMG_Load(p.string().c_str());
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s BEFORE AFTER [--max-changed PERCENT] [--threshold N]\n",
                     argv[0]);
        return 2;
    }
    const fs::path before = argv[1], after = argv[2];
    double maxChanged = 100.0;
    int threshold = 48;
    for (int i = 3; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--max-changed"))
            maxChanged = std::atof(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--threshold"))
            threshold = std::atoi(argv[i + 1]);
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(before, ec))
        if (e.path().extension() == ".png") files.push_back(fs::relative(e.path(), before));
    std::sort(files.begin(), files.end());
    int bad = 0;
    double worst = 0, total = 0;
    for (const auto& rel : files) {
        SDL_Surface* a = load(before / rel);
        SDL_Surface* b = load(after / rel);
        if (!a || !b || a->w != b->w || a->h != b->h) {
            std::printf("%-60s %s\n", rel.string().c_str(),
                        !b ? "missing after" : !a ? "unreadable before" : "size differs");
            ++bad;
        } else {
            long changed = 0, strong = 0;
            int maxd = 0;
            for (int y = 0; y < a->h; ++y) {
                auto* ra = reinterpret_cast<const Uint8*>(a->pixels) + y * a->pitch;
                auto* rb = reinterpret_cast<const Uint8*>(b->pixels) + y * b->pitch;
                for (int x = 0; x < a->w * 4; x += 4) {
                    int d = 0;
                    for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(ra[x + k] - rb[x + k]));
                    if (d > 0) ++changed;
                    if (d > threshold) ++strong;
                    maxd = std::max(maxd, d);
                }
            }
            const double n = double(a->w) * a->h;
            const double pc = 100.0 * changed / n, ps = 100.0 * strong / n;
            worst = std::max(worst, ps);
            total += ps;
            const bool over = ps > maxChanged;
            if (over) ++bad;
            std::printf("%-60s changed %6.3f%%  over %d: %6.3f%%  max %3d%s\n",
                        rel.string().c_str(), pc, threshold, ps, maxd, over ? "  TOO MUCH" : "");
        }
        if (a) SDL_FreeSurface(a);
        if (b) SDL_FreeSurface(b);
    }
    std::printf("%zu pictures, %d bad; over threshold: worst %.3f%%, mean %.3f%%\n", files.size(),
                bad, worst, files.empty() ? 0.0 : total / double(files.size()));
    return bad ? 1 : 0;
}
