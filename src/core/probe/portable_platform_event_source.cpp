#include "probe/probe_event_source.h"

// Built where there is no epoll (the build picks this file or epoll_event_source.cpp).
std::unique_ptr<ProbeEventSource> makePlatformEventSource(ProbeEventSource::Sink& sink) {
    return makeSocketNotifierEventSource(sink);
}
