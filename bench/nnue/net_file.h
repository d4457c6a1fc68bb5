// Reads and writes the quantised net in the engine's file format (see engine/nnue_layout.h).
#pragma once

#include <memory>
#include <string>

#include "engine/nnue.h"
#include "quantised_net.h"

namespace varnix::bench::nnue_train {

// Writes beside `path` under a temporary name and renames it, so that an interrupted run leaves the last whole
// file. False when the file could not be written.
bool WriteNetFile(const std::string& path, const QuantisedNet& net);

// Read as the engine reads it; nothing when the file is missing, cut short or of another shape or version.
std::unique_ptr<engine::nnue::Network> ReadNetFile(const std::string& path);

}  // namespace varnix::bench::nnue_train
