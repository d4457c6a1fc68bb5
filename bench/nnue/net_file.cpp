/*
 * Writes a QuantisedNet as the magic, four shape fields and the onWritten flag, then the w1, b1
 * and w2 values as int16 and the b2 values as int32, all little-endian. The bytes go to a
 * temporary file that is then renamed over path. Reading hands all of the file's bytes to the
 * engine's own parser.
 */
#include "net_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <type_traits>

#include "engine/nnue_layout.h"

namespace varnix::bench::nnue_train {

using namespace engine;

namespace {

constexpr uint32_t kShape[4] = {nnue::kVersion, nnue::kInputs, nnue::kHidden, nnue::kOutputBuckets};

// Little-endian whatever the host, as the format says.
template <typename Int>
void Put(std::vector<char>& bytes, Int value) {
    // Converting to unsigned first makes the shifts well defined for negative values: an int16 of
    // -2 becomes 0xFFFE and is written as FE, then FF.
    const auto bits = std::make_unsigned_t<Int>(value);
    for (size_t i = 0; i < sizeof(Int); ++i) bytes.push_back(char(uint8_t(bits >> (8 * i))));
}

}  // namespace

bool WriteNetFile(const std::string& path, const QuantisedNet& net) {
    std::vector<char> bytes(std::begin(nnue::kMagic), std::end(nnue::kMagic));
    for (const uint32_t field : kShape) Put(bytes, field);
    Put(bytes, uint32_t(net.onWritten));
    for (const auto* part : {&net.w1, &net.b1, &net.w2})
        for (const int16_t v : *part) Put(bytes, v);
    for (const int32_t v : net.b2) Put(bytes, v);
    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        // A failed write or flush returns before the rename, so any file already at path is left
        // as it was.
        if (!out.write(bytes.data(), std::streamsize(bytes.size())) || !out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

std::unique_ptr<nnue::Network> ReadNetFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return nnue::ReadNetwork(bytes);
}

}  // namespace varnix::bench::nnue_train
