#pragma once

#include <nlohmann/json_fwd.hpp>

// The JSON document type for headers that only name it (parameters, return types, pointers).
// Code that builds, reads or holds a document includes platform/json/json.h.
namespace Engine::Json {

using OrderedJson = nlohmann::ordered_json;

}  // namespace Engine::Json
