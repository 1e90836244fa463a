#pragma once

#include <stdexcept>
#include <string>

// Raised when stored JSON text cannot be read as the record it should hold.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
