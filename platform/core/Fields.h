#pragma once
// Field codecs: how a value set "in the scene editor" is read from scene data, written to the
// dump, and copied when an object is duplicated (references into the copied subtree are
// remapped to the copies). Every field type has one FieldCodec<T>.
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

using Json = nlohmann::json;

// Thrown while reading scene data; the loader turns it into one error line naming the file, the
// object path and the field, and discards the half-read scene.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a codec needs while reading: asset lookup and deferred resolution of object paths.
class ReadContext {
  public:
    virtual ~ReadContext() = default;
    virtual Assets& assets() = 0;
    // Resolve `path` (from the root of the scene being read) once every object exists, then call
    // `assign` with the object (never null: an unknown path is a DataError).
    virtual void resolveObject(const std::string& path,
                               std::function<void(SceneObject&)> assign) = 0;
    // A sprite or sound file is missing: the value becomes a placeholder (or silence) and
    // `line` is the one error line about it (empty when it was said before).
    virtual void missingAsset(const std::string& line) { (void)line; }
};

// Maps originals to their copies while duplicating a subtree.
class CopyContext {
  public:
    virtual ~CopyContext() = default;
    virtual SceneObject* mapObject(SceneObject* original) const = 0;
    virtual Component* mapComponent(Component* original) const = 0;
};

// Names of an enum's values for scene data: specialise enumNames<E>().
template <typename E>
std::span<const std::pair<const char*, E>> enumNames();

// The scene data's name of an enum value; "" when its table has none.
template <typename E>
const char* enumName(E value) {
    for (const auto& [name, v] : enumNames<E>())
        if (v == value) return name;
    return "";
}

template <typename T, typename = void>
struct FieldCodec;  // specialised below

template <typename T>
concept HasFieldCodec = requires {
    FieldCodec<T>::read;
};

// ---- descriptors over any owner type (components and plain records) ---------------------

struct FieldDesc {
    std::string name;
    std::string typeName;
    // A test hook: read by scripted plays, left out of dumps unless the run has test hooks on.
    bool testHook = false;
    virtual ~FieldDesc() = default;
    virtual void read(void* owner, const Json& value, ReadContext& ctx) const = 0;
    virtual Json write(const void* owner) const = 0;
    virtual void copy(const void* src, void* dst, const CopyContext& ctx) const = 0;
};

template <typename Owner, typename T>
struct MemberField final : FieldDesc {
    T Owner::*member;
    void read(void* owner, const Json& v, ReadContext& ctx) const override {
        FieldCodec<T>::read(v, static_cast<Owner*>(owner)->*member, ctx);
    }
    Json write(const void* owner) const override {
        return FieldCodec<T>::write(static_cast<const Owner*>(owner)->*member);
    }
    void copy(const void* src, void* dst, const CopyContext& ctx) const override {
        FieldCodec<T>::copy(static_cast<const Owner*>(src)->*member,
                            static_cast<Owner*>(dst)->*member, ctx);
    }
};

// A field of a component kind C declared in C or one of its bases B. The owner pointer handed
// to component fields is always the Component* (cast explicitly, never through void* alone).
template <typename C, typename B, typename T>
struct ComponentMemberField final : FieldDesc {
    T B::*member;
    static C& self(void* owner) { return *static_cast<C*>(static_cast<Component*>(owner)); }
    static const C& self(const void* owner) {
        return *static_cast<const C*>(static_cast<const Component*>(owner));
    }
    void read(void* owner, const Json& v, ReadContext& ctx) const override {
        FieldCodec<T>::read(v, self(owner).*member, ctx);
    }
    Json write(const void* owner) const override {
        return FieldCodec<T>::write(self(owner).*member);
    }
    void copy(const void* src, void* dst, const CopyContext& ctx) const override {
        FieldCodec<T>::copy(self(src).*member, self(dst).*member, ctx);
    }
};

class FieldList {
  public:
    template <typename C, typename B, typename T>
    FieldDesc& addComponentField(std::string name, T B::*member) {
        auto f = std::make_unique<ComponentMemberField<C, B, T>>();
        f->name = std::move(name);
        f->typeName = FieldCodec<T>::typeName();
        f->member = member;
        fields_.push_back(std::move(f));
        return *fields_.back();
    }
    template <typename Owner, typename T>
    void add(std::string name, T Owner::*member) {
        auto f = std::make_unique<MemberField<Owner, T>>();
        f->name = std::move(name);
        f->typeName = FieldCodec<T>::typeName();
        f->member = member;
        fields_.push_back(std::move(f));
    }
    const FieldDesc* find(std::string_view name) const {
        for (const auto& f : fields_)
            if (f->name == name) return f.get();
        return nullptr;
    }
    const std::vector<std::shared_ptr<FieldDesc>>& all() const { return fields_; }
    void append(const FieldList& other);  // shares descriptors of a base kind

