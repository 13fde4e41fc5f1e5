#include "platform/core/Fields.h"

#include <algorithm>
#include <cstdio>

namespace platform {

std::string describeJson(const Json& v) {
    std::string s = v.dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

void FieldList::append(const FieldList& other) {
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
            const std::string what = e.what();
            if (what.rfind("field '", 0) == 0)
                throw DataError("field '" + key + "'." + what.substr(6));
            throw DataError("field '" + key + "': " + what);
        }
    }
}

Json FieldList::writeAll(const void* owner) const {
    Json out = Json::object();
    for (const auto& f : fields_) out[f->name] = f->write(owner);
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
    out = ctx.assets().sprite(v.get<std::string>());
    if (!out)
        throw DataError("no sprite '" + v.get<std::string>() + "' under " + ctx.assets().root() +
                        "/sprites");
}

void FieldCodec<const AudioClip*>::read(const Json& v, const AudioClip*& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw DataError("expected a sound name or null, got " + describeJson(v));
    out = ctx.assets().clip(v.get<std::string>());
    if (!out)
        throw DataError("no sound '" + v.get<std::string>() + "' under " + ctx.assets().root() +
                        "/sounds");
}

void FieldCodec<const Font*>::read(const Json& v, const Font*& out, ReadContext& ctx) {
    if (v.is_null()) {
        out = nullptr;
        return;
    }
    if (!v.is_string()) throw DataError("expected a font name or null, got " + describeJson(v));
    out = ctx.assets().font(v.get<std::string>());
    if (!out) throw DataError("no font '" + v.get<std::string>() + "'");
}

}  // namespace platform
