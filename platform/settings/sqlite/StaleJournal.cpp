#include "platform/settings/sqlite/StaleJournal.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

}  // namespace

std::optional<std::string> readPrefix(const std::string& path, std::size_t n) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::string data(n, '\0');
    f.read(data.data(), std::streamsize(n));
    data.resize(std::size_t(f.gcount()));
    return data;
}

std::optional<std::string> oddJournal(const std::string& journalPath) {
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(journalPath, ec);
    if (ec || !fs::exists(st) || fs::is_regular_file(st)) return std::nullopt;
    if (fs::is_symlink(st)) return "a symbolic link";
    if (fs::is_directory(st)) return "a folder";
    return "not a regular file";
}

// The journal's copy of page 1 carries the change counter as of its transaction's start; the
// file's counter is that value, or one more once the transaction began writing the file, if the
// journal belongs to it.
bool journalIsStale(const std::string& dbPath, const std::string& journalPath) {
    static const unsigned char magic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    std::error_code ec;
    auto size = fs::file_size(journalPath, ec);
    if (ec || size > (64u << 20)) return false;
    auto journal = readPrefix(journalPath, std::size_t(size));
    auto db = readPrefix(dbPath, 28);
    if (!journal || !db || db->size() < 28) return false;
    auto* j = reinterpret_cast<const unsigned char*>(journal->data());
    const std::size_t n = journal->size();
    // Segments: a header padded to the sector size, then records (page number, page, checksum).
    std::size_t off = 0;
    while (off + 28 <= n && std::memcmp(j + off, magic, 8) == 0) {
        uint32_t nRec = be32(j + off + 8), sector = be32(j + off + 20), page = be32(j + off + 24);
        if (sector < 32 || sector > 65536 || page < 512 || page > 65536) return false;
        const std::size_t rec = off + sector, recSize = std::size_t(page) + 8;
        if (rec > n) return false;
        std::size_t count = (nRec == 0 || nRec == 0xffffffffu) ? (n - rec) / recSize : nRec;
        for (std::size_t k = 0; k < count && rec + (k + 1) * recSize <= n; ++k) {
            const unsigned char* r = j + rec + k * recSize;
            if (be32(r) != 1) continue;
            uint32_t journalCounter = be32(r + 4 + 24);
            uint32_t fileCounter = be32(reinterpret_cast<const unsigned char*>(db->data()) + 24);
            return fileCounter != journalCounter && fileCounter != journalCounter + 1;
        }
        off = (rec + count * recSize + sector - 1) / sector * sector;
    }
    return false;
}

}  // namespace platform
