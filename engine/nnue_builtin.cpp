// The network's file is built into the engine, so that the library stays one file that needs nothing beside it.
#include "engine/nnue.h"

// The bytes between the two labels are the file, as the assembler copies it in.
asm(".section .rodata\n"
    ".balign 64\n"
    ".globl varnix_net_begin\n"
    ".hidden varnix_net_begin\n"
    "varnix_net_begin:\n"
    ".incbin \"" VARNIX_NET_FILE "\"\n"
    ".globl varnix_net_end\n"
    ".hidden varnix_net_end\n"
    "varnix_net_end:\n"
    ".previous\n");

extern "C" const unsigned char varnix_net_begin[];
extern "C" const unsigned char varnix_net_end[];

namespace varnix::engine::nnue {

const Network* BuiltInNetwork() {
    static const std::unique_ptr<Network> net =
        ReadNetwork({varnix_net_begin, size_t(varnix_net_end - varnix_net_begin)});
    return net.get();
}

}  // namespace varnix::engine::nnue
