/*
 * Builds a detached Scene from JSON in two passes. The first creates the objects, fills in their
 * components and queues references between objects, because a path may name an object that comes
 * later in the data. The second looks the queued paths up in the finished tree. Only then are
 * components registered with the runtime and their onValidate hooks run, so neither happens for a
 * scene that fails. Failures travel inside as exceptions and come out as a null result with the
 * text in error_.
 */
#include "platform/core/SceneLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {

// One object reference waiting for the tree to be complete. It holds its own copy of the label,
// since the context's label moves on to the next component while this one waits.
struct Pending {
    std::string path;
    std::string where;  // object path and field, for the error
    std::function<void(SceneObject&)> assign;
};

// What field readers talk to during a load. loadJson sets `where` before reading each component's
// fields, so whatever a reader queues or reports is labelled with that component.
class LoaderContext final : public ReadContext {
  public:
    explicit LoaderContext(Runtime& rt) : rt_(rt) {}
    Assets& assets() override { return rt_.assets(); }
    // Looks nothing up yet, as the target may not be built. `assign` runs after both lists are
    // built, so whatever it captures has to live until then.
    void resolveObject(const std::string& path, std::function<void(SceneObject&)> assign) override {
        pending.push_back(Pending{path, where, std::move(assign)});
    }
    // Collected, not thrown: a line recorded here doesn't stop the load. Empty lines are dropped.
    void missingAsset(const std::string& line) override {
        if (!line.empty()) missing.push_back(where.empty() ? line : where + ": " + line);
    }
    std::vector<Pending> pending;
    std::vector<std::string> missing;  // logged once the scene has loaded
    std::string where;

  private:
    Runtime& rt_;
};

// Keeps the name to a single path element: "a/b" and ".." are refused, while "level.1" passes
// because dots only matter when they are the whole name.
bool plainName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name != "." && name != ".." &&
           name.find('\0') == std::string_view::npos;
}

// A key outside this list fails the load, so a misspelled field is reported instead of ignored. A
// new object field needs an entry here as well as a reader in build. "note" is accepted and never
// read.
const std::initializer_list<std::string_view> kObjectKeys = {
    "name",  "tag",  "layer",      "active",   "position", "rotation",
    "scale", "size", "components", "children", "note"};

}  // namespace