    // Reads an object of fields; unknown keys are a DataError listing the known ones.
    void readAll(void* owner, const Json& obj, ReadContext& ctx, std::string_view ownerName,
                 std::initializer_list<std::string_view> ignoredKeys = {}) const;
    // Every field by name; test hooks only when asked for.
    Json writeAll(const void* owner, bool withTestHooks = true) const;
    void copyAll(const void* src, void* dst, const CopyContext& ctx) const;

  private:
    std::vector<std::shared_ptr<FieldDesc>> fields_;
};

// Plain serializable records describe their fields with a static function:
//   struct Sound { std::string name; ...; static void describe(FieldList& f) { f.add("name",
//   &Sound::name); } };
template <typename T>
concept Record = requires(FieldList& f) {
    T::describe(f);
};

template <typename T>
const FieldList& recordFields() {
    static const FieldList list = [] {
        FieldList f;
        T::describe(f);
        return f;
    }();
    return list;
}

// ---- codecs ------------------------------------------------------------------------------

// Short text of a value for error messages; cheap for a value of any size or depth.
std::string describeJson(const Json& v);
[[noreturn]] void throwNotFinite(const Json& v);

// Deepest nesting of lists and objects in JSON text (strings and comments skipped), counting
// stops once past `limit`. Text from outside is checked with it before it is parsed: reading,
// copying, comparing and dumping a value recurse over it, and 100,000 levels overflow the stack.
int jsonNestingDepth(std::string_view text, int limit);

// A number of scene data as T, refused (DataError) unless finite as T: 1e39 is a double but
// no float.
template <typename T>
T readFinite(const Json& v) {
    const T out = v.get<T>();
    if (!std::isfinite(out)) throwNotFinite(v);
    return out;
}

template <>
struct FieldCodec<bool> {
    static std::string typeName() { return "bool"; }
    static void read(const Json& v, bool& out, ReadContext&) {
        if (!v.is_boolean()) throw DataError("expected true or false, got " + describeJson(v));
        out = v.get<bool>();
    }
    static Json write(const bool& v) { return v; }
    static void copy(const bool& s, bool& d, const CopyContext&) { d = s; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string typeName() { return "integer"; }
    static void read(const Json& v, T& out, ReadContext&) {
        if (v.is_number_integer()) {
            const auto i = v.get<int64_t>();
            if (i < int64_t(std::numeric_limits<T>::min()) ||
                (i > 0 && uint64_t(i) > uint64_t(std::numeric_limits<T>::max())))
                throw DataError("integer out of range: " + describeJson(v));
            out = T(i);
            return;
        }
        if (v.is_number_unsigned()) {
            const auto u = v.get<uint64_t>();
            if (u > uint64_t(std::numeric_limits<T>::max()))
                throw DataError("integer out of range: " + describeJson(v));
            out = T(u);
            return;
        }
        throw DataError("expected an integer, got " + describeJson(v));
    }
    static Json write(const T& v) { return v; }
    static void copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string typeName() { return "number"; }
    static void read(const Json& v, T& out, ReadContext&) {
        if (!v.is_number()) throw DataError("expected a number, got " + describeJson(v));
        out = readFinite<T>(v);
    }
    static Json write(const T& v) { return v; }
    static void copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static std::string typeName() { return "text"; }
    static void read(const Json& v, std::string& out, ReadContext&) {
        if (!v.is_string()) throw DataError("expected a text, got " + describeJson(v));
        out = v.get<std::string>();
    }
    static Json write(const std::string& v) { return v; }
    static void copy(const std::string& s, std::string& d, const CopyContext&) { d = s; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static std::string typeName() { return "vector of " + std::to_string(N); }
    static void read(const Json& v, V& out, ReadContext&) {
        if (!v.is_array() || v.size() < 2 || v.size() > std::size_t(N))
            throw DataError("expected [x, y" + std::string(N > 2 ? ", z" : "") +
                            std::string(N > 3 ? ", w" : "") + "], got " + describeJson(v));
        V r(0.0f);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) throw DataError("expected numbers in " + describeJson(v));
            r[int(i)] = readFinite<float>(v[i]);
        }
        out = r;
    }
    static Json write(const V& v) {
        Json a = Json::array();
        for (int i = 0; i < N; ++i) a.push_back(v[i]);
        return a;
    }
    static void copy(const V& s, V& d, const CopyContext&) { d = s; }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string typeName() { return "one of a fixed list of names"; }
    static void read(const Json& v, E& out, ReadContext&) {
        const auto names = enumNames<E>();
        if (v.is_string()) {
            for (const auto& [n, e] : names)
                if (v.get<std::string>() == n) {
                    out = e;
                    return;
                }
        } else if (v.is_number_integer()) {
            for (const auto& [n, e] : names)
                if (v.get<int64_t>() == int64_t(e)) {
                    out = e;
                    return;
                }
        }
        std::string valid;
        for (const auto& [n, e] : names) valid += (valid.empty() ? "" : ", ") + std::string(n);
        throw DataError("unknown value " + describeJson(v) + " (valid: " + valid + ")");
    }
    static Json write(const E& e) {
        const char* name = enumName(e);
        return *name ? Json(name) : Json(int64_t(e));
    }
    static void copy(const E& s, E& d, const CopyContext&) { d = s; }
};

