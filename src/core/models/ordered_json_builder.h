#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>
#include <vector>

using Json = nlohmann::ordered_json;

// Receives the parser's events and builds the ordered value, as Json::parse would, but finds a
// repeated key through an index once an object has more than a few members. Json::parse looks
// for every new key among all the members before it, which makes an object of n members cost
// n² comparisons (the stored runtime statuses hold one member per service).
// A repeated key keeps its first place and takes the last value, as with Json::parse.
class OrderedJsonBuilder {
public:
    explicit OrderedJsonBuilder(Json& root) : root_(root) {}

    bool null();
    bool boolean(bool value);
    bool number_integer(Json::number_integer_t value);
    bool number_unsigned(Json::number_unsigned_t value);
    bool number_float(Json::number_float_t value, const Json::string_t& text);
    bool string(Json::string_t& value);
    bool binary(Json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(Json::string_t& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception& error);

    // The parser's message when parse_error was called.
    const std::string& error() const { return error_; }

private:
    struct Open {
        Json* value;
        // Key → member position, built once the object outgrows a plain search.
        std::unordered_map<std::string, std::size_t> index;
    };
    Json* put(Json&& value);

    Json& root_;
    std::vector<Open> open_;
    Json* member_ = nullptr; // the member named by the last key, waiting for its value
    std::string error_;
};