std::optional<Json> SceneLoader::parse(const std::string& text, const std::string& fileLabel) {
    // Our scenes nest about 20 deep; kMaxDepth leaves room and keeps the stack safe.
    if (jsonNestingDepth(text, kMaxDepth) > kMaxDepth) {
        error_ = fileLabel + ": nested more than " + std::to_string(kMaxDepth) +
                 " levels deep (lists and objects)";
        return std::nullopt;
    }
    try {
        // No callback, and exceptions switched on, so bad text ends in the catch below.
        return Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {
        // Also out_of_range: a number beyond a double's range ("1e400").
        error_ = fileLabel + ": syntax error: " + e.what();
        return std::nullopt;
    }
}

std::unique_ptr<Scene> SceneLoader::loadFile(std::string_view name, const std::string& folder) {
    if (!plainName(name)) {
        error_ = "Scene name '" + std::string(name) + "' is not a plain name";
        return nullptr;
    }
    // Name "Menu" in folder "scenes" gives scenes/Menu.json.
    const std::filesystem::path file =
        std::filesystem::path(folder) / (std::string(name) + ".json");
    // Binary mode hands the parser the bytes as stored, without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error_ = "Scene '" + std::string(name) + "' not found (" + file.string() + ")";
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    auto data = parse(ss.str(), file.string());
    // parse has already set error_.
    if (!data) return nullptr;
    return loadJson(name, *data, file.string());
}

std::unique_ptr<Scene> SceneLoader::loadJson(std::string_view name, const Json& data,
                                             const std::string& fileLabel) {
    auto scene = std::make_unique<Scene>(std::string(name));
    LoaderContext ctx(rt_);
    std::vector<std::pair<Component*, std::string>> loaded;  // for the validate hooks
    // Path of the object being built, shared by all levels of build; the catch blocks at the end
    // put it in front of the message.
    std::string objectPath;
    // Object levels currently open. Each takes two JSON levels, the object and its "children"
    // list, so build stops at kMaxDepth / 2 = 100. A throw leaves the count as it is, which does
    // no harm because it ends the load.
    int depth = 0;

    // Builds one object and its subtree; throws DataError with the field in the message.
    std::function<std::unique_ptr<SceneObject>(const Json&, SceneObject*, const std::string&)>
        build = [&](const Json& j, SceneObject* parent, const std::string& parentPath) {
            if (!j.is_object()) throw DataError("expected an object {...}, got " + describeJson(j));
            // Data made in code never went through parse()'s limit.
            if (++depth > kMaxDepth / 2)
                throw DataError("children nested more than " + std::to_string(kMaxDepth / 2) +
                                " levels deep");
            std::string objName = "Object";
            if (j.contains("name")) {
                if (!j["name"].is_string()) throw DataError("field 'name': expected a text");
                objName = j["name"].get<std::string>();
            }
            objectPath = parentPath.empty() ? objName : parentPath + "/" + objName;
            // A copy, because building the children overwrites objectPath.
            const std::string myPath = objectPath;
            auto obj = std::make_unique<SceneObject>(objName);
            // The links are written directly: no list owns the object yet, and setParent does
            // nothing for an object it can't find in a list.
            obj->parent_ = parent;
            obj->scene_ = scene.get();
            for (const auto& [key, value] : j.items()) {
                if (std::find(kObjectKeys.begin(), kObjectKeys.end(), key) == kObjectKeys.end())
                    throw DataError(
                        "field '" + key +
                        "': objects have no such field (known: name, tag, "
                        "layer, active, position, rotation, scale, size, components, children)");
            }
            // Each object field's error names the field.
            auto field = [&](const char* key, auto&& read) {
                // A missing key keeps the default from SceneObject, such as layer 0 or scale 1.
                if (!j.contains(key)) return;
                try {
                    read(j[key]);
                } catch (const DataError& e) {
                    throw DataError(std::string("field '") + key + "': " + e.what());
                }
            };
            field("tag", [&](const Json& v) { FieldCodec<std::string>::read(v, obj->tag_, ctx); });
            field("layer", [&](const Json& v) { FieldCodec<int>::read(v, obj->layer_, ctx); });
            field("active",
                  [&](const Json& v) { FieldCodec<bool>::read(v, obj->activeSelf_, ctx); });
            field("position",
                  [&](const Json& v) { FieldCodec<glm::vec3>::read(v, obj->localPos_, ctx); });
            // Degrees, either three angles or one number for a turn about z: 90 is read as (0, 0,
            // 90).
            field("rotation", [&](const Json& v) {
                glm::vec3 e(0.0f);
                if (v.is_number())
                    e.z = readFinite<float>(v);
                else
                    FieldCodec<glm::vec3>::read(v, e, ctx);
                obj->localRot_ = glm::quat(glm::radians(e));
            });
            field("scale", [&](const Json& v) {
                // One number scales all axes alike: 2 gives (2, 2, 2).
                if (v.is_number()) {
                    obj->localScale_ = glm::vec3(readFinite<float>(v));
                    return;
                }
                glm::vec3 s(1.0f);
                FieldCodec<glm::vec3>::read(v, s, ctx);
                // With two numbers z is set to 1 whatever the vec3 reader left there, so [2, 3]
                // ends as (2, 3, 1).
                if (v.size() == 2) s.z = 1.0f;
                obj->localScale_ = s;
            });
            field("size", [&](const Json& v) {
                FieldCodec<glm::vec2>::read(v, obj->rectSize_, ctx);
                // The size key is what makes the object a rectangle. Without it rectSize_ still
                // holds 100 x 100, but hasRect_ stays false.
                obj->hasRect_ = true;
            });
            if (j.contains("components")) {
                const Json& comps = j["components"];
                if (!comps.is_array()) throw DataError("field 'components': expected a list");
                for (std::size_t i = 0; i < comps.size(); ++i) {
                    const Json& cj = comps[i];
                    if (!cj.is_object() || !cj.contains("kind") || !cj["kind"].is_string())
                        throw DataError("components[" + std::to_string(i) +
                                        "]: expected {\"kind\": NAME, ...}");
                    const std::string kindName = cj["kind"].get<std::string>();
                    auto c = rt_.registry().create(kindName);
                    if (!c)
                        throw DataError("components[" + std::to_string(i) +
                                        "]: unknown component kind '" + kindName + "'");
                    // Attached by hand, since addComponent could call componentAdded at once,
                    // before the references are resolved.
                    c->object_ = obj.get();
                    if (cj.contains("enabled")) {
                        if (!cj["enabled"].is_boolean())
                            throw DataError("component " + kindName +
                                            ": field 'enabled': expected true or false");
                        c->enabled_ = cj["enabled"].get<bool>();
                    }
                    // Must be set before readAll, because references and missing assets copy this
                    // label as they are met.
                    ctx.where = myPath + ": component " + kindName;
                    try {
                        c->kind_->fields.readAll(c.get(), cj, ctx, kindName, {"kind", "enabled"});
                    } catch (const DataError& e) {
                        throw DataError("component " + kindName + ": " + e.what());
                    }
                    // The raw pointer stays valid when the unique_ptr moves into components_
                    // below.
                    loaded.emplace_back(c.get(), myPath);
                    // A bit survives only while every component has it set, so one component that
                    // hears a hook clears that bit for the object.
                    obj->quietHooks_ &= c->quietHooks_;
                    obj->components_.push_back(std::move(c));
                }
            }
            if (j.contains("children")) {
                const Json& kids = j["children"];
                if (!kids.is_array()) throw DataError("field 'children': expected a list");
                for (const auto& k : kids) obj->children_.push_back(build(k, obj.get(), myPath));
                objectPath = myPath;
            }
            --depth;
            return obj;
        };

    try {
        if (!data.is_object()) throw DataError("a scene file holds {\"objects\": [...]}");
        for (const auto& [key, value] : data.items())
            if (key != "objects" && key != "templates" && key != "note")
                throw DataError("unknown top-level field '" + key +
                                "' (known: objects, templates)");
        // Both lists are optional, and both are built before any reference is resolved, so objects
        // and templates may refer to each other.
        for (const char* list : {"objects", "templates"}) {
            if (!data.contains(list)) continue;
            const Json& arr = data[list];
            if (!arr.is_array()) throw DataError(std::string("'") + list + "' must be a list");
            for (const auto& o : arr) {
                // The prefix only labels errors: a template "Fan" is reported as "template:/Fan",
                // while a reference to it is written "template:Fan".
                auto built = build(o, nullptr, std::string(list) == "templates" ? "template:" : "");
                (std::string(list) == "objects" ? scene->roots_ : scene->templates_)
                    .push_back(std::move(built));
            }
        }
        // Errors from here on carry the label of their own reference; a leftover path would blame
        // the last object built.
        objectPath.clear();
        // An `assign` must not queue further references, as growing `pending` would invalidate
        // this loop.
        for (auto& p : ctx.pending) {
            SceneObject* target = nullptr;
            if (p.path.rfind("template:", 0) == 0)
                target = scene->findTemplate(std::string_view(p.path).substr(9));
            else
                target = scene->findPath(p.path);
            if (!target) throw DataError(p.where + ": no object at path '" + p.path + "'");
            try {
                p.assign(*target);
            } catch (const DataError& e) {
                throw DataError(p.where + ": " + e.what());
            }
        }
    } catch (const DataError& e) {
        const std::string what = e.what();
        error_ = fileLabel + ": " + (objectPath.empty() ? what : objectPath + ": " + what);
        return nullptr;
    } catch (const std::exception& e) {
        error_ = fileLabel + ": " + (objectPath.empty() ? "" : objectPath + ": ") + e.what();
        return nullptr;
    }

    for (const auto& line : ctx.missing) rt_.log().error(fileLabel + ": " + line);

    // Registration and validate hooks once everything is resolved.
    std::function<void(SceneObject&)> reg = [&](SceneObject& o) {
        // Parents are registered before their children, and each object's components in file
        // order.
        for (auto& c : o.components_) rt_.componentAdded(*c);
        for (auto& ch : o.children_) reg(*ch);
    };
    for (auto& r : scene->roots_) reg(*r);
    for (auto& t : scene->templates_) reg(*t);
    for (auto& entry : loaded) {
        auto& c = entry.first;  // a plain name: lambdas may not capture structured bindings
        // Runs after every component is registered and every reference assigned, so a hook can
        // rely on both, whatever the file order.
        guarded(*c, "onValidate", [&] { c->onValidate(); });
    }
    // loaded_ is still false and no hierarchy refresh has run here, so the enable hooks are yet to
    // come.
    return scene;
}

}  // namespace platform
