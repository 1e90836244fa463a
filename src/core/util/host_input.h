#pragma once

#include <QString>
#include <optional>

// Checks and cleans a host typed by the user (or stored for a reference server): a host name,
// an IPv4 or IPv6 address (brackets allowed), or an http(s) address of which only the host is
// kept. Returns the cleaned text, or nothing when the input is not an acceptable host. Case is
// kept except where a URL's own parsing lower-cases the host.
std::optional<QString> normalizeHostInput(const QString& raw);
