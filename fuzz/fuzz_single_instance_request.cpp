// What a second launch (or anything else that reaches the socket) sends the running program,
// arriving in pieces: the reader never keeps more than one short unfinished line, counts exactly
// the "show" lines it took, and drops the connection at the first other line.

#include "single_instance_request.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray buffer;
    QByteArray sent;
    int shown = 0;
    std::size_t at = 0;
    while (at < size) {
        // The first byte of each piece says how long the piece is.
        const std::size_t length = std::min<std::size_t>(data[at] % 32 + 1, size - at - 1);
        const QByteArray piece(reinterpret_cast<const char*>(data + at + 1),
                               static_cast<qsizetype>(length));
        at += length + 1;
        sent += piece;
        buffer += piece;
        const SingleInstanceRequests requests = takeSingleInstanceRequests(buffer);
        shown += requests.showRequests;
        if (requests.malformed) {
            return 0;
        }
        if (buffer.contains('\n') || buffer.size() > kMaxSingleInstanceRequestLine) {
            std::abort();
        }
    }
    // Everything taken was whole "show" lines.
    if (sent != kSingleInstanceShowRequest.repeated(shown) + buffer) {
        std::abort();
    }
    return 0;
}
