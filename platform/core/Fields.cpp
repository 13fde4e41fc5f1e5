/*
 * Turns scene data into field values and back by running a FieldList over an owner passed as a
 * bare pointer, with each descriptor handing its value to the codec for its type. Failures travel
 * as DataError, and readAll() adds the field's name at each level on the way out, so the final
 * text holds the whole path. Also here are the shortened value text those messages quote, a
 * nesting count taken on raw text before parsing, and the asset codecs.
 */
#include "platform/core/Fields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Writes at most `budget` characters of v. Each level spends at least one, so neither the
// depth nor the size of the value matters: dumping the whole value first overflowed the stack
// on a deeply nested one.
void describeInto(const Json& v, std::string& out, std::size_t budget) {
    if (out.size() >= budget) return;
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        out += Json(s.substr(0, budget - out.size() + 1)).dump();
        return;
    }
    if (!v.is_structured()) {
        out += v.dump();
        return;
    }
    const bool isObject = v.is_object();
    out += isObject ? '{' : '[';
    bool first = true;
    for (auto it = v.begin(); it != v.end() && out.size() < budget; ++it) {
        if (!first) out += ", ";
        first = false;
        if (isObject) out += Json(it.key().substr(0, budget)).dump() + ": ";
        describeInto(*it, out, budget);
    }
    // A value cut off by the budget gets no closing bracket; describeJson() ends it with dots
    // instead.
    if (out.size() < budget) out += isObject ? '}' : ']';
}

}  // namespace

std::string describeJson(const Json& v) {
    constexpr std::size_t kShown = 60;
    std::string s;
    describeInto(v, s, kShown + 1);
    // The budget of 61 is one more than is shown, which tells a full text from a cut one: 60
    // characters stay whole, 61 become 57 plus "...".
    if (s.size() > kShown) s = s.substr(0, kShown - 3) + "...";
    return s;
}

int jsonNestingDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Stops on the closing quote, which the outer loop then steps over; an escaped quote
            // does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // Without the min, an unterminated comment would set i to npos, and the loop's ++i
            // would wrap it to 0 and scan the text again forever.
            i = std::min(text.find('\n', i), text.size());
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            i = std::min(text.find("*/", i + 2), text.size());
            ++i;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The result never exceeds limit + 1, so compare it with the limit rather than reading
            // it as the true depth.
            if (deepest > limit) break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

void throwNotFinite(const Json& v) {
    throw DataError("number out of range: " + describeJson(v) + " (numbers must be finite)");
}

void FieldList::append(const FieldList& other) {
    // The entry already in the list wins, so append the base's fields after a kind's own to let
    // those hide the base's.
    for (const auto& f : other.fields_)
        if (!find(f->name)) fields_.push_back(f);
}

void FieldList::readAll(void* owner, const Json& obj, ReadContext& ctx, std::string_view ownerName,
                        std::initializer_list<std::string_view> ignoredKeys) const {
    for (const auto& [key, value] : obj.items()) {
        if (std::find(ignoredKeys.begin(), ignoredKeys.end(), key) != ignoredKeys.end()) continue;
        const FieldDesc* f = find(key);
        if (!f) {
            std::string known;
            for (const auto& d : fields_) known += (known.empty() ? "" : ", ") + d->name;
            throw DataError(
                "field '" + key + "': " + std::string(ownerName) + " has no such field" +
                (known.empty() ? std::string(" (it has none)") : " (known: " + known + ")"));
        }
        try {
            f->read(owner, value, ctx);
        } catch (const DataError& e) {
            // Nested records join into one path: "field 'x': expected a number" inside pos becomes
            // "field 'pos'.'x': expected a number". Fields read before the failure keep their new
            // values.
            const std::string what = e.what();
            if (what.rfind("field '", 0) == 0)
                throw DataError("field '" + key + "'." + what.substr(6));
            throw DataError("field '" + key + "': " + what);
        }
    }
}

Json FieldList::writeAll(const void* owner, bool withTestHooks) const {
    Json out = Json::object();
    for (const auto& f : fields_)
        if (withTestHooks || !f->testHook) out[f->name] = f->write(owner);
    return out;
}

void FieldList::copyAll(const void* src, void* dst, const CopyContext& ctx) const {
    for (const auto& f : fields_) f->copy(src, dst, ctx);
}

// ---- assets ----------------------------------------------------------------------------------

void FieldCodec<const Sprite*>::read(const Json& v, const Sprite*& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw DataError("expected a sprite name or null, got " + describeJson(v));
    const auto& ref = v.get_ref<const std::string&>();
    // The lookup writes null to out on a miss, so the old value is lost even if this ends in an
    // error.
    if ((out = ctx.assets().sprite(ref))) return;
    std::string line;
    if (!(out = ctx.assets().missingSprite(ref, line)))
        throw DataError("no sprite '" + ref + "' under " + ctx.assets().root() + "/sprites");
    ctx.missingAsset(line);
}

void FieldCodec<const AudioClip*>::read(const Json& v, const AudioClip*& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw DataError("expected a sound name or null, got " + describeJson(v));
    const auto& ref = v.get_ref<const std::string&>();
    if ((out = ctx.assets().clip(ref))) return;
    std::string line;
    if (!(out = ctx.assets().missingClip(ref, line)))
        throw DataError("no sound '" + ref + "' under " + ctx.assets().root() + "/sounds");
    ctx.missingAsset(line);
}

void FieldCodec<const Font*>::read(const Json& v, const Font*& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw DataError("expected a font name or null, got " + describeJson(v));
    // Fonts have no placeholder: a missing one is an error, unlike a sprite or sound.
    out = ctx.assets().font(v.get<std::string>());
    if (!out) throw DataError("no font '" + v.get<std::string>() + "'");
}

}  // namespace platform
