/*
 * Builds an ordered JSON value from parser events. open_ is the stack of containers being filled,
 * innermost last, and each new value goes through put() into the root, the open array or the
 * member chosen by the last key(). Events must arrive in the order a JSON parser sends them, since
 * key() and the end events use the top of the stack unchecked.
 */
#include "models/ordered_json_builder.h"

namespace {

// Members searched one by one up to this count; an index beyond it.
constexpr std::size_t kPlainSearchLimit = 16;

} // namespace

// Returns the address where the value now lives, which the start events push on the stack. Those
// addresses stay valid because a parent gains no element while a child is open, so its vector
// cannot reallocate.
Json* OrderedJsonBuilder::put(Json&& value) {
    if (open_.empty()) {
        root_ = std::move(value);
        return &root_;
    }
    Json& parent = *open_.back().value;
    if (parent.is_array()) {
        auto& elements = parent.get_ref<Json::array_t&>();
        elements.push_back(std::move(value));
        return &elements.back();
    }
    *member_ = std::move(value);
    return member_;
}

bool OrderedJsonBuilder::null() {
    put(Json(nullptr));
    return true;
}

bool OrderedJsonBuilder::boolean(bool value) {
    put(Json(value));
    return true;
}

bool OrderedJsonBuilder::number_integer(Json::number_integer_t value) {
    put(Json(value));
    return true;
}

bool OrderedJsonBuilder::number_unsigned(Json::number_unsigned_t value) {
    put(Json(value));
    return true;
}

bool OrderedJsonBuilder::number_float(Json::number_float_t value, const Json::string_t&) {
    put(Json(value));
    return true;
}

bool OrderedJsonBuilder::string(Json::string_t& value) {
    put(Json(std::move(value)));
    return true;
}

bool OrderedJsonBuilder::binary(Json::binary_t& value) {
    put(Json::binary(std::move(value)));
    return true;
}

bool OrderedJsonBuilder::start_object(std::size_t) {
    open_.push_back({put(Json::object()), {}});
    return true;
}

bool OrderedJsonBuilder::key(Json::string_t& name) {
    Open& object = open_.back();
    // The map's own lookups are the linear ones avoided here; work on its vector directly.
    Json::object_t::Container& members = object.value->get_ref<Json::object_t&>();
    // Stays equal to the size when the name is new.
    std::size_t at = members.size();
    if (members.size() <= kPlainSearchLimit) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].first == name) {
                at = i;
                break;
            }
        }
    } else {
        // Built on first need: the 17th distinct key meets 16 members and is searched plainly, the
        // 18th meets 17 and creates the index.
        if (object.index.empty()) {
            object.index.reserve(members.size() * 2);
            for (std::size_t i = 0; i < members.size(); ++i)
                object.index.emplace(members[i].first, i);
        }
        const auto found = object.index.find(name);
        if (found != object.index.end())
            at = found->second;
    }
    if (at == members.size()) {
        // The index must copy the name before the next statement moves it away.
        if (!object.index.empty())
            object.index.emplace(name, at);
        members.emplace_back(std::move(name), nullptr);
    }
    // For a repeated key this is the existing slot, so {"a":1,"b":2,"a":3} ends as {"a":3,"b":2}.
    member_ = &members[at].second;
    return true;
}

bool OrderedJsonBuilder::end_object() {
    open_.pop_back();
    return true;
}

bool OrderedJsonBuilder::start_array(std::size_t) {
    open_.push_back({put(Json::array()), {}});
    return true;
}

bool OrderedJsonBuilder::end_array() {
    open_.pop_back();
    return true;
}

bool OrderedJsonBuilder::parse_error(std::size_t, const std::string&,
                                     const nlohmann::detail::exception& error) {
    error_ = error.what();
    return false;
}