// Object references: "Path/From/Scene/Root" or null.
template <>
struct FieldCodec<ObjectRef> {
    static std::string typeName() { return "object path"; }
    static void read(const Json& v, ObjectRef& out, ReadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string())
            throw DataError("expected an object path or null, got " + describeJson(v));
        ctx.resolveObject(v.get<std::string>(), [&out](SceneObject& o) { out = ObjectRef(o); });
    }
    static Json write(const ObjectRef& r) { return r ? Json(r->path()) : Json(nullptr); }
    static void copy(const ObjectRef& s, ObjectRef& d, const CopyContext& ctx) {
        d = ObjectRef(s ? ctx.mapObject(s.get()) : nullptr);
    }
};

// Component references: "Path" (the object's first component of type T) or null.
template <typename T>
struct FieldCodec<CompRef<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static std::string typeName() { return "component path"; }
    static void read(const Json& v, CompRef<T>& out, ReadContext& ctx) {
        if (v.is_null()) {
            out.reset();
            return;
        }
        if (!v.is_string())
            throw DataError("expected an object path or null, got " + describeJson(v));
        const std::string path = v.get<std::string>();
        ctx.resolveObject(path, [&out, path](SceneObject& o) {
            T* c = o.getComponent<T>();
            if (!c) throw DataError("object '" + path + "' has no component of the wanted kind");
            out = CompRef<T>(c);
        });
    }
    static Json write(const CompRef<T>& r) { return r ? Json(r->object().path()) : Json(nullptr); }
    static void copy(const CompRef<T>& s, CompRef<T>& d, const CopyContext& ctx) {
        if (!s) {
            d.reset();
            return;
        }
        Component* mapped = ctx.mapComponent(s.get());
        d = CompRef<T>(mapped ? static_cast<T*>(mapped) : s.get());
    }
};

template <>
struct FieldCodec<const Sprite*> {
    static std::string typeName() { return "sprite"; }
    static void read(const Json& v, const Sprite*& out, ReadContext& ctx);
    static Json write(const Sprite* s) { return s ? Json(s->ref) : Json(nullptr); }
    static void copy(const Sprite* s, const Sprite*& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<const AudioClip*> {
    static std::string typeName() { return "audio clip"; }
    static void read(const Json& v, const AudioClip*& out, ReadContext& ctx);
    static Json write(const AudioClip* s) { return s ? Json(s->ref) : Json(nullptr); }
    static void copy(const AudioClip* s, const AudioClip*& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<const Font*> {
    static std::string typeName() { return "font"; }
    static void read(const Json& v, const Font*& out, ReadContext& ctx);
    static Json write(const Font* s) { return s ? Json(s->ref) : Json(nullptr); }
    static void copy(const Font* s, const Font*& d, const CopyContext&) { d = s; }
};

// Raw data for components that parse their own structures (animation clips, particles).
template <>
struct FieldCodec<Json> {
    static std::string typeName() { return "data"; }
    static void read(const Json& v, Json& out, ReadContext&) { out = v; }
    static Json write(const Json& v) { return v; }
    static void copy(const Json& s, Json& d, const CopyContext&) { d = s; }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    static std::string typeName() { return "list of " + FieldCodec<T>::typeName(); }
    static void read(const Json& v, std::vector<T>& out, ReadContext& ctx) {
        if (!v.is_array()) throw DataError("expected a list, got " + describeJson(v));
        // Sized first so deferred references keep pointing at stable elements.
        out.clear();
        out.resize(v.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            try {
                FieldCodec<T>::read(v[i], out[i], ctx);
            } catch (const DataError& e) {
                throw DataError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }
    static Json write(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::write(e));
        return a;
    }
    static void copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) FieldCodec<T>::copy(s[i], d[i], ctx);
    }
};

template <Record R>
struct FieldCodec<R, void> {
    static std::string typeName() { return "record"; }
    static void read(const Json& v, R& out, ReadContext& ctx) {
        if (!v.is_object()) throw DataError("expected a record {...}, got " + describeJson(v));
        recordFields<R>().readAll(&out, v, ctx, "record");
    }
    static Json write(const R& r) { return recordFields<R>().writeAll(&r); }
    static void copy(const R& s, R& d, const CopyContext& ctx) {
        recordFields<R>().copyAll(&s, &d, ctx);
    }
};

}  // namespace platform
