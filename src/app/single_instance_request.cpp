/*
 * Splits a connection's receive buffer into request lines, leaving an unfinished last line in it
 * for the next call.
 */
#include "single_instance_request.h"

SingleInstanceRequests takeSingleInstanceRequests(QByteArray& buffer) {
    SingleInstanceRequests requests;
    qsizetype end;
    while ((end = buffer.indexOf('\n')) >= 0) {
        const QByteArray line = buffer.left(end + 1);
        buffer.remove(0, end + 1);
        if (line != kSingleInstanceShowRequest) {
            requests.malformed = true;
            return requests;
        }
        ++requests.showRequests;
    }
    // Only an unfinished line is left here; exactly 64 bytes still pass.
    if (buffer.size() > kMaxSingleInstanceRequestLine) {
        requests.malformed = true;
    }
    return requests;
}
