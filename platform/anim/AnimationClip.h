#pragma once
// Animation clips as scene data. A clip animates properties of the animated object and of its
// descendants along keyframe curves, and calls named operations at set times:
//
//   "clips": [ { "name": "Ring", "length": 1.0, "wrap": "Loop",        // Once | Loop | PingPong
//                "curves": [
//                  { "path": "", "property": "localEuler", "keys": [[0, [0, 0, -10]], [0.5, [0, 0,
//                  10]]] }, { "path": "Bell/Hammer", "property": "active", "keys": [[0, true],
//                  [0.5, false]] }, { "path": "Face", "component": "Image", "field": "sprite",
//                    "keys": [{ "time": 0, "value": "props/bell/1" }, { "time": 0.5, "value":
//                    "props/bell/2" }] } ],
//                "events": [ { "time": 1.0, "op": "StopRinging", "arg": 3 } ] } ]
//
// Properties: localPosition ([x, y] keeps z, or [x, y, z]), localPositionX, localPositionY,
// localEuler (degrees, [x, y, z] or a number for z; interpolated per axis, so 0 to 360 is a
// full turn), localScale ([x, y], [x, y, z] or a number), active (stepped), or a component
// field named by kind and field. Field values are what the scene data would give that field;
// numbers and lists of numbers (colours as [r, g, b, a]) interpolate linearly, everything else
// (texts, sprites, colours as "#RRGGBB", true/false) steps. "interpolation": "Step" makes a whole
// curve step. `length` defaults to the last key or event time.
#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Fields.h"

namespace platform {

enum class WrapMode { Once, Loop, PingPong };
enum class AnimProperty {
    LocalPosition,
    LocalPositionX,
    LocalPositionY,
    LocalEuler,
    LocalScale,
    Active,
    Field
};

struct Keyframe {
    float time = 0.0f;
    Json value;         // as given (component fields)
    glm::vec3 v{0.0f};  // transform properties: the value as numbers
    int dims = 0;       // how many of v's numbers were given
};

struct AnimCurve {
    std::string path;  // from the animated object, names separated by '/'; "" for itself
    AnimProperty property = AnimProperty::LocalPosition;
    std::string component, field;  // for AnimProperty::Field
    bool stepped = false;
    std::vector<Keyframe> keys;  // sorted by time, at least one
};

struct AnimEvent {
    float time = 0.0f;
    std::string op;
    Json arg;  // null when none
};

struct AnimClip {
    std::string name;
    float length = 0.0f;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimCurve> curves;
    std::vector<AnimEvent> events;  // sorted by time
};

struct AnimationClips {
    std::vector<AnimClip> clips;
    Json source = Json::array();  // the scene data, written back as it came
    const AnimClip* find(std::string_view name) const;
};

// Reads clips from scene data; a DataError names the clip, curve or event at fault. Component
// fields are checked against the runtime's registry (kind, field and every key's value).
AnimationClips parseAnimationClips(const Json& data, ReadContext& ctx);

// Value of a field curve at time t (numbers and number lists interpolated, others stepped);
// `integer` rounds interpolated numbers for integer fields.
Json sampleJson(const AnimCurve& curve, float t, bool integer);
// Value of a transform curve at time t (linear between keys, or stepped).
glm::vec3 sampleVector(const AnimCurve& curve, float t);

template <>
struct FieldCodec<AnimationClips> {
    static std::string typeName() { return "animation clips"; }
    static void read(const Json& v, AnimationClips& out, ReadContext& ctx) {
        out = parseAnimationClips(v, ctx);
    }
    static Json write(const AnimationClips& c) { return c.source; }
    static void copy(const AnimationClips& s, AnimationClips& d, const CopyContext&) { d = s; }
};

template <>
std::span<const std::pair<const char*, WrapMode>> enumNames<WrapMode>();

}  // namespace platform
