/*
 * Works out how long a sound lasts from a few header fields. readClipLength takes the file size,
 * checks the first 12 bytes and hands the open stream to the WAV or the Ogg reader. The WAV reader
 * walks the chunks and divides data bytes by byte rate; the Ogg reader takes the sample rate from
 * the first page and the sample count from the last. Both seek before they read, so they do not
 * depend on where the stream was left.
 */
#include "platform/audio/ClipLength.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace platform {

namespace {

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}
uint64_t le64(const unsigned char* p) {
    return uint64_t(le32(p)) | (uint64_t(le32(p + 4)) << 32);
}

std::optional<double> wavLength(std::ifstream& in, uint64_t fileSize) {
    // RIFF header, then chunks (id, size, body padded to even); "fmt " before "data".
    uint64_t pos = 12;
    uint32_t byteRate = 0;
    // Sizes are widened to 64 bits, so adding a chunk size near 4 GB to `pos` cannot wrap. A body
    // of 5 bytes moves `pos` by 8 + 5 + 1 = 14.
    while (pos + 8 <= fileSize) {
        unsigned char head[8];
        in.seekg(std::streamoff(pos));
        if (!in.read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
        const uint64_t size = le32(head + 4);
        const std::string_view id(reinterpret_cast<char*>(head), 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = le32(fmt + 8);
        } else if (id == "data") {
            if (byteRate == 0) return std::nullopt;
            // Streams written on the fly leave the size unset; the file end bounds it.
            const uint64_t available = fileSize - (pos + 8);
            // With a byte rate of 176400, 352800 data bytes give 2.0 seconds.
            return double(std::min(size, available)) / double(byteRate);
        }
        pos += 8 + size + (size & 1);
    }
    return std::nullopt;
}

// A granule of -1 marks a page on which no packet ends, so it carries no usable sample count.
struct OggPage {
    int64_t granule = -1;
    uint32_t serial = 0;
    std::vector<unsigned char> firstPacket;  // the start of the page's data
};

// Reads the page at `at` (27-byte header, segment table, data).
std::optional<OggPage> readPage(std::ifstream& in, uint64_t at, std::size_t dataWanted) {
    unsigned char h[27];
    // An earlier read past the end leaves the stream failed, and seeking would then fail too.
    in.clear();
    in.seekg(std::streamoff(at));
    if (!in.read(reinterpret_cast<char*>(h), 27) || std::memcmp(h, "OggS", 4) != 0 || h[4] != 0)
        return std::nullopt;
    OggPage page;
    page.granule = int64_t(le64(h + 6));
    page.serial = le32(h + 14);
    unsigned char segments[255];
    if (!in.read(reinterpret_cast<char*>(segments), h[26])) return std::nullopt;
    std::size_t dataSize = 0;
    // The segment table lists the size of each piece of data; their sum is the page's data size,
    // which caps what is read.
    for (int i = 0; i < h[26]; ++i) dataSize += segments[i];
    page.firstPacket.resize(std::min(dataSize, dataWanted));
    if (!in.read(reinterpret_cast<char*>(page.firstPacket.data()),
                 std::streamsize(page.firstPacket.size())))
        return std::nullopt;
    return page;
}

std::optional<double> oggLength(std::ifstream& in, uint64_t fileSize) {
    auto first = readPage(in, 0, 30);
    if (!first) return std::nullopt;
    const auto& id = first->firstPacket;
    double rate = 0.0;
    int64_t skip = 0;
    if (id.size() >= 16 && id[0] == 1 && std::memcmp(id.data() + 1, "vorbis", 6) == 0) {
        rate = le32(id.data() + 12);
    } else if (id.size() >= 12 && std::memcmp(id.data(), "OpusHead", 8) == 0) {
        rate = 48000.0;  // Opus granules always count 48 kHz samples
        skip = le16(id.data() + 10);
    }
    // Still zero when the first packet is neither Vorbis nor Opus; this also guards the division
    // below.
    if (rate <= 0.0) return std::nullopt;
    // The last page of the stream holds the total sample count; look for it near the end.
    const uint64_t tail = std::min<uint64_t>(fileSize, 65536 + 282);
    std::vector<char> buf(tail);
    in.clear();
    in.seekg(std::streamoff(fileSize - tail));
    if (!in.read(buf.data(), std::streamsize(tail))) return std::nullopt;
    // Searches backwards so the last page wins. "OggS" can also turn up inside sound data, so a
    // hit counts only if it parses as a page, has the first page's serial and holds a granule. An
    // Opus granule of 96312 with a skip of 312 gives 96000 / 48000 = 2.0 seconds.
    for (std::size_t i = tail - 3; i-- > 0;) {
        if (std::memcmp(buf.data() + i, "OggS", 4) != 0) continue;
        auto page = readPage(in, fileSize - tail + i, 0);
        if (page && page->serial == first->serial && page->granule >= 0)
            return double(std::max<int64_t>(0, page->granule - skip)) / rate;
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> readClipLength(const std::string& file) {
    // Opened at its end so that tellg gives the file size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const auto end = in.tellg();
    if (end < 12) return std::nullopt;
    const auto fileSize = uint64_t(end);
    char magic[12];
    in.seekg(0);
    if (!in.read(magic, 12)) return std::nullopt;
    if (std::memcmp(magic, "RIFF", 4) == 0 && std::memcmp(magic + 8, "WAVE", 4) == 0)
        return wavLength(in, fileSize);
    if (std::memcmp(magic, "OggS", 4) == 0) return oggLength(in, fileSize);
    return std::nullopt;
}

}  // namespace platform
