/*
 * Turns scene data into checked, sorted clips and computes a curve's value at a given time.
 * Parsing descends from parseAnimationClips through readClip to readCurve and readEvent, and a
 * curve's keys go through readKey and then readVector or checkField. On the way back up, the
 * levels put the clip name or item index in front of a DataError, so its text leads to the faulty
 * entry. Sampling relies on what parsing ensures: locate needs at least one key and rising times,
 * and both sampleJson and sampleVector build on it.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

namespace platform {

template <>
std::span<const std::pair<const char*, WrapMode>> enumNames<WrapMode>() {
    // Static because the returned span points into this array and must outlive the call.
    static const std::pair<const char*, WrapMode> names[] = {
        {"Once", WrapMode::Once},
        {"Loop", WrapMode::Loop},
        {"PingPong", WrapMode::PingPong},
    };
    return names;
}

// The pointer leads into the clips vector, so it holds only until that vector changes. Null when
// no name matches.
const AnimClip* AnimationClips::find(std::string_view name) const {
    for (const auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

namespace {

// Field has no entry: a curve becomes one by giving "component" and "field" instead of a property
// name.
const std::pair<const char*, AnimProperty> kProperties[] = {
    {"localPosition", AnimProperty::LocalPosition},
    {"localPositionX", AnimProperty::LocalPositionX},
    {"localPositionY", AnimProperty::LocalPositionY},
    {"localEuler", AnimProperty::LocalEuler},
    {"localScale", AnimProperty::LocalScale},
    {"active", AnimProperty::Active},
};

// Refuses unknown keys, so a misspelt optional key is an error rather than silently ignored: "tme"
// in a key gives "a key has no 'tme' (known: time, value)".
void checkKeys(const Json& obj, std::initializer_list<std::string_view> known, const char* what) {
    for (const auto& [key, value] : obj.items()) {
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string list;
        for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
        throw DataError(std::string(what) + " has no '" + key + "' (known: " + list + ")");
    }
}

float number(const Json& v, const char* what) {
    // Finiteness is tested after narrowing to float, so a number such as 1e300, fine as a double,
    // is refused. The type test must come first because get expects a number.
    if (!v.is_number() || !std::isfinite(v.get<float>()))
        throw DataError(std::string(what) + ": expected a finite number, got " + describeJson(v));
    return v.get<float>();
}

// Numbers of a transform key: a number, or a list of 2 or 3 numbers.
void readVector(Keyframe& k, AnimProperty p) {
    const Json& v = k.value;
    if (p == AnimProperty::Active) {
        if (!v.is_boolean()) throw DataError("expected true or false, got " + describeJson(v));
        k.v.x = v.get<bool>() ? 1.0f : 0.0f;
        k.dims = 1;
        return;
    }
    const bool single = p == AnimProperty::LocalPositionX || p == AnimProperty::LocalPositionY;
    // A lone number means a turn about z for localEuler and the same factor on all axes for
    // localScale: 2 becomes (2, 2, 2). Both get dims 3, so applyPose does not keep the object's
    // old z scale.
    if (v.is_number()) {
        if (p == AnimProperty::LocalPosition)
            throw DataError("expected [x, y] or [x, y, z], got " + describeJson(v));
        const float x = number(v, "value");
        if (p == AnimProperty::LocalEuler)
            k.v = glm::vec3(0.0f, 0.0f, x);
        else
            k.v = glm::vec3(x);
        k.dims = p == AnimProperty::LocalScale || p == AnimProperty::LocalEuler ? 3 : 1;
        return;
    }
    if (single || !v.is_array() || v.size() < 2 || v.size() > 3)
        throw DataError(std::string(single ? "expected a number" : "expected [x, y] or [x, y, z]") +
                        ", got " + describeJson(v));
    for (std::size_t i = 0; i < v.size(); ++i) k.v[int(i)] = number(v[i], "value");
    k.dims = int(v.size());
    if (p == AnimProperty::LocalEuler && k.dims == 2) k.dims = 3;  // [x, y] turns about z by 0
}

Keyframe readKey(const Json& j) {
    Keyframe k;
    // In the short form the second element is the whole value, so [0.5, [0, 0, 10]] is time 0.5
    // with a three-number value.
    if (j.is_array() && j.size() == 2) {
        k.time = number(j[0], "time");
        k.value = j[1];
    } else if (j.is_object() && j.contains("time") && j.contains("value")) {
        checkKeys(j, {"time", "value"}, "a key");
        k.time = number(j["time"], "time");
        k.value = j["value"];
    } else {
        throw DataError("a key is [time, value] or {\"time\": t, \"value\": v}, got " +
                        describeJson(j));
    }
    if (k.time < 0.0f) throw DataError("key time below 0: " + describeJson(j));
    return k;
}

// Checks every value of a field curve by reading it into a scratch component of the kind.
void checkField(const AnimCurve& c, ReadContext& ctx) {
    // Without a current runtime there is no registry to ask, so the curve is accepted unchecked
    // and a wrong name first shows up as a warning in applyPose.
    Runtime* rt = Runtime::current();
    if (!rt) return;
    const ComponentKind* kind = rt->registry().find(c.component);
    if (!kind) throw DataError("unknown component kind '" + c.component + "'");
    const FieldDesc* f = kind->fields.find(c.field);
    if (!f) throw DataError(c.component + " has no field '" + c.field + "'");
    // Reading into a throwaway component tests the values with the field's own reader and leaves
    // the components in the scene untouched.
    auto scratch = kind->make();
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
        try {
            f->read(scratch.get(), c.keys[i].value, ctx);
        } catch (const DataError& e) {
            throw DataError("key " + std::to_string(i) + ": " + e.what());
        }
    }
}

AnimCurve readCurve(const Json& j, ReadContext& ctx) {
    if (!j.is_object()) throw DataError("expected a curve {...}, got " + describeJson(j));
    checkKeys(j, {"path", "property", "component", "field", "interpolation", "keys"}, "a curve");
    AnimCurve c;
    if (j.contains("path")) {
        if (!j["path"].is_string()) throw DataError("path: expected a text");
        c.path = j["path"].get<std::string>();
    }
    // Either key alone selects the field form, so a curve with just one of them gets the message
    // about needing both, not one about an unknown property.
    if (j.contains("component") || j.contains("field")) {
        if (!j.value("component", Json()).is_string() || !j.value("field", Json()).is_string())
            throw DataError("a field curve needs \"component\" and \"field\" texts");
        if (j.contains("property")) throw DataError("a curve has a property or a field, not both");
        c.property = AnimProperty::Field;
        c.component = j["component"].get<std::string>();
        c.field = j["field"].get<std::string>();
    } else {
        const Json property = j.value("property", Json());
        const std::string p = property.is_string() ? property.get<std::string>() : "";
        auto it = std::find_if(std::begin(kProperties), std::end(kProperties),
                               [&](const auto& e) { return p == e.first; });
        if (it == std::end(kProperties))
            throw DataError("unknown property " + describeJson(property) +
                            " (valid: localPosition, localPositionX, localPositionY, localEuler, "
                            "localScale, active, or component and field)");
        c.property = it->second;
    }
    if (j.contains("interpolation")) {
        const Json& m = j["interpolation"];
        if (m != "Linear" && m != "Step")
            throw DataError("interpolation: expected \"Linear\" or \"Step\", got " +
                            describeJson(m));
        c.stepped = m == "Step";
    }
    // The value is a temporary whose life this const reference extends to the end of the function.
    const Json& keys = j.value("keys", Json());
    if (!keys.is_array() || keys.empty()) throw DataError("keys: expected a list of keys");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        try {
            Keyframe k = readKey(keys[i]);
            if (c.property != AnimProperty::Field) readVector(k, c.property);
            c.keys.push_back(std::move(k));
        } catch (const DataError& e) {
            throw DataError("key " + std::to_string(i) + ": " + e.what());
        }
    }
    // Stable, so keys with equal times keep their order in the data; two keys at one time make a
    // jump from the first value to the second.
    std::stable_sort(c.keys.begin(), c.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Comes after "interpolation" is read, so "Linear" on an active curve has no effect.
    if (c.property == AnimProperty::Active) c.stepped = true;
    if (c.property == AnimProperty::Field) checkField(c, ctx);
    return c;
}

AnimEvent readEvent(const Json& j) {
    if (!j.is_object()) throw DataError("expected an event {...}, got " + describeJson(j));
    checkKeys(j, {"time", "op", "arg"}, "an event");
    AnimEvent e;
    e.time = number(j.value("time", Json()), "time");
    if (e.time < 0.0f) throw DataError("event time below 0");
    if (!j.value("op", Json()).is_string() || j["op"].get<std::string>().empty())
        throw DataError("an event needs \"op\", the operation's name");
    e.op = j["op"].get<std::string>();
    // The argument is kept as given. Whether some component has the operation is not known until
    // fire looks for it.
    e.arg = j.value("arg", Json());
    return e;
}

AnimClip readClip(const Json& j, ReadContext& ctx) {
    checkKeys(j, {"name", "length", "wrap", "curves", "events"}, "a clip");
    AnimClip clip;
    clip.name = j["name"].get<std::string>();
    if (j.contains("wrap")) FieldCodec<WrapMode>::read(j["wrap"], clip.wrap, ctx);
    float last = 0.0f;
    const Json& curves = j.value("curves", Json::array());
    const Json& events = j.value("events", Json::array());
    if (!curves.is_array() || !events.is_array()) throw DataError("curves and events are lists");
    for (std::size_t i = 0; i < curves.size(); ++i) {
        try {
            clip.curves.push_back(readCurve(curves[i], ctx));
        } catch (const DataError& e) {
            throw DataError("curve " + std::to_string(i) + ": " + e.what());
        }
        // The keys are already sorted, so the back one is the latest of the curve.
        last = std::max(last, clip.curves.back().keys.back().time);
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        try {
            clip.events.push_back(readEvent(events[i]));
        } catch (const DataError& e) {
            throw DataError("event " + std::to_string(i) + ": " + e.what());
        }
        last = std::max(last, clip.events.back().time);
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    // A given length may differ from the last time. If shorter, later keys and events are not
    // reached; if longer, the last pose holds for the rest. A clip with no curves, events or
    // length gets 0.
    clip.length = j.contains("length") ? number(j["length"], "length") : last;
    if (clip.length < 0.0f) throw DataError("length below 0");
    return clip;
}

}  // namespace

AnimationClips parseAnimationClips(const Json& data, ReadContext& ctx) {
    if (!data.is_array()) throw DataError("expected a list of clips, got " + describeJson(data));
    AnimationClips out;
    // The whole input is kept because FieldCodec writes it back instead of rebuilding it from the
    // parsed clips.
    out.source = data;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const Json& j = data[i];
        // The name is checked before the rest of the clip since the messages below use it, and
        // readClip takes it without testing again.
        if (!j.is_object() || !j.value("name", Json()).is_string() ||
            j["name"].get<std::string>().empty())
            throw DataError("clip " + std::to_string(i) + ": a clip needs a \"name\"");
        const std::string name = j["name"].get<std::string>();
        // Names must be unique, as find returns the first match and a second clip could not be
        // reached.
        if (out.find(name)) throw DataError("two clips named '" + name + "'");
        try {
            out.clips.push_back(readClip(j, ctx));
        } catch (const DataError& e) {
            throw DataError("clip '" + name + "': " + e.what());
        }
    }
    return out;
}

namespace {

// The keys around t and the linear weight of the second; a == b outside the keys.
struct Span {
    const Keyframe* a;
    const Keyframe* b;
    float w;
};

// upper_bound finds the first key after t. With keys at 0 and 0.5, t = 0.2 lies between them with
// weight 0.4, and t = 0.5 already yields the last key. Where two keys share a time, the later one
// counts from that time on.
Span locate(const AnimCurve& c, float t) {
    const auto& k = c.keys;
    auto it = std::upper_bound(k.begin(), k.end(), t,
                               [](float x, const Keyframe& key) { return x < key.time; });
    if (it == k.begin()) return {&k.front(), &k.front(), 0.0f};
    if (it == k.end()) return {&k.back(), &k.back(), 0.0f};
    const Keyframe& a = *(it - 1);
    const Keyframe& b = *it;
    const float span = b.time - a.time;
    return {&a, &b, c.stepped || span <= 0.0f ? 0.0f : (t - a.time) / span};
}

// An empty list passes too; mixing two empty lists gives an empty list.
bool numberList(const Json& v) {
    return v.is_array() &&
           std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); });
}

// Works in double so that large integers lose less before rounding. Halves round away from zero:
// from 1 to 4 at weight 0.5 is 2.5, which becomes 3 for an integer field.
Json mixNumber(const Json& a, const Json& b, float w, bool integer) {
    const double x = a.get<double>() + (b.get<double>() - a.get<double>()) * double(w);
    if (integer) return Json(int64_t(std::llround(x)));
    return Json(float(x));
}

}  // namespace

Json sampleJson(const AnimCurve& curve, float t, bool integer) {
    const Span s = locate(curve, t);
    const Json& a = s.a->value;
    const Json& b = s.b->value;
    // On a key, outside the keys or in a stepped curve the key's own value is returned, keeping
    // its exact number and type.
    if (s.w <= 0.0f) return a;
    if (a.is_number() && b.is_number()) return mixNumber(a, b, s.w, integer);
    // Lists of different lengths cannot be paired, so they step like texts. Elements are mixed
    // without rounding, as `integer` applies to single numbers.
    if (numberList(a) && numberList(b) && a.size() == b.size()) {
        Json out = Json::array();
        for (std::size_t i = 0; i < a.size(); ++i) out.push_back(mixNumber(a[i], b[i], s.w, false));
        return out;
    }
    return a;
}

glm::vec3 sampleVector(const AnimCurve& curve, float t) {
    const Span s = locate(curve, t);
    // Weight 0 yields the first key's vector, so stepped curves need no branch here and an active
    // curve gives exactly 0 or 1. Axes mix separately: (0, 0, -10) to (0, 0, 10) at 0.25 is (0, 0,
    // -5).
    return glm::mix(s.a->v, s.b->v, s.w);
}

}  // namespace platform
