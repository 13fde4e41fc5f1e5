// Renders every SVG/PNG sprite under a folder onto one PNG grid with its name, through the
// same SDL2_image rasteriser the game uses, so art faults show up as the game would show them.
//
// usage: contact_sheet SPRITE_DIR OUT.png [CELL_PX] [FONT.ttf]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Gathers the sprites under a folder, sorts them by name and draws them row by row into one
// surface, which is saved as a PNG. Each cell holds a checkerboard, the sprite centred on it and
// the name below. A sprite that cannot be loaded becomes a magenta square and the run goes on, but
// the exit code then reports failure. An entry's name serves both as sort key and as label.
struct Entry {
    std::string name;  // path relative to the sprite folder, without extension
    fs::path file;
};

// Returns a surface the caller must free, or null on failure. An SVG is scaled to fit a square of
// cell pixels; a PNG keeps its natural size.
SDL_Surface* loadSprite(const fs::path& file, int cell) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (!rw) return nullptr;
    if (file.extension() == ".svg") {
        // First pass at natural size to learn the aspect, then rasterise to fit the cell.
        SDL_Surface* probe = IMG_LoadSVG_RW(rw);
        if (!probe) {
            SDL_RWclose(rw);
            return nullptr;
        }
        // The smaller ratio keeps the aspect: 200x100 in a cell of 160 gives min(0.8, 1.6) = 0.8,
        // so 160x80.
        const float s = std::min(float(cell) / probe->w, float(cell) / probe->h);
        // A very thin drawing could round down to 0 pixels: 1000x2 at 0.16 has a height of 0.32,
        // which is raised to 1.
        const int w = std::max(1, int(probe->w * s)), h = std::max(1, int(probe->h * s));
        SDL_FreeSurface(probe);
        // The first pass has read the stream, so it must be rewound before the second.
        SDL_RWseek(rw, 0, RW_SEEK_SET);
        SDL_Surface* out = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        return out;
    }
    // The 1 hands the stream over to SDL_image, which closes it on failure too; the SVG branch
    // reads twice and closes it itself.
    SDL_Surface* out = IMG_Load_RW(rw, 1);
    return out;
}

}  // namespace

// Returns 2 for bad arguments, 1 when there is nothing to draw, when setup or saving fails or when
// a sprite did not load, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SPRITE_DIR OUT.png [CELL_PX] [FONT.ttf]\n", argv[0]);
        return 2;
    }
    const fs::path dir = argv[1];
    // Text that is not a number becomes 0 in atoi and so ends up as the minimum of 32.
    const int cell = argc > 3 ? std::max(32, std::atoi(argv[3])) : 160;
    const char* fontPath = argc > 4 ? argv[4] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!fs::is_directory(dir)) {
        std::fprintf(stderr, "not a folder: %s\n", dir.c_str());
        return 2;
    }
    std::vector<Entry> entries;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        const auto ext = e.path().extension();
        if (ext != ".svg" && ext != ".png") continue;
        auto rel = fs::relative(e.path(), dir);
        // Files that differ only in their extension therefore share a label.
        rel.replace_extension();
        entries.push_back({rel.generic_string(), e.path()});
    }
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    if (entries.empty()) {
        std::fprintf(stderr, "no sprites under %s\n", dir.c_str());
        return 1;
    }
    // Has to come before SDL_Init. All drawing goes to surfaces in memory, so no display is
    // needed.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "SDL init failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    // A missing font is not an error: the sheet is then drawn without names.
    TTF_Font* font = TTF_OpenFont(fontPath, 11);
    // The factor 1.4 makes the grid wider than a square. 50 sprites give int(7.07 * 1.4) = 9
    // columns and, rounded up, 6 rows; at a cell of 160 the sheet is 1548x1200.
    const int cols = std::max(1, int(std::sqrt(double(entries.size())) * 1.4));
    const int label = 28, pad = 6;
    const int cw = cell + 2 * pad, ch = cell + label + 2 * pad;
    const int rows = int((entries.size() + cols - 1) / cols);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 236, 236, 240, 255));
    int failed = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int cx = int(i % cols) * cw, cy = int(i / cols) * ch;
        // Checker behind each sprite so transparency is visible.
        for (int y = 0; y < cell; y += 16)
            for (int x = 0; x < cell; x += 16) {
                // The last tile is cut to fit when the cell is no multiple of 16: at 100 the tile
                // at x = 96 is 4 wide.
                SDL_Rect r{cx + pad + x, cy + pad + y, std::min(16, cell - x),
                           std::min(16, cell - y)};
                const bool dark = ((x / 16) + (y / 16)) % 2;
                SDL_FillRect(sheet, &r,
                             dark ? SDL_MapRGBA(sheet->format, 205, 205, 212, 255)
                                  : SDL_MapRGBA(sheet->format, 250, 250, 252, 255));
            }
        SDL_Surface* s = loadSprite(entries[i].file, cell);
        if (s) {
            SDL_Rect dst{cx + pad + (cell - s->w) / 2, cy + pad + (cell - s->h) / 2, s->w, s->h};
            // Blending lets the checkerboard show through transparent pixels instead of being
            // overwritten by them.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(s, nullptr, sheet, &dst);
            SDL_FreeSurface(s);
        } else {
            ++failed;
            std::fprintf(stderr, "failed to load %s: %s\n", entries[i].file.c_str(),
                         IMG_GetError());
            SDL_Rect r{cx + pad, cy + pad, cell, cell};
            SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
        if (font) {
            // Wraps at the cell width less the margin of 2 pixels on either side.
            SDL_Surface* t = TTF_RenderUTF8_Blended_Wrapped(font, entries[i].name.c_str(),
                                                            SDL_Color{20, 20, 30, 255}, cw - 4);
            if (t) {
                SDL_Rect dst{cx + 2, cy + pad + cell + 2, t->w, t->h};
                SDL_BlitSurface(t, nullptr, sheet, &dst);
                SDL_FreeSurface(t);
            }
        }
    }
    const int rc = IMG_SavePNG(sheet, argv[2]);
    std::printf("%zu sprites, %d failed, sheet %dx%d -> %s\n", entries.size(), failed, sheet->w,
                sheet->h, argv[2]);
    // Freed only after the summary above has read its size; the font likewise has to be closed
    // before TTF_Quit.
    SDL_FreeSurface(sheet);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    SDL_Quit();
    return (rc == 0 && failed == 0) ? 0 : 1;
}
